/*
 * Joins the panel's buttons to slot export and import and tells each outcome in a popup. Export
 * emits the bus's save signal, saves the current slot and then reads that slot back as a line, so
 * the order of those steps decides what the line holds. Import passes the clipboard's text to the
 * chosen slot and refreshes the buttons from what the saver then reports.
 */
#include "game/slot_transfer/slot_transfer_panel.h"

#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/label.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/slot_transfer/slot_transfer.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {

// What the preview shows of a line: its start, enough to tell one from another.
constexpr std::size_t PREVIEW_CHARS = 28;

// Slot 2 gives "%ImportBtn2"; ready() and show_slots() both find their buttons through this name.
std::string import_button(int slot) { return "%ImportBtn" + std::to_string(slot); }

}  // namespace

void SlotTransferPanel::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->cancel_callable = [this] { close(); };
    if (auto* button = get_node_as<engine::Button>("%ExportBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            export_current_slot();
        });
    // The handler captures slot by value, because the loop variable is gone by the time a button
    // is pressed.
    for (int slot = 1; slot <= 3; ++slot)
        if (auto* button = get_node_as<engine::Button>(import_button(slot)))
            button->pressed.connect(*this, [this, slot] {
                play_interface_click();
                import_text(slot, engine::get_clipboard_text());
            });
    show_slots();
}

void SlotTransferPanel::close() {
    play_interface_click();
    queue_free();
}

std::string SlotTransferPanel::export_current_slot() {
    auto& bus = engine::service<EventBus>();
    auto& saver = engine::service<TesselSaver>();
    const std::string slot = engine::service<Master>().current_save_slot();
    // The line carries the slot as it is now, not as the last periodic save left it.
    bus.save.emit();
    // With no current slot the test stops before save() is called; both cases end in the same
    // popup and an empty result.
    if (slot.empty() || !saver.save(slot)) {
        bus.show_popup.emit("导出失败", "当前存档无法保存，请稍后再试");
        return {};
    }
    const slot_transfer::Outcome exported = slot_transfer::export_slot(saver, slot);
    if (!exported.ok) {
        bus.show_popup.emit("导出失败", exported.message);
        return {};
    }
    // A clipboard failure changes only the popup's text: the export still counts as done and the
    // whole line is returned.
    const bool copied = engine::set_clipboard_text(exported.text);
    // The prefix "ASCEND-SLOT." takes 12 of the 28 characters shown, which leaves 16 for the
    // version and what follows it. A shorter line would be shown whole, since substr() stops at
    // the end.
    if (auto* label = get_node_as<engine::Label>("%ExportPreview"))
        label->set_text(exported.text.substr(0, PREVIEW_CHARS) + "…（共 " + std::to_string(exported.text.size()) +
                        " 个字符）");
    bus.show_popup.emit("导出成功", copied ? "存档文本已复制到剪贴板，在另一台机器的设置里导入即可"
                                           : "无法使用剪贴板；可用命令行 ascend --export-slot 导出到文件");
    return exported.text;
}

void SlotTransferPanel::import_text(int slot, std::string_view text) {
    const slot_transfer::Outcome imported = slot_transfer::import_slot(
        engine::service<TesselSaver>(), slot_transfer::slot_of(engine::service<TesselSaver>(), slot), text);
    engine::service<EventBus>().show_popup.emit(
        imported.ok ? "导入成功" : "导入失败",
        imported.ok ? "已导入到存档位 " + std::to_string(slot) + "，回到主菜单即可进入" : imported.message);
    // Runs after a refusal as well as a success, so the buttons also catch up with a slot that
    // changed since they were last set.
    show_slots();
}

void SlotTransferPanel::show_slots() {
    const auto& saver = engine::service<TesselSaver>();
    for (int slot = 1; slot <= 3; ++slot) {
        auto* button = get_node_as<engine::Button>(import_button(slot));
        if (!button) continue;
        // A damaged slot counts as not empty here, so its button is disabled like a used one's.
        // import_slot() makes its own check and tells the two apart in its message.
        const bool empty = saver.slot_use(slot_transfer::slot_of(saver, slot)) == SlotUse::EMPTY;
        button->set_disabled(!empty);
        button->set_text(empty ? "导入到存档位 " + std::to_string(slot)
                               : "存档位 " + std::to_string(slot) + " 已有存档");
    }
}

}  // namespace game
