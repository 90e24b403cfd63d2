/*
 * Turns a pressed item into a placed panel, and the press of its button into a request on the
 * event bus. change_state chooses the item and the button's meaning, update_ui redraws, shows and
 * then places, and press_use emits what current_state_ says. In a comparison the active panel also
 * fills and moves the passive one, which connects to nothing itself. differed_item has to be set
 * before ready runs, because the choice whether to connect is made there.
 */
#include "game/ui/tooltip/item_tool_tip.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"
#include "game/ui/interface_click.h"
#include "game/ui/tooltip/tooltip_placement.h"

namespace game {

namespace {

// Room between the worn item's panel and the pressed item's below it.
constexpr double STACK_GAP = 16;
// Dark quality colours (green, purple) vanish on the raised panel: the title mixes in this much ivory.
constexpr double TITLE_LIGHTEN = 0.45;

// No item counts as NORMAL quality, so a blank panel still has a colour.
engine::Color quality_colour(const InventoryItem* item) {
    const auto quality = item ? item->quality : Const::EQUIPMENT_QUALITY::NORMAL;
    return engine::Color::from_hex(Const::quality_color(quality));
}

// Replaces the lines with one per affix, in order, and hides the list when there are none. Every
// old child goes, whatever its type, so the list node must hold nothing but affix lines.
void fill_affix_list(engine::Control* list, const std::vector<AffixItemPtr>& affixes) {
    if (!list) return;
    while (list->get_child_count() > 0) list->remove_child(list->get_child(list->get_child_count() - 1));
    Builder& builder = engine::service<Builder>();
    for (const AffixItemPtr& affix : affixes) {
        auto line = builder.build_a_affix_label();
        if (auto* label = dynamic_cast<engine::Label*>(line.get())) label->set_text(affix->desc);
        list->add_child(std::move(line));
    }
    list->set_visible(!affixes.empty());
}

}  // namespace

// A record of its own, so comparing pointers is enough to tell it from a real item. item_ itself
// starts null.
ItemToolTip::ItemToolTip() : temp_item_(std::make_shared<InventoryItem>()) {}

const engine::ClassInfo& ItemToolTip::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("ItemToolTip", &engine::PanelContainer::static_class_info());
        i.property("hide_yes_btn", &ItemToolTip::get_hide_yes_btn, &ItemToolTip::set_hide_yes_btn);
        i.property("differed_item", &ItemToolTip::get_differed_item, &ItemToolTip::set_differed_item);
        return i;
    }();
    return info;
}

// Hiding takes effect at once; false only clears the flag, and the button returns at the next
// change_state without `display`.
void ItemToolTip::set_hide_yes_btn(bool hide) {
    hide_yes_btn_ = hide;
    if (hide)
        if (auto* button = get_node_as<engine::Button>("%UseBtn")) button->hide();
}

void ItemToolTip::ready() {
    auto* button = get_node_as<engine::Button>("%UseBtn");
    // Returning before the connections keeps the passive panel from answering the same signals as
    // the active one.
    if (differed_item_) {
        if (button) button->hide();
        hide();
        return;
    }
    EventBus& bus = engine::service<EventBus>();
    bus.change_item_tooltip_state.connect(
        *this, [this](InventoryItemPtr item, bool down, bool move, bool display, bool differ,
                      InventoryItemPtr differ_item) { change_state(item, down, move, display, differ, differ_item); });
    bus.change_tooltip_display_state.connect(*this, [this] { toggle_display(); });
    if (button) {
        button->pressed.connect(*this, [this] { press_use(); });
        // Repeated here because the property may have been set before the button could be found.
        if (hide_yes_btn_) button->hide();
    }
    hide();
}

void ItemToolTip::change_state(const InventoryItemPtr& item, bool down, bool move, bool display, bool differ,
                               const InventoryItemPtr& differ_item) {
    // item_ is kept, so toggle_display can bring the panel back; after the second press below it
    // cannot, as the blank record takes the item's place.
    if (!item) {
        close();
        return;
    }
    // A second press on the item on show closes it. Once closed (by any means) the next press opens, so a
    // player never presses an item and sees nothing.
    if (item == item_ && is_visible()) {
        close();
        item_ = temp_item_;
        return;
    }
    auto* button = get_node_as<engine::Button>("%UseBtn");
    if (button) button->set_visible(!display && !hide_yes_btn_);
    current_state_ = down ? State::DOWN : State::UP;
    // `move` wins over `down`: with both set the button moves the item.
    if (move) current_state_ = State::MOVE;
    if (button) {
        const char* text = current_state_ == State::MOVE   ? MOVE_TEXT
                           : current_state_ == State::DOWN ? UNEQUIP_TEXT
                                                           : EQUIP_TEXT;
        button->set_text(text);
    }
    item_ = item;
    ItemToolTip* worn = get_target_differ_item();
    // A comparison needs the flag, a living passive panel and a worn item; if one is missing, the
    // item is shown alone. The worn panel is updated first, because place(true) reads its
    // visibility and its size.
    if (differ && worn && differ_item) {
        worn->set_item(differ_item);
        worn->update_ui();
        update_ui(true);
        return;
    }
    // An earlier comparison may have left the worn panel open.
    if (worn) worn->hide();
    update_ui();
}

