// ascend --issue-code PAYLOAD: prints the gift code that carries PAYLOAD, written in the alphabet of the data
// folder, so the game that reads the same folder redeems it. Plain function; the caller owns the streams.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace app {

// The code on `out`, one line. Status 2 with the reason on `err` when the payload names no reward the game would
// grant or cannot be written; 1 when the data folder's alphabet is missing or malformed.
int issue_code(const std::string& payload, const std::filesystem::path& data_dir, std::ostream& out, std::ostream& err);

}  // namespace app
