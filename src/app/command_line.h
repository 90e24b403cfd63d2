// The ascend command line: which mode to run and with what settings.
// Parsing never prints or exits; main shows the help, the version or the error. Options is a plain value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

inline constexpr int SAVE_SLOT_COUNT = 3;

// A slot and a file, the two values of --export-slot and --import-slot.
struct SlotFile {
    int slot = 0;  // 1..SAVE_SLOT_COUNT
    std::string file;
    friend bool operator==(const SlotFile&, const SlotFile&) = default;
};

// Every member has an initialiser, so designated initialisers may name only what they set.
struct Options {
    bool help = false;      // -h, --help
    bool version = false;   // --version
    bool headless = false;  // no window; --sim-seconds implies it
    std::optional<std::uint64_t> seed{};
    std::optional<std::string> save_dir{};  // nothing: the user data folder
    std::optional<std::string> data_dir{};  // nothing: the data beside the executable
    std::optional<std::int64_t> frames{};   // run this many frames, then quit
    std::optional<std::string> script{};
    std::optional<std::string> new_game{};  // the new hero's name; needs slot
    bool continue_game = false;             // --continue; needs slot
    std::optional<int> slot{};              // 1..SAVE_SLOT_COUNT
    std::optional<double> sim_seconds{};    // game seconds to play headless before saving
    std::optional<std::string> report{};    // with sim_seconds: where the balance report goes (.svg and .csv)
    bool gallery = false;
    bool dev = false;                         // --dev: the developer's tools on the HUD
    std::optional<std::string> issue_code{};  // the payload of the gift code to print
    std::optional<SlotFile> export_slot{};    // --export-slot N FILE: the slot as one line of text into FILE
    std::optional<SlotFile> import_slot{};    // --import-slot N FILE: FILE's line into the empty slot N
    std::int64_t clock_offset = 0;            // seconds added to the machine's clock (days renewed, waits)

    friend bool operator==(const Options&, const Options&) = default;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments are valid; otherwise names the faulty option or argument
    bool ok() const { return error.empty(); }
};

// `args` without the program name. Both "--opt value" and "--opt=value" are accepted.
ParseResult parse_command_line(std::vector<std::string> args);

// One line per option, in Chinese.
std::string help_text();
// "飞升之路 (ascend) " and the build's version.
std::string version_text();

}  // namespace app