// The content has to be in before place measures the panel.
void ItemToolTip::update_ui(bool differ) {
    redraw();
    show();
    place(differ);
}

void ItemToolTip::redraw() {
    const InventoryItem* item = item_.get();
    const engine::Color colour = quality_colour(item);
    if (auto* bar = get_node_as<engine::ColorRect>("%ItemColor")) bar->set_color(colour);
    if (auto* title = get_node_as<engine::Label>("%TitleLabel")) {
        title->set_text(item ? item->name : "");
        // At 0.45 a red channel of 0 rises to about 109 of 255, since the ivory's is 242.
        title->set_font_color(colour.lerp(engine::Color::from_hex("F2EAD3"), TITLE_LIGHTEN));
    }
    if (auto* rate = get_node_as<engine::Label>("%RateLabel"))
        rate->set_text(engine::service<Master>().get_rate_text_from_item(item));
    if (auto* price = get_node_as<engine::Label>("%PriceLabel"))
        price->set_text(item ? std::to_string(item->price) + " $" : "");
    // The cell picture carries the quality's corner mark, so quality never rests on colour alone.
    if (auto* cell = get_node_as<engine::TextureRect>("%QualityCell"))
        cell->set_texture(std::string(quality_background(item ? item->quality : Const::EQUIPMENT_QUALITY::NORMAL)));
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon")) icon->set_texture(item ? item->texture_path : "");
    if (auto* main = get_node_as<engine::Label>("%MainBuffLabel")) {
        const bool has_main = item && item->main_buffs;
        main->set_text(has_main ? item->main_buffs->desc : "");
        main->set_visible(has_main);
    }
    fill_affix_list(get_node_as<engine::Control>("%PreAffixeLabels"),
                    item ? item->pre_affix_list() : std::vector<AffixItemPtr>{});
    fill_affix_list(get_node_as<engine::Control>("%BufAffixeLabels"),
                    item ? item->buf_affix_list() : std::vector<AffixItemPtr>{});
}

engine::Vec2 ItemToolTip::measured_size() {
    // Back to the layout's width and no height, so a shorter item than the last one shrinks the panel.
    set_size(get_custom_minimum_size());
    // The layout runs now, so that get_size gives the size for the new content and not the minimum
    // just set.
    engine::service<engine::Gui>().update_layout();
    return get_size();
}

void ItemToolTip::place(bool differ) {
    const engine::Gui& gui = engine::service<engine::Gui>();
    const engine::Vec2 pointer = pointer_position ? pointer_position() : last_pointer_position(gui);
    const engine::Vec2 size = measured_size();
    ItemToolTip* above = differ ? get_target_differ_item() : nullptr;
    if (!above || !above->is_visible()) {
        move_to_canvas(tooltip_origin(pointer, size, TOOLTIP_AREA));
        return;
    }
    // The worn item's panel at the pointer, the pressed one's directly below: the pair moves as one box.
    const engine::Vec2 above_size = above->get_size();
    // Worn 400x300 and pressed 420x350 make a box of 420x666. With the pointer at (600, 900) it
    // would open at (650, 950) and end at y 1616, past 1480, so it flips up to y 284. The worn
    // panel goes to (650, 284) and the pressed one to y 284 + 300 + 16 = 600.
    const engine::Vec2 pair{std::max(size.x, above_size.x), above_size.y + STACK_GAP + size.y};
    const engine::Vec2 at = tooltip_origin(pointer, pair, TOOLTIP_AREA);
    above->move_to_canvas(at);
    move_to_canvas({at.x, at.y + above_size.y + STACK_GAP});
}

void ItemToolTip::move_to_canvas(engine::Vec2 at) {
    engine::Vec2 local = at;
    // set_position works in the parent's space, so the canvas point goes back through the parent's
    // screen transform. Without a Node2D parent it is used as it is.
    if (auto* parent = dynamic_cast<engine::Node2D*>(get_parent()))
        local = engine::service<engine::Gui>().screen_transform_of(*parent).affine_inverse().xform(at);
    set_position(local);
}

void ItemToolTip::press_use() {
    play_interface_click();
    // A copy: the handlers may close this panel or change what it shows.
    const InventoryItemPtr item = item_;
    // Closing comes before the signals, so a handler that opens a panel again is not undone. close
    // leaves current_state_ alone, so the switch still sees the pressed button's meaning.
    close();
    if (!item || item == temp_item_) return;
    EventBus& bus = engine::service<EventBus>();
    switch (current_state_) {
        case State::UP:
            bus.equipment_up.emit(item->type, item);
            break;
        case State::DOWN:
            bus.equipment_down.emit(item->type, item, true);
            break;
        case State::MOVE:
            bus.move_item.emit(item);
            break;
    }
}

// Only visibility changes; item_ and current_state_ stay for toggle_display.
void ItemToolTip::close() {
    hide();
    if (ItemToolTip* worn = get_target_differ_item()) worn->hide();
}

// The item comes back alone, without its comparison panel, and beside the pointer's present place;
// the button keeps its last text and meaning.
void ItemToolTip::toggle_display() {
    if (is_visible()) {
        close();
        return;
    }
    // Only an item on show can come back; the blank record has nothing to show.
    if (item_ && item_ != temp_item_) update_ui();
}

}  // namespace game
