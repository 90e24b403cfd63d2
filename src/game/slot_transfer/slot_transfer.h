// Export and import of a whole save slot as one line of text (slot_text.h), for the settings page and the command
// line alike. A refused import writes nothing; an import only ever fills an empty slot.
#pragma once

#include <string>
#include <string_view>

namespace game {

class TesselSaver;

namespace slot_transfer {

struct Outcome {
    bool ok = false;
    std::string text;     // export: the line
    std::string message;  // why it was refused, in Chinese; for a successful import, what was done
};

// The slot text of slot 1, 2 or 3.
const std::string& slot_of(const TesselSaver& saver, int number);

// The slot's saved rows as a line; refused for an empty, missing or damaged slot.
Outcome export_slot(const TesselSaver& saver, const std::string& slot);
// The line's rows become the slot, which must be empty; the rows must load as a slot file's would.
Outcome import_slot(TesselSaver& saver, const std::string& slot, std::string_view text);

}  // namespace slot_transfer
}  // namespace game
