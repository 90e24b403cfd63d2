// ascend --export-slot and --import-slot on the real binary: a played slot moves to another slot row for row, and a
// refused line or an occupied slot leaves the save folder as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/save/slot_database.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_bytes;
using test_support::run_game;
using test_support::TempDir;
using test_support::write_bytes;

// Tests only copy or read this file, so each one starts from the same rows and the source tree
// stays unchanged.
const fs::path PLAYED_SLOT = fs::path(ASCEND_SOURCE_DIR) / "tests/fixtures/slots/slot_of_a_two_minute_game.db";

// Each test gets its own save folder holding slot 1 alone. The line file lives in a second folder,
// so writing it is never mistaken for a change to the saves.
class SlotTransferPlay : public ::testing::Test {
protected:
    // Both folders exist by now, since members are built before the constructor's body runs.
    // copy_file throws if the fixture is missing, so the test fails before its own steps start.
    SlotTransferPlay() { fs::copy_file(PLAYED_SLOT, saves / "slot1.db"); }

    test_support::GameRun ascend(const std::string& args) {
        return run_game("--save-dir " + saves.path().string() + " " + args);
    }
    std::string line_file() const { return (files / "slot.txt").string(); }

    TempDir saves;
    TempDir files;
};

TEST_F(SlotTransferPlay, ASlotExportedToAFileImportsIntoAnEmptySlotAsTheSameSlot) {
    const auto exported = ascend("--export-slot 1 " + line_file());
    ASSERT_EQ(exported.status, 0) << exported.output;
    EXPECT_TRUE(read_bytes(line_file()).starts_with("ASCEND-SLOT.1."));
    const auto imported = ascend("--import-slot 2 " + line_file());
    ASSERT_EQ(imported.status, 0) << imported.output;
    EXPECT_NE(imported.output.find("存档已导入"), std::string::npos) << imported.output;
    // The rows are compared with the fixture rather than with slot 1, so a row altered by the
    // export itself would show up too.
    const engine::SlotRead original = engine::read_slot(PLAYED_SLOT);
    const engine::SlotRead copy = engine::read_slot(saves / "slot2.db");
    ASSERT_EQ(copy.status, engine::SlotStatus::OK);
    EXPECT_EQ(copy.entries, original.entries);
}

TEST_F(SlotTransferPlay, ARefusedTransferSaysWhyAndWritesNothing) {
    ASSERT_EQ(ascend("--export-slot 1 " + line_file()).status, 0);
    // The good line is kept in memory because the loop below overwrites the file with each case's
    // text.
    const std::string line = read_bytes(line_file());
    const std::string slot1 = read_bytes(saves / "slot1.db");
    struct Case {
        const char* what;
        std::string file_text;  // written to the line file first; empty keeps the good line
        std::string args;
        const char* words;
    };
    // The newer line swaps only the 14 characters of "ASCEND-SLOT.1." for a prefix with version 2.
    // What follows stays intact, so the version alone must cause that refusal.
    const Case cases[] = {
        {"into an occupied slot", "", "--import-slot 1 ", "已有存档"},
        {"a foreign file", "just some notes\n", "--import-slot 3 ", "不是飞升之路的存档文本"},
        {"a cut line", line.substr(0, line.size() / 2), "--import-slot 3 ", "不完整"},
        {"a newer line", "ASCEND-SLOT.2." + line.substr(14), "--import-slot 3 ", "更新的版本"},
        {"an empty slot exported", "", "--export-slot 3 ", "没有存档"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written again in each round, since the round before may have left a damaged text behind.
        write_bytes(line_file(), c.file_text.empty() ? line : c.file_text);
        const auto run = ascend(c.args + line_file());
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.words), std::string::npos) << run.output;
        // Whole files are compared here, not rows, so even a rewrite with equal rows would fail if
        // it changed a byte.
        EXPECT_EQ(read_bytes(saves / "slot1.db"), slot1);
        EXPECT_FALSE(fs::exists(saves / "slot2.db"));
        EXPECT_FALSE(fs::exists(saves / "slot3.db"));
    }
    const auto missing = ascend("--import-slot 2 " + (files / "no-such-file.txt").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("无法读取"), std::string::npos) << missing.output;
}

}  // namespace
