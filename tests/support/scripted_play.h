// Scripted plays of the real binary over a temporary save folder: the script is written into that folder and run
// headless, and the slots are read back as the game saved them, without loading them.
#pragma once

#include <string>

#include "engine/core/record_types.h"
#include "engine/core/variant.h"
#include "game/global/game_services.h"
#include "game/global/tessel_saver.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace test_support {

// The world's periodic save runs every ten seconds of game time; this lets one happen.
inline constexpr const char* LET_THE_SLOT_SAVE = "wait 11\n";
// Loading a slot shows the offline reward first.
inline constexpr const char* CLOSE_THE_OFFLINE_REWARD =
    "step 10\nexpect_text Popup/TitleLabel 离线奖励\nclick Popup/YesBtn\nwait 1\n";

// `args` are the mode and its options ("--new-game NAME --slot 1 --seed 7", "--continue --slot 1", or nothing for
// the boot screen).
inline GameRun run_script(const TempDir& saves, const std::string& args, const std::string& script) {
    const auto file = saves / "play.txt";
    write_bytes(file, script);
    return run_game("--headless " + args + " --save-dir " + saves.path().string() + " --script " + file.string());
}

// A reader of the slots in `saves`.
class SavedSlots {
public:
    explicit SavedSlots(const TempDir& saves) : saver_(saves.path(), types()) {}

    // One key of a slot (1 to 3) as the game saved it; nothing when the slot has no such key.
    engine::Variant get(const std::string& key, int slot = 1) const {
        return saver_.get_data_but_load(key, slot == 2   ? saver_.save_path2()
                                             : slot == 3 ? saver_.save_path3()
                                                         : saver_.save_path());
    }
    const game::TesselSaver& saver() const { return saver_; }

private:
    static const engine::RecordTypes& types() {
        static const engine::RecordTypes registered = [] {
            engine::RecordTypes t;
            game::register_game_record_types(t);
            return t;
        }();
        return registered;
    }

    game::TesselSaver saver_;
};

}  // namespace test_support
