// A started Master over the fixture tables written to a folder, with its own store, clock and bus, and what it
// showed (popups, tips, coin notices). Shared by the tests of the game state.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/record_types.h"
#include "game/data/table_fixtures.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/resources/time_resource.h"
#include "game/tessel/tessel_types.h"
#include "support/temp_dir.h"

namespace test_support {

using game::Master;

inline constexpr const char* PLAYER2 = R"({"is_player": true, "name": "苔灵", "level": 1, "max_hp": 200, "hp": 200,
  "max_magic": 100, "magic": 100, "damage": 12, "speed": 900})";

// Creates the parent folders first, because an ofstream makes none itself. Binary mode keeps the
// bytes as given, and the temporary stream closes at the end of its statement, so the file is
// complete on return.
inline void write_text(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class MasterFixture : public ::testing::Test {
protected:
    // The tables and Player2.json have to be on disk before start() reads the folder. A
    // constructor cannot use ASSERT_, so a failed start is recorded as a failure and the test body
    // still runs. The listeners are connected after start().
    MasterFixture() {
        engine::set_log_quiet(true);
        game::register_tessel_types(types);
        types.add<game::TimeResource>();
        table_fixtures::write_tables(dir.path(), table_fixtures::valid_tables());
        write_text(dir / "Assets/Resources/Datas/Characters/Player2.json", PLAYER2);
        std::string error;
        EXPECT_TRUE(master.start(dir.path(), nullptr, {}, error)) << error;
        bus.show_popup.connect(bus, [this](std::string title, std::string desc, bool, game::Callback, game::Callback) {
            popups.emplace_back(std::move(title), std::move(desc));
        });
        bus.new_tips.connect(bus, [this](std::string tip) { tips.push_back(std::move(tip)); });
        bus.coins_changed.connect(bus, [this] { ++coins_changed; });
    }
    // The quiet flag outlives the fixture, so it is put back for the tests that follow.
    ~MasterFixture() override { engine::set_log_quiet(false); }

    // A hero record as the hero registers it.
    void give_hero(std::int64_t level) {
        master.player_data = master.get_origin_player_data();
        master.player_data->set_level(level);
        // The requirement belongs to the level just set; tests read it through next_level_xp().
        master.player_data->update_next_xp();
        master.player_output_data = master.player_data->copy();
    }

    // The order of these members matters: saver takes dir and types, time takes clock, and master
    // takes bus, saver, time and random. Each must be built before its user and destroyed after
    // it.
    test_support::TempDir dir;
    engine::RecordTypes types;
    engine::FakeClock clock;
    engine::Random random{11};
    game::EventBus bus;
    game::TesselSaver saver{dir / "saves", types};
    game::TimeManager time{clock};
    Master master{bus, saver, time, random};
    std::vector<std::pair<std::string, std::string>> popups;
    std::vector<std::string> tips;
    int coins_changed = 0;
};

}  // namespace test_support
