/*
 * Runs a forge on two views of one item: current_item_ is what the page shows and prices,
 * ture_item_ is the bag's own object. forge() takes payment, copies current_item_ into
 * forged_item_ and rerolls the copy from the rows on screen, so the bag stays untouched until
 * accept_forged() writes the result into ture_item_. Choosing an item redraws the rows, and the
 * reroll reads affixes and locks from those rows, so they must match current_item_ when a forge
 * starts.
 */
#include "game/forge/forge_room.h"

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/scene/tween.h"
#include "engine/ui/base_button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/texture_rect.h"
#include "game/forge/affix_reroll.h"
#include "game/forge/cost_item.h"
#include "game/forge/forge_affix.h"
#include "game/forge/forge_cost.h"
#include "game/forge/forged_tooltips.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"
#include "game/ui/settings/accessibility.h"
#include "game/ui/storage/select_item.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {

constexpr std::string_view PRE_ROWS = "%PreAffixs";
constexpr std::string_view BUF_ROWS = "%BufAffixs";
constexpr double FLASH_SECONDS = 0.35;

// A currency without an entry counts as 0, so a price of 0 can still be met.
std::int64_t balance(const engine::Map& moneys, const std::string& key) {
    const engine::Variant* value = moneys.find(key);
    return value ? value->to_int() : 0;
}

}  // namespace

const engine::ClassInfo& ForgeRoom::static_class_info() {
    static const engine::ClassInfo info("ForgeRoom", &engine::Control::static_class_info());
    return info;
}

void ForgeRoom::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text(TITLE);
    if (auto* picker = get_node_as<SelectItem>("%SelectItem")) {
        // The page hands itself over as the target; the picked item comes in through
        // set_ture_item() and set_current_item().
        picker->set_forge_room(this);
        picker->hide();
        if (auto* open = get_node_as<engine::BaseButton>("%SelectItemBtn"))
            open->pressed.connect(*this, [picker] { picker->show(); });
    }
    if (auto* button = get_node_as<engine::BaseButton>("%ForgeBtn"))
        button->pressed.connect(*this, [this] { forge(); });
    if (auto* strip = get_node_as<ForgedTooltips>("%Tooltips")) strip->hide();
    if (auto* flash = get_node_as<engine::ColorRect>("%Flash")) flash->set_modulate({1, 1, 1, 0});
    // Each change of visibility empties the page, so a result that was not accepted does not
    // outlast the visit.
    visibility_changed.connect(*this, [this] { clear_item(); });
    clear_item();
}

void ForgeRoom::clear_item() {
    current_item_.reset();
    ture_item_.reset();
    forged_item_.reset();
    update_cost();
    update_ui();
}

void ForgeRoom::set_current_item(InventoryItemPtr item) {
    current_item_ = std::move(item);
    if (!current_item_) return;
    update_cost();
    update_ui();
}

void ForgeRoom::update_cost() {
    // Zeroed before the early return, so a page without an item reports no cost. The chips keep
    // their old text then, which does not show because update_ui() hides them.
    for (auto& [key, amount] : cost_) amount = 0;
    if (!current_item_) return;
    const ForgeCost cost = forge_cost(current_item_->quality, current_item_->forge_count);
    cost_ = cost.amounts;
    for (std::size_t i = 0; i < cost.chips.size(); ++i)
        if (auto* chip = get_node_as<CostItem>("%Cost" + std::to_string(i + 1)))
            chip->set_content(cost.chips[i].text, cost.chips[i].icon);
}

void ForgeRoom::update_ui() {
    const InventoryItem* item = current_item_.get();
    if (auto* name = get_node_as<engine::Label>("%NameLabel")) name->set_text(item ? item->name : NO_ITEM_TEXT);
    if (auto* kind = get_node_as<engine::Label>("%KindLabel")) kind->set_text(item ? rate_text(*item) : "");
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon")) icon->set_texture(item ? item->texture_path : "");
    if (auto* cell = get_node_as<engine::TextureRect>("%QualityCell"))
        cell->set_texture(std::string(quality_background(item ? item->quality : Const::EQUIPMENT_QUALITY::NORMAL)));
    // The prices belong to an item; without one there is nothing to pay for.
    if (auto* costs = get_node_as<engine::Control>("%Costs")) costs->set_visible(item != nullptr);
    fill_rows(PRE_ROWS, item ? item->pre_affixs : nullptr);
    fill_rows(BUF_ROWS, item ? item->buf_affix : nullptr);
}

// Rebuilds the rows from nothing, which also drops their locks and any forge result they showed. A
// null list is passed on when there is no item, and the old rows are removed either way.
void ForgeRoom::fill_rows(std::string_view list, const engine::ListPtr& affixes) {
    auto* rows = get_node_as<engine::Control>(list);
    if (!rows) return;
    while (rows->get_child_count() > 0) rows->remove_child(rows->get_child(rows->get_child_count() - 1));
    Builder& builder = engine::service<Builder>();
    for (const AffixItemPtr& affix : InventoryItem::affixes_of(affixes)) {
        auto node = builder.build(ForgeAffix::SCENE);
        auto* row = dynamic_cast<ForgeAffix*>(node.get());
        if (!row) continue;
        // Must come before the move below, which gives the row's ownership to the list.
        row->set_current_affix(affix);
        rows->add_child(std::move(node));
    }
}

