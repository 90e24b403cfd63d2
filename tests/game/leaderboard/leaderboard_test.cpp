/*
 * Checks the score table kept on this machine and the reading of the leaderboard settings. The
 * table hands its completions to a deferring function, and a small queue holds them until a test
 * ends the frame, so the state before and after completion can both be seen. The settings tests
 * write a leaderboard.json into a temporary directory, set or clear the two environment variables
 * around the read, and compare the result. Captured log text tells a file that was rejected from
 * one that is merely missing or incomplete.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../../engine/scene/scene_test_util.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/leaderboard/local_leaderboard.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// Collects deferred completions so a test decides when "the end of the frame" comes.
struct FrameQueue {
    std::vector<std::function<void()>> calls;
    // The returned function keeps a pointer to this queue, so the queue has to outlive the board
    // that uses it.
    game::LocalLeaderboard::Defer defer() {
        return [this](std::function<void()> f) { calls.push_back(std::move(f)); };
    }
    void end_frame() {
        // The calls are moved out before they run. A completion that defers another one then adds
        // it to the next frame and doesn't change the list being walked.
        auto now = std::move(calls);
        calls.clear();
        for (auto& f : now) f();
    }
};

TEST(LocalLeaderboard, SavesAndListsBestFirstAfterTheFrame) {
    test_support::TempDir dir;
    FrameQueue frame;
    game::LocalLeaderboard board(dir / "leaderboard.db", frame.defer());
    for (int i = 1; i <= 12; ++i) board.save_score("玩家" + std::to_string(i), i * 10, "");
    // A name with a quote and SQL text in it must be stored as plain data. The thirteen rows and
    // the unchanged name below show that it was.
    const auto saved = board.save_score("苔灵'); DROP TABLE scores; --", 55, "");
    EXPECT_FALSE(saved->done);
    engine::Object waiter;
    bool completed = false;
    // Connecting after the save is early enough, because completion is held back until the frame
    // ends.
    saved->completed.connect(waiter, [&] { completed = true; });
    frame.end_frame();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(saved->score_id.empty());

    const auto top = board.get_top_scores(50);
    frame.end_frame();
    ASSERT_TRUE(top->done);
    ASSERT_EQ(top->scores.size(), 13u);
    EXPECT_EQ(top->scores.front().score, 120);
    // 120 down to 60 in steps of ten fill the first seven places, so 55 comes at index 7.
    EXPECT_EQ(top->scores[7].player_name, "苔灵'); DROP TABLE scores; --");
    // The rows are already there without ending the frame: the query runs at once and just the
    // completion is deferred.
    EXPECT_EQ(board.get_top_scores(5)->scores.size(), 5u);
}

TEST(LeaderboardSettings, EnvironmentWinsOverTheFileAndKeysAreChecked) {
    test_support::TempDir dir;
    test_support::write_bytes(dir / "leaderboard.json", R"({"api_key": "short", "game_id": "file-game"})");
    {
        // Null stands for an unset variable, which lets the file's values through.
        test_support::ScopedEnv key("ASCEND_LEADERBOARD_API_KEY", nullptr);
        test_support::ScopedEnv id("ASCEND_LEADERBOARD_GAME_ID", nullptr);
        const auto s = game::read_leaderboard_settings(dir.path());
        // Reading doesn't judge the key: a short one is passed on as it stands, and
        // is_valid_api_key is a separate check.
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
    // One character under 40 fails, and so does a key of 40 with a character outside the accepted
    // set, so length alone doesn't decide.
    EXPECT_FALSE(game::is_valid_api_key(std::string(39, 'a')));
    EXPECT_FALSE(game::is_valid_api_key(std::string(39, 'a') + "!"));
}

TEST(LeaderboardSettings, AFileThatCannotBeUsedIsLoggedAndIgnoredWhole) {
    const std::string good(40, 'b');
    // Several cases pair a usable field with a bad one; the good field must be dropped too, so
    // half an account never results. The garbage case passes its length because the bytes contain
    // a NUL, where a plain C string would end.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not an object", R"(["api_key", "game_id"])"},
        {"a bare string", R"("abc")"},
        {"a key that is a number", R"({"api_key": 12345, "game_id": "g"})"},
        {"an id that is an object", R"({"api_key": ")" + good + R"(", "game_id": {"id": 1}})"},
        {"an id that is null", R"({"api_key": ")" + good + R"(", "game_id": null})"},
        {"a key that is a list", R"({"api_key": ["a"], "game_id": "g"})"},
        {"truncated", R"({"api_key": ")" + good.substr(0, 20)},
        {"empty", ""},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\xff\xfe{\"", 13)},
        {"a string that is not UTF-8", "{\"api_key\": \"\xc3\x28\", \"game_id\": \"g\"}"},
    };
    // With both variables unset, any value in the result could only have come from the file.
    test_support::ScopedEnv key("ASCEND_LEADERBOARD_API_KEY", nullptr);
    test_support::ScopedEnv id("ASCEND_LEADERBOARD_GAME_ID", nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempDir dir;
        test_support::write_bytes(dir / "leaderboard.json", c.bytes);
        scene_test::LogCapture log;
        const auto s = game::read_leaderboard_settings(dir.path());
        EXPECT_EQ(s.api_key, "");  // no account: the local table
        EXPECT_EQ(s.game_id, "");
        EXPECT_NE(log.text().find("leaderboard.json"), std::string::npos) << log.text();
        EXPECT_EQ(log.text().find(good), std::string::npos) << "the key must not reach the log";
    }

    // A folder in the file's place is no file either; the environment still gives the account.
    test_support::TempDir dir;
    std::filesystem::create_directory(dir / "leaderboard.json");
    // Just the key is supplied here; the id stays unset. The unusable file is still reported
    // although the environment has provided the key.
    test_support::ScopedEnv env_key("ASCEND_LEADERBOARD_API_KEY", good.c_str());
    scene_test::LogCapture log;
    const auto s = game::read_leaderboard_settings(dir.path());
    EXPECT_EQ(s.api_key, good);
    EXPECT_NE(log.text().find("leaderboard.json"), std::string::npos) << log.text();
}

TEST(LeaderboardSettings, MissingFieldsAndAMissingFileAreNoFault) {
    test_support::ScopedEnv key("ASCEND_LEADERBOARD_API_KEY", nullptr);
    test_support::ScopedEnv id("ASCEND_LEADERBOARD_GAME_ID", nullptr);
    test_support::TempDir dir;
    scene_test::LogCapture log;
    EXPECT_EQ(game::read_leaderboard_settings(dir.path()).game_id, "");
    // The unknown field is ignored even though it is a number; the type checks concern the fields
    // that are read.
    test_support::write_bytes(dir / "leaderboard.json", R"({"game_id": "only-id", "other": 3})");
    const auto s = game::read_leaderboard_settings(dir.path());
    EXPECT_EQ(s.api_key, "");
    EXPECT_EQ(s.game_id, "only-id");
    // One capture covers both reads, so neither the missing file nor the missing key may log a
    // line.
    EXPECT_EQ(log.line_count(), 0) << log.text();
}

}  // namespace
