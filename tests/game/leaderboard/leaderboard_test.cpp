#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "game/leaderboard/leaderboard_settings.h"
#include "game/leaderboard/local_leaderboard.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// Collects deferred completions so a test decides when "the end of the frame" comes.
struct FrameQueue {
    std::vector<std::function<void()>> calls;
    game::LocalLeaderboard::Defer defer() {
        return [this](std::function<void()> f) { calls.push_back(std::move(f)); };
    }
    void end_frame() {
        auto now = std::move(calls);
        calls.clear();
        for (auto& f : now) f();
    }
};

TEST(LocalLeaderboard, SavesAndListsBestFirstAfterTheFrame) {
    test_support::TempDir dir;
    FrameQueue frame;
    game::LocalLeaderboard board(dir / "leaderboard.db", frame.defer());
    for (int i = 1; i <= 12; ++i) board.save_score("玩家" + std::to_string(i), i * 10);
    const auto saved = board.save_score("苔灵'); DROP TABLE scores; --", 55);
    EXPECT_FALSE(saved->done);
    engine::Object waiter;
    bool completed = false;
    saved->completed.connect(waiter, [&] { completed = true; });
    frame.end_frame();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(saved->score_id.empty());

    const auto top = board.get_top_scores(50);
    frame.end_frame();
    ASSERT_TRUE(top->done);
    ASSERT_EQ(top->scores.size(), 13u);
    EXPECT_EQ(top->scores.front().score, 120);
    EXPECT_EQ(top->scores[7].player_name, "苔灵'); DROP TABLE scores; --");
    EXPECT_EQ(board.get_top_scores(5)->scores.size(), 5u);
}

TEST(LeaderboardSettings, EnvironmentWinsOverTheFileAndKeysAreChecked) {
    test_support::TempDir dir;
    test_support::write_bytes(dir / "leaderboard.json", R"({"api_key": "short", "game_id": "file-game"})");
    {
        test_support::ScopedEnv key("ASCEND_LEADERBOARD_API_KEY", nullptr);
        test_support::ScopedEnv id("ASCEND_LEADERBOARD_GAME_ID", nullptr);
        const auto s = game::read_leaderboard_settings(dir.path());
        EXPECT_EQ(s.api_key, "short");
        EXPECT_EQ(s.game_id, "file-game");
    }
    const std::string good(40, 'a');
    test_support::ScopedEnv key("ASCEND_LEADERBOARD_API_KEY", good.c_str());
    test_support::ScopedEnv id("ASCEND_LEADERBOARD_GAME_ID", "env-game");
    const auto s = game::read_leaderboard_settings(dir.path());
    EXPECT_EQ(s.api_key, good);
    EXPECT_EQ(s.game_id, "env-game");
    EXPECT_TRUE(game::is_valid_api_key(good));
    EXPECT_FALSE(game::is_valid_api_key(std::string(39, 'a')));
    EXPECT_FALSE(game::is_valid_api_key(std::string(39, 'a') + "!"));
}

}  // namespace
