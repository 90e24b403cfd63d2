/*
 * Shows what one save slot holds and acts on its two buttons. refresh() asks TesselSaver how the
 * slot is used, fills the labels and records in action_ what the enter button stands for;
 * press_enter() later carries that out. Entering and creating write the slot's location to Master
 * and then emit a signal, while restoring and deleting work on the slot directly and refresh the
 * entry. The name is cut during layout, when its width can be measured, and again only after the
 * name or the entry's width changes.
 */
#include "game/ui/front/save_panel_item.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/resources/character_data.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/widget_motion.h"

namespace game {

namespace {

// A label the prefab lacks is skipped, so the rest of the entry still fills in.
void set_label(const engine::Node& from, const char* path, const std::string& text) {
    if (auto* label = from.get_node_as<engine::Label>(path)) label->set_text(text);
}

}  // namespace

const engine::ClassInfo& SavePanelItem::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("SavePanelItem", &engine::Control::static_class_info());
        i.property("slot", &SavePanelItem::get_slot, &SavePanelItem::set_slot);
        return i;
    }();
    return info;
}

// The result is a reference, so the fallback is a static: a local string would be gone before the
// caller could read it.
const std::string& SavePanelItem::location_of(std::int64_t slot, const TesselSaver& saver) {
    static const std::string ROOT = "root";
    switch (slot) {
        case 1:
            return saver.save_path();
        case 2:
            return saver.save_path2();
        case 3:
            return saver.save_path3();
        default:
            return ROOT;
    }
}

void SavePanelItem::set_slot(std::int64_t slot) {
    slot_ = slot;
    // Earlier than that only the number is kept; ready() ends with a refresh that picks it up.
    if (is_node_ready()) refresh();
}

const std::string& SavePanelItem::location() const { return location_of(slot_, engine::service<TesselSaver>()); }

void SavePanelItem::ready() {
    if (auto* button = get_node_as<engine::Button>("%EnterBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            press_enter();
        });
    if (auto* button = get_node_as<engine::Button>("%DelBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            press_delete();
        });
    refresh();
}

void SavePanelItem::refresh() {
    const auto& saver = engine::service<TesselSaver>();
    const std::string& slot = location();
    auto* enter = get_node_as<engine::Button>("%EnterBtn");
    auto* del = get_node_as<engine::Button>("%DelBtn");
    set_label(*this, "%SlotLabel", "存档 " + std::to_string(slot_));

    // Sets the action together with the caption and the button states, so that what the button
    // says and what press_enter() does stay in step. NONE is the one action that disables the
    // button.
    const auto show = [&](Action action, const char* button_text, bool deletable) {
        action_ = action;
        if (enter) {
            enter->set_text(button_text);
            enter->set_disabled(action == Action::NONE);
        }
        if (del) del->set_visible(deletable);
    };
    switch (saver.slot_use(slot)) {
        case SlotUse::DAMAGED:
            // Never offered for a new hero: that would overwrite it. Its backup or its deletion stay possible.
            set_label(*this, "%LevelLabel", "");
            show_name(DAMAGED_NAME);
            if (saver.has_good_backup(slot))
                show(Action::RESTORE, RESTORE_TEXT, true);
            else
                show(Action::NONE, ENTER_TEXT, true);
            return;
        case SlotUse::EMPTY:
            set_label(*this, "%LevelLabel", "");
            show_name(EMPTY_NAME);
            show(Action::CREATE, NEW_TEXT, false);
            return;
        case SlotUse::USED:
            break;
    }
    // Any progress makes the slot used, a hero record or not: what the slot holds is shown, never "new".
    const auto hero = saver.get_data_but_load("player_output_data", slot).as<CharacterData>();
    set_label(*this, "%LevelLabel", hero ? "Lv. " + std::to_string(hero->level()) : std::string(UNKNOWN_LEVEL));
    show_name(saver.get_data_but_load("player_name", slot).to_text(UNNAMED));
    // The slot can be entered even when its level and name are only placeholders.
    show(Action::ENTER, ENTER_TEXT, true);
}

void SavePanelItem::show_name(const std::string& name) {
    name_ = name;
    // No real width equals -1, so the next layout fits the name again even if it is the same one;
    // otherwise the full text set below would stay uncut.
    fitted_width_ = -1;
    set_label(*this, "%NameLabel", name);
}

