// --new-game NAME: the name passes the creation screen's rules before anything is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/ui/front/name_validator.h"
#include "support/run_game.h"
#include "support/scripted_play.h"
#include "support/temp_dir.h"

namespace {

using Fault = game::name_validator::Fault;

// Any bytes as one shell word: the shell's printf writes them from octal escapes.
std::string shell_word(const std::string& bytes) {
    // Each byte becomes a backslash and exactly three octal digits, so quotes, newlines and
    // invalid UTF-8 reach the game unchanged. 小 (bytes E5 B0 8F) becomes \345\260\217.
    std::string escaped;
    for (const char c : bytes) {
        char octal[8];
        // The cast matters for bytes from 0x80 up: where char is signed they would widen to
        // negative ints, and %o would print far more than three digits.
        std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
        escaped += octal;
    }
    // The outer double quotes keep leading blanks and inner newlines within one argument. Command
    // substitution drops newlines at the very end, so a name ending in one could not be tested
    // this way.
    return "\"$(printf '" + escaped + "')\"";
}

TEST(NewGameName, ABrokenNameIsRefusedWithTheScreensMessageAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::string name;
        Fault fault;
    };
    // Where two rules could apply, the row fixes which one is reported: without its zero-width
    // space 管理员 would be a blocked word, yet CONTROL is expected.
    const Case cases[] = {
        {"too long", "云中一剑客行者啊", Fault::TOO_LONG},
        {"blanks only", " \u3000 ", Fault::EMPTY},
        {"blocked word", "管理员小明", Fault::BLOCKED},
        {"newline inside", "小\n明", Fault::CONTROL},
        {"right-to-left override", "abc\u202Edef", Fault::CONTROL},
        {"zero-width space", "管\u200B理员", Fault::CONTROL},
        {"emoji", "剑客\U0001F600", Fault::EMOJI},
        {"invalid UTF-8", "小\xFF", Fault::INVALID_UTF8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempDir dir;
        // A path inside the temporary directory that does not exist yet, so finding it after the
        // run would mean the game created it.
        const auto saves = dir / "saves";
        const auto run = test_support::run_game("--new-game " + shell_word(c.name) +
                                                " --slot 1 --sim-seconds 1 --save-dir " + saves.string());
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(game::name_validator::message_of(c.fault).text), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(saves)) << "not even the log";
    }
}

// The name has two plain blanks in front and an ideographic space (U+3000) behind, so trimming has
// to cover both kinds.
TEST(NewGameName, TheNameIsStoredWithoutTheSpacesAroundIt) {
    test_support::TempDir saves;
    const auto run = test_support::run_game("--new-game " + shell_word("  小明\u3000") +
                                            " --slot 1 --sim-seconds 1 --seed 3 --save-dir " + saves.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(test_support::SavedSlots(saves).get("player_name").to_text(), "小明");
}

}  // namespace
