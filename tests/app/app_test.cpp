// Runs the real executable the way a player or a script does and checks what it answers.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

using test_support::GameRun;
using test_support::run_game;

// Looks up each option on its own with a non-fatal check, so one run reports every option missing
// from the help. It only asks that the names occur; their layout is covered by the command line
// tests.
TEST(App, HelpListsTheModes) {
    const GameRun run = run_game("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--headless", "--seed", "--save-dir", "--data-dir", "--frames", "--version"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

// Status 2 means the input itself could not be understood, as opposed to the status 1 expected
// below for a start that fails. The unknown option must also be repeated in the message.
TEST(App, BadInputGivesAClearMessageAndStatusTwo) {
    const GameRun unknown = run_game("--bogus");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("--bogus"), std::string::npos);
    EXPECT_EQ(run_game("--seed banana").status, 2);
}

// No script sends quit here, so the frame count has to end the run.
TEST(App, HeadlessRunStopsAfterItsFramesAndLogsToTheSaveFolder) {
    test_support::TempDir saves;
    const GameRun run = run_game("--headless --frames 30 --seed 7 --save-dir " + saves.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(saves / "ascend.log"));
}

// Leaves out --headless, so that the start goes through opening and closing a window.
TEST(App, WindowOpensOffScreenAndCloses) {
    test_support::TempDir saves;
    const GameRun run = run_game("--frames 5 --save-dir " + saves.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(App, AnUnusableLeaderboardFileIsLoggedAndTheGameStartsWithoutAnAccount) {
    test_support::TempDir saves;
    // Well-formed JSON with the wrong types, so the file parses and the trouble only shows when
    // its fields are read.
    test_support::write_bytes(saves / "leaderboard.json", R"({"api_key": 12345, "game_id": ["not", "text"]})");
    const GameRun run = run_game("--headless --frames 5 --save-dir " + saves.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    // The complaint is looked for in the log, since this file must not stop the start: the status
    // above is still 0.
    EXPECT_NE(test_support::read_bytes(saves / "ascend.log").find("leaderboard.json"), std::string::npos);
}

// The option is well formed, so this gets past the command line and fails at start-up with status
// 1, not 2.
TEST(App, MissingDataFolderStopsWithAMessage) {
    test_support::TempDir saves;
    const GameRun run =
        run_game("--headless --frames 1 --data-dir /nonexistent/ascend --save-dir " + saves.path().string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("/nonexistent/ascend"), std::string::npos);
}

// Each case spoils one table in a private copy of the game data and expects an orderly stop that
// names the table.
TEST(App, ABrokenTableStopsAtStartUpNamingTheFile) {
    struct Case {
        const char* file;
        const char* content;  // nullptr: removed
        const char* fault;    // a word of the message besides the file name
    };
    // Three depths of damage: a file that is gone, JSON cut off in the middle of an object, and
    // JSON that parses but holds text where the id should be a number.
    const Case cases[] = {
        {"maps_tbmaps", nullptr, "maps_tbmaps"},
        {"enemys_tbenemys", "[{\"id\": 1", "enemys_tbenemys"},
        {"abilitys_tbabilitys", "[{\"id\": \"not a number\"}]", "abilitys_tbabilitys"},
    };
    for (const auto& c : cases) {
        // Fresh folders for each case, so that one spoiled table cannot affect the next; the real
        // data folder is only read.
        test_support::TempDir saves;
        test_support::TempDir data;
        const std::filesystem::path res = ASCEND_RES_DIR;
        std::filesystem::copy(res / "DataBase", data / "DataBase", std::filesystem::copy_options::recursive);
        // A recursive copy creates the target folder but not its missing parents, so Assets has to
        // exist first.
        std::filesystem::create_directories(data / "Assets");
        std::filesystem::copy(res / "Assets" / "Resources", data / "Assets" / "Resources",
                              std::filesystem::copy_options::recursive);
        const auto file = data / "DataBase" / "output" / (std::string(c.file) + ".json");
        // Only a null pointer removes the file; any other content replaces it whole.
        if (c.content) {
            test_support::write_bytes(file, c.content);
        } else {
            std::filesystem::remove(file);
        }
        const GameRun run = run_game("--headless --frames 1 --data-dir " + data.path().string() + " --save-dir " +
                                     saves.path().string());
        EXPECT_EQ(run.status, 1) << c.file;
        EXPECT_NE(run.output.find(c.fault), std::string::npos) << run.output;
        // AddressSanitizer ends a process with status 1 by default, the same as an orderly stop,
        // so in a sanitizer build the status alone would not tell a memory error from a refusal.
        EXPECT_EQ(run.output.find("AddressSanitizer"), std::string::npos) << run.output;
    }
}

// Content the table reader accepts but the game cannot run on: the start stops before any screen, names the
// file and writes no slot.
TEST(App, BadContentStopsTheStartNamingTheFileAndWritesNoSlot) {
    namespace fs = std::filesystem;
    using Json = nlohmann::ordered_json;
    // Reads a table, lets the callback change it and writes it back whole. The ordered JSON type
    // keeps the keys in their original order, so the content differs only by the change. Invalid
    // JSON makes the parse throw, which fails the test.
    const auto edit_table = [](const fs::path& file, const std::function<void(Json&)>& change) {
        Json rows = Json::parse(test_support::read_bytes(file));
        change(rows);
        test_support::write_bytes(file, rows.dump());
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;  // given the data folder
        const char* named;                           // in the message
    };
    // The first two cases keep the tables valid JSON and break the links or uniqueness of ids; the
    // other three remove, cut short or change the type of a scene file.
    const Case cases[] = {
        {"dangling id",
         [&](const fs::path& d) {
             // The case relies on no buff having the id 99999.
             edit_table(d / "DataBase/output/affixs_tbaffix.json", [](Json& r) { r[0]["target_buff_id"] = 99999; });
         },
         "affixs_tbaffix"},
        {"duplicate id",
         [&](const fs::path& d) {
             // Appends a copy of the first row: each of the two is valid alone, and only their
             // shared id is wrong.
             edit_table(d / "DataBase/output/maps_tbmaps.json", [](Json& r) { r.push_back(r[0]); });
         },
         "maps_tbmaps"},
        {"missing main menu", [](const fs::path& d) { fs::remove(d / "Scene/UI/MainMenu.json"); },
         "Scene/UI/MainMenu.json"},
        {"broken HUD", [](const fs::path& d) { test_support::write_bytes(d / "Scene/UI/Hud.json", "{\"name\": "); },
         "Scene/UI/Hud.json"},
        {"HUD not an object", [](const fs::path& d) { test_support::write_bytes(d / "Scene/UI/Hud.json", "[]"); },
         "Scene/UI/Hud.json"},
    };
    for (const auto& c : cases) {
        test_support::TempDir saves;
        test_support::TempDir data;
        const fs::path res = ASCEND_RES_DIR;
        for (const char* folder : {"DataBase", "Scene", "Assets/Resources"}) {
            // For Assets/Resources this makes Assets, which the copy would not; for the other two
            // the parent is the temporary folder itself.
            fs::create_directories((data / folder).parent_path());
            fs::copy(res / folder, data / folder, fs::copy_options::recursive);
        }
        // Must come after the copying, which would otherwise meet or restore the spoiled files.
        c.spoil(data.path());
        // A new game would write its slot at once; the start must stop before that.
        const GameRun run = run_game("--headless --frames 1 --new-game 测试 --slot 1 --data-dir " +
                                     data.path().string() + " --save-dir " + saves.path().string());
        EXPECT_EQ(run.status, 1) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << c.what << "\n" << run.output;
        EXPECT_EQ(run.output.find("AddressSanitizer"), std::string::npos) << run.output;
        // Compares the whole set of files, so a journal or backup left beside a slot fails the
        // test as well as the slot itself.
        EXPECT_EQ(saves.files(), std::set<std::string>{"ascend.log"}) << c.what;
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
        // SHOT stands for a path known only at run time. Only its first occurrence is replaced;
        // scripts without it run as written.
        if (const auto at = text.find("SHOT"); at != std::string::npos) text.replace(at, 4, shot);
        test_support::write_bytes(dir / "play.txt", text);
        const GameRun run =
            run_game("--headless --script " + (dir / "play.txt").string() + " --save-dir " + (dir / "saves").string());
        EXPECT_EQ(run.status, c.status) << c.script << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
        // Only the script that succeeds takes a screenshot, and file_size throws when the file
        // does not exist.
        if (c.status == 0) {
            EXPECT_GT(std::filesystem::file_size(shot), 1000u);
        }
    }
}

TEST(App, HeadlessGalleryScreenshotsAreNotBlank) {
    test_support::TempDir dir;
    const std::string items = (dir / "items.png").string();
    // The page is checked to be visible before the screenshot, so a click that did not switch tabs
    // fails the script instead of giving a picture of another page.
    test_support::write_bytes(dir / "gallery.txt",
                              "step 2\nclick ItemsTab\nstep 2\nexpect_visible ItemsPage\n"
                              "screenshot " +
                                  items + "\nquit\n");
    const GameRun run = run_game("--gallery --headless --script " + (dir / "gallery.txt").string() + " --save-dir " +
                                 (dir / "saves").string());
    // Fatal, because after a failed script the picture may not exist and file_size below would
    // throw.
    ASSERT_EQ(run.status, 0) << run.output;
    // A page of 75 item cells compresses poorly; an empty canvas would be a few hundred bytes.
    EXPECT_GT(std::filesystem::file_size(items), 50'000u);
}

}  // namespace
