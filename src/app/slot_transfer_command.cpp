/*
 * Moves a save slot between the store and a text file, reporting on the two streams. Each
 * direction finishes its fallible first half, exporting or reading, before it touches its
 * destination.
 */
#include "app/slot_transfer_command.h"

#include <fstream>

#include "engine/core/read_file.h"
#include "game/global/tessel_saver.h"
#include "game/slot_transfer/slot_transfer.h"

namespace app {

int export_slot_to_file(const game::TesselSaver& saver, const SlotFile& target, std::ostream& out, std::ostream& err) {
    const game::slot_transfer::Outcome exported =
        game::slot_transfer::export_slot(saver, game::slot_transfer::slot_of(saver, target.slot));
    if (!exported.ok) {
        err << "ascend: --export-slot 存档位 " << target.slot << "：" << exported.message << "\n";
        return 1;
    }
    // Opened only after the export succeeded, because truncating would otherwise empty an existing
    // file for a refused slot.
    std::ofstream file(target.file, std::ios::binary | std::ios::trunc);
    file << exported.text << "\n";
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // stream state tested next.
    file.close();
    if (!file) {
        err << "ascend: --export-slot 无法写入 " << target.file << "\n";
        return 1;
    }
    out << "存档位 " << target.slot << " 已导出到 " << target.file << "\n";
    return 0;
}

int import_slot_from_file(game::TesselSaver& saver, const SlotFile& source, std::ostream& out, std::ostream& err) {
    std::string text;
    if (!engine::read_file(source.file, text)) {
        err << "ascend: --import-slot 无法读取 " << source.file << "\n";
        return 1;
    }
    // The text is passed as read, including the line end that the export appends.
    const game::slot_transfer::Outcome imported =
        game::slot_transfer::import_slot(saver, game::slot_transfer::slot_of(saver, source.slot), text);
    if (!imported.ok) {
        err << "ascend: --import-slot 存档位 " << source.slot << "：" << imported.message << "\n";
        return 1;
    }
    out << "存档位 " << source.slot << "：" << imported.message << "\n";
    return 0;
}

}  // namespace app
