// A save slot as one line of text, to copy to another machine: "ASCEND-SLOT.<version>.<bytes>.<crc32>.<body>", the
// body being the slot's rows (key, JSON text, in file order) as JSON, compressed with zlib and written in base64url.
// The byte count and the CRC-32 are those of the compressed body, so a line cut short is told from one changed.
#pragma once

#include <string>
#include <string_view>

#include "engine/save/slot_database.h"

namespace game::slot_text {

inline constexpr std::string_view PREFIX = "ASCEND-SLOT.";
inline constexpr int VERSION = 1;

// Why a text was refused; NONE when it was read.
enum class Fault { NONE, FOREIGN, NEWER, TRUNCATED, DAMAGED };

struct Decoded {
    Fault fault = Fault::NONE;
    engine::SlotEntries rows;
    int version = 0;  // the text's version, when it could be read
    bool ok() const { return fault == Fault::NONE; }
};

std::string encode(const engine::SlotEntries& rows);
// Surrounding white space (a pasted line break) is ignored; anything else that differs from what encode() wrote
// is refused. Rows are only read, not checked as save values: that is the slot's own check.
Decoded decode(std::string_view text);

// What the player is told for a refusal, in Chinese.
std::string fault_message(const Decoded& decoded);

}  // namespace game::slot_text