// The cut comes first, so the base class arranges the label with the text it will show.
void SavePanelItem::arrange_children(engine::Canvas& metrics) {
    fit_name(metrics);
    engine::Control::arrange_children(metrics);
}

// With an entry 400 wide, a row minimum of 330 and a column minimum of 150, everything beside the
// text needs 180, and the name may take 220.
void SavePanelItem::fit_name(engine::Canvas& metrics) {
    auto* label = get_node_as<engine::Label>("%NameLabel");
    auto* column = label ? label->get_parent_control() : nullptr;
    auto* row = get_node_as<engine::Control>("Margin");
    const double width = get_size().x;
    if (!column || !row || (width == fitted_width_ && name_ == fitted_name_)) return;
    fitted_width_ = width;
    fitted_name_ = name_;
    // The full name goes back in first: if the entry has grown wide enough, the early return below
    // leaves it whole.
    label->set_text(name_);
    // The margins, the buttons and the gaps keep their room; the text column gets what is left.
    const double room = width - (row->measure_minimum_size(metrics).x - column->measure_minimum_size(metrics).x);
    const engine::TextStyle style = label->style();
    if (metrics.measure_text(name_, style).x <= room) return;
    const std::u32string chars = engine::utf8_decode(name_);
    const auto cut = [&chars](std::size_t kept) {
        return engine::utf8_encode(std::u32string_view(chars).substr(0, kept)) + ELLIPSIS;
    };
    // The longest start that fits with the ellipsis; widths grow with the characters kept.
    std::size_t fits = 0;
    // The full length is already known not to fit. With ten characters of which six fit, middle
    // goes 5, 7, 6 and the loop ends with fits at 6. Length 0 is not measured: if not even one
    // character fits, the ellipsis stands alone.
    std::size_t too_many = chars.size();
    while (too_many - fits > 1) {
        const std::size_t middle = fits + (too_many - fits) / 2;
        (metrics.measure_text(cut(middle), style).x <= room ? fits : too_many) = middle;
    }
    label->set_text(cut(fits));
}

void SavePanelItem::press_enter() {
    const auto* enter = get_node_as<engine::Button>("%EnterBtn");
    // The method is public and can be called without the button, so it checks the disabled state
    // itself.
    if (!enter || enter->is_disabled()) return;
    auto& master = engine::service<Master>();
    switch (action_) {
        case Action::NONE:
            return;
        case Action::RESTORE:
            if (!engine::service<TesselSaver>().restore_backup(location()))
                engine::service<EventBus>().show_popup.emit(RESTORE_TEXT, "备份无法恢复，存档保持原样");
            // Runs after success and failure alike, so the entry shows the slot as it is now.
            refresh();
            return;
        case Action::ENTER:
            // Master has to hold the slot and the load flag before the signal goes out, as its
            // listeners may act on them at once.
            master.current_save_slot.set(location());
            master.should_load.set(true);
            enter_game.emit();
            return;
        case Action::CREATE:
            master.current_save_slot.set(location());
            enter_creat.emit();
            return;
    }
}

void SavePanelItem::press_delete() {
    const auto& saver = engine::service<TesselSaver>();
    const std::string& slot = location();
    std::string what = "存档 " + std::to_string(slot_);
    // A damaged slot has no name to show, so the question says it is damaged and warns when a good
    // backup would go with it.
    if (saver.slot_use(slot) == SlotUse::DAMAGED)
        what += "（已损坏" + std::string(saver.has_good_backup(slot) ? "，它完好的备份也会一并删除" : "") + "）";
    else
        what += "（" + name_ + "）";
    // The answer comes later, when this entry may be gone; the weak reference then yields null and
    // nothing is deleted.
    engine::WeakRef<SavePanelItem> self(this);
    engine::service<EventBus>().show_popup.emit(DELETE_TITLE, "确定删除" + what + "吗？删除后无法恢复。", true, [self] {
        if (SavePanelItem* item = self.get()) item->delete_now();
    });
}

void SavePanelItem::delete_now() {
    auto& saver = engine::service<TesselSaver>();
    // A failed deletion is logged, and the refresh then shows what the slot still holds.
    if (!saver.del_save(location())) engine::log_warn("存档位 {} 删除失败", slot_);
    refresh();
}

}  // namespace game
