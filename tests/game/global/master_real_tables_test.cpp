// Master built from the game's own tables and starting record, as the game starts it: a slot saved and loaded
// again, a level-up reward from the real abilities, and a second Master reading the same slot.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/node.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/leaderboard/leaderboard_client.h"
#include "game/tessel/tessel_ability.h"
#include "support/temp_dir.h"

namespace {

const std::filesystem::path RES = ASCEND_RES_DIR;

// One run of the game over a saves folder. Two of them in turn over the same folder stand for
// quitting and starting again, with only the slot files carried across.
struct Game {
    // The services must be installed before master() can be fetched from them. The result is kept
    // in `started`, since a constructor cannot ASSERT; the test checks it before going on.
    explicit Game(const std::filesystem::path& saves) {
        game::install_game_services(services, {.data_dir = RES,
                                               .save_dir = saves,
                                               .seed = 5,
                                               .clock = std::make_unique<engine::FakeClock>(),
                                               .audio = nullptr});
        std::string error;
        started = master().start(RES, &services.get<game::LeaderboardClient>(), {}, error);
        EXPECT_TRUE(started) << error;
    }
    game::Master& master() { return services.get<game::Master>(); }
    game::EventBus& bus() { return services.get<game::EventBus>(); }
    game::TesselSaver& saver() { return services.get<game::TesselSaver>(); }
    engine::Services services;
    bool started = false;
};

TEST(MasterOnTheRealTables, LevelUpRewardAndASaveRoundTrip) {
    engine::set_log_quiet(true);
    test_support::TempDir dir;
    {
        // The block destroys the first game before the second one opens the same folder.
        Game g(dir.path());
        ASSERT_TRUE(g.started);
        auto& m = g.master();
        EXPECT_GT(m.get_origin_player_data()->max_hp(), 0);
        EXPECT_TRUE(m.get_origin_player_data()->is_player());
        m.current_save_slot.set("slot1");
        m.player_data = m.get_origin_player_data();
        m.player_output_data = m.player_data->copy();
        std::string popup;
        g.bus().show_popup.connect(g.bus(), [&](std::string, std::string desc, bool, game::Callback, game::Callback) {
            popup = std::move(desc);
        });
        // The signal carries no level, so the record has to stand at 2 before it is emitted.
        m.player_data->set_level(2);
        g.bus().player_level_up.emit();
        ASSERT_EQ(m.unlocked_skills()->items.size(), 1u);
        // The test does not fix which ability is drawn: it looks up the id that was stored and
        // expects the popup to name the same one.
        const auto ability = m.get_ability_by_id(m.unlocked_skills()->items[0].to_int());
        EXPECT_EQ(popup, "解锁技能：" + ability->name);
        m.coins.set(2345);
        engine::Node world;
        // A close request writes the slot only while a world is set; an empty node is enough.
        m.world = &world;
        m.on_close_request();
    }
    {
        Game g(dir.path());
        ASSERT_TRUE(g.started);
        // load_save() brings the slot into the store, and the signal then makes Master's fields
        // take their values from it. Both are needed, in this order.
        ASSERT_EQ(g.saver().load_save("slot1"), game::LoadResult::OK);
        g.bus().load_save.emit();
        EXPECT_EQ(g.master().coins(), 2345);
        EXPECT_EQ(g.master().unlocked_skills()->items.size(), 1u);
        // The reward at level 2 moved the next one to level 6, and that survives the reload.
        EXPECT_EQ(g.master().next_reward_player_level(), 6);
        EXPECT_FALSE(g.master().last_leave_time()->is_start_value());
    }
    engine::set_log_quiet(false);
}

}  // namespace
