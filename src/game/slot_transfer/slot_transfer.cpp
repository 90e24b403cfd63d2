/*
 * Turns a slot's saved rows into a text line and back, giving either result as an Outcome. Export
 * checks the slot, reads its rows and encodes them. Import decodes the text, looks at the slot,
 * checks the rows and writes last, so each earlier refusal leaves the slot as it was.
 */
#include "game/slot_transfer/slot_transfer.h"

#include "engine/core/log.h"
#include "game/global/tessel_saver.h"
#include "game/slot_transfer/slot_text.h"

namespace game::slot_transfer {

namespace {

// Logged before the move, which leaves message without a dependable value.
Outcome refused(std::string message) {
    engine::log_warn("存档转移被拒绝：{}", message);
    return {.ok = false, .text = {}, .message = std::move(message)};
}

}  // namespace

// Any number other than 2 or 3 gives slot 1's text, so 0 or 7 does too.
const std::string& slot_of(const TesselSaver& saver, int number) {
    return number == 2 ? saver.save_path2() : number == 3 ? saver.save_path3() : saver.save_path();
}

Outcome export_slot(const TesselSaver& saver, const std::string& slot) {
    if (saver.slot_use(slot) == SlotUse::DAMAGED) return refused("存档已损坏，无法导出");
    const std::optional<engine::SlotEntries> rows = saver.saved_rows(slot);
    if (!rows) return refused("存档位没有存档，无法导出");
    engine::log_info("导出存档 {}：{} 个键", slot, rows->size());
    return {.ok = true, .text = slot_text::encode(*rows), .message = {}};
}

Outcome import_slot(TesselSaver& saver, const std::string& slot, std::string_view text) {
    const slot_text::Decoded decoded = slot_text::decode(text);
    if (!decoded.ok()) return refused(slot_text::fault_message(decoded));
    // Asked before the rows are checked, so an occupied slot is the reason given even when the
    // rows are bad as well.
    switch (saver.slot_use(slot)) {
        case SlotUse::EMPTY:
            break;
        case SlotUse::USED:
            return refused("存档位已有存档，只能导入到空存档位");
        case SlotUse::DAMAGED:
            return refused("存档位的存档已损坏，请先删除它");
    }
    engine::Map values;
    // A line that reads but holds values no slot of this build may hold is refused as a damaged file would be.
    if (decoded.rows.empty() || saver.check_rows(decoded.rows, "导入的存档文本", &values) != LoadResult::OK)
        return refused("存档文本已损坏（数据无法读取）");
    if (!saver.write_new_slot(slot, decoded.rows)) return refused("写入存档失败");
    return {.ok = true, .text = {}, .message = "存档已导入"};
}

}  // namespace game::slot_transfer
