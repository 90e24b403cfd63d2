// Headless play of one save slot: a fresh hero (--new-game) or a saved one (--continue) fights for a number of
// game seconds as fast as the CPU allows, the slot is saved through the normal save path, and one JSON line
// sums the run up. Equal seeds give equal summaries (the wall time aside). A simulated player looks after the
// bag as a player would (HeadlessPlayer), and --report writes the run's figures over time (pace_report.h).
#pragma once

#include <iosfwd>
#include <string>

#include "app/command_line.h"

namespace engine {
class Services;
}
namespace game {
class TesselSaver;
}

namespace app {

inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_UNUSABLE_SLOT = 2;

// Why the slot of --new-game / --continue cannot be played that way (a new hero needs an empty slot, continuing a
// used one, a damaged slot is left alone); empty when it can. `options.slot` is set.
std::string slot_refusal(const Options& options, const game::TesselSaver& saver);

// --new-game / --continue: chooses the slot, sets how the world starts in it (fresh, as character creation
// does, or loading) and changes to the world scene. 0, or the exit status with the reason written to `err`.
// A new game never overwrites a saved slot, and a damaged slot is left untouched.
int start_slot_play(const Options& options, engine::Services& services, std::ostream& err);

// After start_slot_play: plays --sim-seconds game seconds headless, saves the slot through the close path and
// writes the summary line to `out`, and with --report the report files. 0, or EXIT_FAILED when the slot or the
// report could not be written.
int run_simulation(const Options& options, engine::Services& services, std::ostream& out, std::ostream& err);

}  // namespace app
