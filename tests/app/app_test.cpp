// Runs the real executable the way a player or a script does and checks what it answers.
#include <gtest/gtest.h>

#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

using test_support::GameRun;
using test_support::run_game;

TEST(App, HelpListsTheModes) {
    const GameRun run = run_game("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--headless", "--seed", "--save-dir", "--data-dir", "--frames", "--version"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

TEST(App, BadInputGivesAClearMessageAndStatusTwo) {
    const GameRun unknown = run_game("--bogus");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("--bogus"), std::string::npos);
    EXPECT_EQ(run_game("--seed banana").status, 2);
}

TEST(App, HeadlessRunStopsAfterItsFramesAndLogsToTheSaveFolder) {
    test_support::TempDir saves;
    const GameRun run = run_game("--headless --frames 30 --seed 7 --save-dir " + saves.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(saves / "ascend.log"));
}

TEST(App, WindowOpensOffScreenAndCloses) {
    test_support::TempDir saves;
    const GameRun run = run_game("--frames 5 --save-dir " + saves.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(App, AnUnusableLeaderboardFileIsLoggedAndTheGameStartsWithoutAnAccount) {
    test_support::TempDir saves;
    test_support::write_bytes(saves / "leaderboard.json", R"({"api_key": 12345, "game_id": ["not", "text"]})");
    const GameRun run = run_game("--headless --frames 5 --save-dir " + saves.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(test_support::read_bytes(saves / "ascend.log").find("leaderboard.json"), std::string::npos);
}

TEST(App, MissingDataFolderStopsWithAMessage) {
    test_support::TempDir saves;
    const GameRun run =
        run_game("--headless --frames 1 --data-dir /nonexistent/ascend --save-dir " + saves.path().string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("/nonexistent/ascend"), std::string::npos);
}

TEST(App, ABrokenTableStopsAtStartUpNamingTheFile) {
    struct Case {
        const char* file;
        const char* content;  // nullptr: removed
        const char* fault;    // a word of the message besides the file name
    };
    const Case cases[] = {
        {"maps_tbmaps", nullptr, "maps_tbmaps"},
        {"enemys_tbenemys", "[{\"id\": 1", "enemys_tbenemys"},
        {"abilitys_tbabilitys", "[{\"id\": \"not a number\"}]", "abilitys_tbabilitys"},
    };
    for (const auto& c : cases) {
        test_support::TempDir saves;
        test_support::TempDir data;
        const std::filesystem::path res = ASCEND_RES_DIR;
        std::filesystem::copy(res / "DataBase", data / "DataBase", std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(data / "Assets");
        std::filesystem::copy(res / "Assets" / "Resources", data / "Assets" / "Resources",
                              std::filesystem::copy_options::recursive);
        const auto file = data / "DataBase" / "output" / (std::string(c.file) + ".json");
        if (c.content) {
            test_support::write_bytes(file, c.content);
        } else {
            std::filesystem::remove(file);
        }
        const GameRun run = run_game("--headless --frames 1 --data-dir " + data.path().string() + " --save-dir " +
                                     saves.path().string());
        EXPECT_EQ(run.status, 1) << c.file;
        EXPECT_NE(run.output.find(c.fault), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("AddressSanitizer"), std::string::npos) << run.output;
    }
}

TEST(App, HeadlessScriptRunsAndReportsTheFailingLine) {
    struct Case {
        const char* script;
        int status;
        const char* output;  // part of what the run prints
    };
    const Case cases[] = {
        {"set master.coins 5\nemit get_money \"blue\" 7\nwait 0.5\nstep 3\nscreenshot SHOT\nquit\n", 0, ""},
        {"wait 0.1\nclick Nowhere\nquit\n", 1, "第 2 行: 找不到节点 Nowhere"},
        {"set master.gold 1\n", 1, "第 1 行: Master 没有可设置的字段 gold"},
        {"set coins 1\n", 1, "第 1 行: 无法设置 coins"},
        {"emit no_such_signal\n", 1, "第 1 行: 无法发出信号 no_such_signal"},
        {"hop\n", 2, "第 1 行: 未知命令 hop"},
    };
    for (const auto& c : cases) {
        test_support::TempDir dir;
        std::string text = c.script;
        const std::string shot = (dir / "shot.png").string();
        if (const auto at = text.find("SHOT"); at != std::string::npos) text.replace(at, 4, shot);
        test_support::write_bytes(dir / "play.txt", text);
        const GameRun run =
            run_game("--headless --script " + (dir / "play.txt").string() + " --save-dir " + (dir / "saves").string());
        EXPECT_EQ(run.status, c.status) << c.script << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
        if (c.status == 0) {
            EXPECT_GT(std::filesystem::file_size(shot), 1000u);
        }
    }
}

TEST(App, HeadlessGalleryScreenshotsAreNotBlank) {
    test_support::TempDir dir;
    const std::string items = (dir / "items.png").string();
    test_support::write_bytes(dir / "gallery.txt",
                              "step 2\nclick ItemsTab\nstep 2\nexpect_visible ItemsPage\n"
                              "screenshot " +
                                  items + "\nquit\n");
    const GameRun run = run_game("--gallery --headless --script " + (dir / "gallery.txt").string() + " --save-dir " +
                                 (dir / "saves").string());
    ASSERT_EQ(run.status, 0) << run.output;
    // A page of 75 item cells compresses poorly; an empty canvas would be a few hundred bytes.
    EXPECT_GT(std::filesystem::file_size(items), 50'000u);
}

}  // namespace
