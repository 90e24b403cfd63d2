// ascend --export-slot N FILE and --import-slot N FILE: a save slot to and from one line of text in a file, over
// the game's save store (whose installed systems declare the checks an imported slot must pass). Plain functions;
// the caller owns the streams.
#pragma once

#include <ostream>

#include "app/command_line.h"

namespace game {
class TesselSaver;
}

namespace app {

// Status 0 with what was done on `out`; 1 with the reason on `err` when the slot or the text is refused or a file
// cannot be read or written; nothing is written then.
int export_slot_to_file(const game::TesselSaver& saver, const SlotFile& target, std::ostream& out, std::ostream& err);
int import_slot_from_file(game::TesselSaver& saver, const SlotFile& source, std::ostream& out, std::ostream& err);

}  // namespace app