std::vector<ForgeAffix*> ForgeRoom::rows(std::string_view list) const {
    std::vector<ForgeAffix*> found;
    if (auto* rows = get_node_as<engine::Control>(list))
        for (std::size_t i = 0; i < rows->get_child_count(); ++i)
            if (auto* row = dynamic_cast<ForgeAffix*>(rows->get_child(i))) found.push_back(row);
    return found;
}

bool ForgeRoom::pay() {
    Master& master = engine::service<Master>();
    const auto moneys = master.moneys();
    // Every balance is checked before anything is deducted, so a forge that cannot be paid in full
    // takes nothing. cost_ is never empty, so missing moneys fail at the first entry.
    for (const auto& [key, amount] : cost_) {
        if (!moneys || balance(*moneys, key) < amount) {
            engine::service<EventBus>().new_tips.emit(NOT_ENOUGH_TIP);
            return false;
        }
    }
    // All deductions happen inside one modify() call. With a balance of 20 and a cost of 7, the
    // entry becomes 13; a cost of 0 writes the balance back unchanged.
    master.moneys.modify([this](engine::Map& paid) {
        for (const auto& [key, amount] : cost_) paid[key] = balance(paid, key) - amount;
    });
    return true;
}

engine::ListPtr ForgeRoom::reroll(std::string_view list, double bonus) {
    // The same vector feeds the rolls and receives the results, so index i means the same row in
    // affix_rows, rolls and results.
    const std::vector<ForgeAffix*> affix_rows = rows(list);
    std::vector<AffixRowRoll> rolls;
    for (const ForgeAffix* row : affix_rows) rolls.push_back({row->get_current_affix(), row->is_locked()});
    const Master& master = engine::service<Master>();
    const std::vector<AffixItemPtr> results = reroll_affixes(
        rolls, bonus, engine::service<engine::Random>(), [&master](double b) { return master.get_random_affix(b); });
    engine::ListPtr forged = engine::make_list({}, InventoryItem::AFFIX_LIST_TYPE);
    for (std::size_t i = 0; i < affix_rows.size(); ++i) {
        affix_rows[i]->show_forged(results[i]);
        InventoryItem::add_affix(forged, results[i]);
    }
    return forged;
}

void ForgeRoom::forge() {
    if (!current_item_ || !ture_item_) return;
    // Payment comes last among the checks and before any change, so a refused payment leaves an
    // earlier result in place.
    if (!pay()) return;
    // The copy is made from the shown item, not from the last result, so forging again without
    // accepting starts over at the same price.
    forged_item_ = current_item_->copy();
    // The bonuses use the count before this forge is added. With 3 forges done, prefixes get 3 / 5
    // = 0.6 and suffixes 3, and the result then carries a count of 4.
    forged_item_->pre_affixs = reroll(PRE_ROWS, prefix_bonus(forged_item_->forge_count));
    forged_item_->buf_affix = reroll(BUF_ROWS, suffix_bonus(forged_item_->forge_count));
    forged_item_->forge_count += 1;
    // An empty field keeps the name copied from the item.
    if (const auto* rename = get_node_as<engine::LineEdit>("%RenameEdit"); rename && !rename->get_text().empty())
        forged_item_->name = rename->get_text();
    if (auto* strip = get_node_as<ForgedTooltips>("%Tooltips")) strip->show_result(current_item_, forged_item_);
    engine::service<SoundManager>().play_ui_sound(Master::sound("Forge"));
    flash();
    engine::service<EventBus>().enhance_a_equipment.emit();
}

void ForgeRoom::flash() {
    auto* flash = get_node_as<engine::ColorRect>("%Flash");
    // The flash is decoration only, so it is left out when flashes are reduced. Otherwise the
    // overlay jumps to an alpha of 0.7 and fades back to 0.
    if (!flash || flashes_reduced()) return;
    flash->set_modulate({1, 1, 1, 0.7});
    create_tween()->tween_property(*flash, "modulate", engine::Color{1, 1, 1, 0}, FLASH_SECONDS);
}

void ForgeRoom::accept_forged() {
    if (!forged_item_ || !ture_item_) return;
    // The fields are written into the existing object instead of swapping the pointer, so whatever
    // else holds the bag item sees the new values. A field added to the item that a forge can
    // change must be added here too.
    InventoryItem& bag_item = *ture_item_;
    const InventoryItem& result = *forged_item_;
    bag_item.name = result.name;
    bag_item.texture_path = result.texture_path;
    bag_item.pre_affixs = result.pre_affixs;
    bag_item.buf_affix = result.buf_affix;
    bag_item.stackable = result.stackable;
    bag_item.num = result.num;
    bag_item.type = result.type;
    bag_item.weapon_type = result.weapon_type;
    bag_item.ranged_weapon_type = result.ranged_weapon_type;
    bag_item.quality = result.quality;
    bag_item.price = result.price;
    bag_item.forge_count = result.forge_count;
    // The buffs get a copy of their own, while the affix lists above are handed over as pointers.
    bag_item.main_buffs = result.main_buffs ? result.main_buffs->copy() : nullptr;
    // result refers into forged_item_, so this must follow the last read of it. It also makes a
    // second accept return at the top.
    forged_item_.reset();
    // The bag is written now, so the forged item survives quitting at any moment.
    engine::service<EventBus>().save_inventory.emit();
    // The page goes on with a fresh copy, so later forges again leave the bag item alone. The
    // raised count lifts the price: a NORMAL item's first accepted forge takes it from 5 to 6.
    set_current_item(ture_item_->copy());
}

}  // namespace game
