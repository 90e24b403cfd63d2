/*
 * Checks the command line parser inside the test process, without starting the game. Argument
 * lists go through the parser row by row from two tables: valid rows compare the complete set of
 * options, error rows look for a telling part of the message. The parser reports failure in its
 * result, so a bad row does not stop the rows after it. The help and version texts are checked as
 * plain strings.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::Options;
using app::parse_command_line;

namespace {

// The expected options are compared as a whole: a field the row does not name must keep its
// default, so each row also shows that its arguments set nothing else.
struct ValidCase {
    std::vector<std::string> args;
    Options expected;
};

// Only part of the message is fixed, which leaves the rest of the wording free to change.
struct ErrorCase {
    std::vector<std::string> args;
    std::string error_part;  // the error must contain this
};

// Labels a failing row. Arguments are not quoted, so an empty one shows only as an extra space.
std::string joined(const std::vector<std::string>& args) {
    std::string out;
    for (const auto& a : args) out += a + " ";
    return out;
}

}  // namespace

TEST(CommandLine, ValidArguments) {
    // Values may follow as the next argument or after an equals sign, and only the first equals
    // sign splits: --new-game=a=b gives the name a=b. A value may begin with a single dash, as in
    // -dash-name or the offset -86400, one day back in seconds. The seed 18446744073709551615 is
    // the largest 64-bit unsigned number.
    const std::vector<ValidCase> cases = {
        {{}, {}},
        {{"-h"}, {.help = true}},
        {{"--help"}, {.help = true}},
        {{"--version"}, {.version = true}},
        {{"--headless", "--frames", "0"}, {.headless = true, .frames = 0}},
        {{"--headless", "--frames=120"}, {.headless = true, .frames = 120}},
        {{"--seed", "0"}, {.seed = 0}},
        {{"--seed=18446744073709551615"}, {.seed = 18446744073709551615ull}},
        {{"--save-dir", "/tmp/s", "--data-dir=/opt/d"}, {.save_dir = "/tmp/s", .data_dir = "/opt/d"}},
        {{"--script", "play/smoke.txt", "--headless"}, {.headless = true, .script = "play/smoke.txt"}},
        {{"--new-game", "李白", "--slot", "1"}, {.new_game = "李白", .slot = 1}},
        {{"--continue", "--slot=3"}, {.continue_game = true, .slot = 3}},
        {{"--continue", "--slot=1", "--clock-offset", "-86400"},
         {.continue_game = true, .slot = 1, .clock_offset = -86400}},
        // A simulation plays without a window even when --headless is not given.
        {{"--continue", "--slot", "2", "--sim-seconds", "600"},
         {.headless = true, .continue_game = true, .slot = 2, .sim_seconds = 600.0}},
        {{"--new-game=a=b", "--slot", "1", "--sim-seconds=0.5", "--seed", "7"},
         {.headless = true, .seed = 7, .new_game = "a=b", .slot = 1, .sim_seconds = 0.5}},
        {{"--new-game", "甲", "--slot", "1", "--sim-seconds", "60", "--report", "docs/pace"},
         {.headless = true, .new_game = "甲", .slot = 1, .sim_seconds = 60.0, .report = "docs/pace"}},
        {{"--new-game", "-dash-name", "--slot", "1"}, {.new_game = "-dash-name", .slot = 1}},
        {{"--gallery"}, {.gallery = true}},
        {{"--continue", "--slot", "1", "--dev"}, {.continue_game = true, .slot = 1, .dev = true}},
        {{"--issue-code", "{\"coins\":100}"}, {.issue_code = "{\"coins\":100}"}},
        {{"--export-slot", "1", "slot.txt"}, {.export_slot = app::SlotFile{1, "slot.txt"}}},
        {{"--import-slot=3", "-dash.txt", "--save-dir", "d"},
         {.save_dir = "d", .import_slot = app::SlotFile{3, "-dash.txt"}}},
        // Help only prints, so a half-formed mode beside it is no error.
        {{"--help", "--slot", "2"}, {.help = true, .slot = 2}},
    };
    for (const auto& c : cases) {
        const auto result = parse_command_line(c.args);
        EXPECT_TRUE(result.ok()) << joined(c.args) << "-> " << result.error;
        // Compared even when parsing failed, so the output then shows both the error and the
        // options reached.
        EXPECT_EQ(result.options, c.expected) << joined(c.args);
    }
}

TEST(CommandLine, Errors) {
    // Covers unknown options, malformed or out-of-range values, repeats and combinations that do
    // not fit. Slots 0 and 4 lie just outside the range 1 to 3, and the seed ending in 616 is one
    // past the 64-bit limit. The slot range rows also pass --continue, so that a missing mode is
    // not a second fault. The short and long forms of help count as one option, hence a repeat. A
    // following option such as --headless is not taken as a value, so --seed before it lacks one.
    const std::vector<ErrorCase> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--bogus=1"}, "--bogus"},
        {{"-x"}, "-x"},
        {{"--"}, "--"},
        {{"play.txt"}, "play.txt"},
        {{"--headless", "extra"}, "extra"},
        {{"-"}, "\"-\""},
        {{"--seed"}, "--seed"},
        {{"--seed", "--headless"}, "缺少值"},
        {{"--seed", "abc"}, "abc"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "+1"}, "--seed"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "超出范围"},
        {{"--seed="}, "--seed"},
        {{"--frames", "-1"}, "不能为负数"},
        {{"--frames", "ten"}, "--frames"},
        {{"--clock-offset", "1.5"}, "--clock-offset"},
        {{"--slot", "0", "--continue"}, "超出范围"},
        {{"--slot", "4", "--continue"}, "超出范围"},
        {{"--sim-seconds", "-1", "--continue", "--slot", "1"}, "不能为负数"},
        {{"--sim-seconds", "inf", "--continue", "--slot", "1"}, "--sim-seconds"},
        {{"--sim-seconds", "nan", "--continue", "--slot", "1"}, "--sim-seconds"},
        {{"--headless=yes"}, "不接受值"},
        {{"--save-dir", ""}, "不能为空"},
        {{"--new-game="}, "不能为空"},
        {{"--seed", "1", "--seed", "2"}, "重复"},
        {{"-h", "--help"}, "重复"},
        {{"--new-game", "a", "--continue", "--slot", "1"}, "--continue"},
        {{"--new-game", "a"}, "--slot"},
        {{"--continue"}, "--slot"},
        {{"--slot", "1"}, "--slot"},
        {{"--sim-seconds", "10"}, "--sim-seconds"},
        {{"--continue", "--slot", "1", "--sim-seconds", "10", "--frames", "5"}, "--frames"},
        {{"--continue", "--slot", "1", "--report", "r"}, "--report 需要 --sim-seconds"},
        {{"--continue", "--slot", "1", "--sim-seconds", "10", "--report="}, "不能为空"},
        {{"--gallery", "--continue", "--slot", "1"}, "--gallery"},
        {{"--issue-code", "x", "--gallery"}, "--issue-code"},
        {{"--issue-code", "x", "--script", "a.txt"}, "--issue-code"},
        {{"--export-slot", "1"}, "缺少值 N FILE"},
        {{"--export-slot", "1", "--headless"}, "缺少值 N FILE"},
        {{"--import-slot", "4", "f"}, "超出范围"},
        {{"--import-slot", "one", "f"}, "--import-slot"},
        {{"--export-slot", "1", ""}, "文件名不能为空"},
        {{"--export-slot", "1", "a", "--import-slot", "2", "b"}, "不能同时使用"},
        {{"--export-slot", "1", "a", "--continue", "--slot", "1"}, "--export-slot"},
        {{"--import-slot", "1", "a", "--issue-code", "x"}, "--import-slot"},
    };
    for (const auto& c : cases) {
        const auto result = parse_command_line(c.args);
        EXPECT_FALSE(result.ok()) << joined(c.args);
        // Failing is not enough: the text must match too, or a row could pass because of some
        // other fault in its arguments.
        EXPECT_NE(result.error.find(c.error_part), std::string::npos)
            << joined(c.args) << "-> " << result.error << " (expected to contain " << c.error_part << ")";
    }
}

TEST(CommandLine, HelpListsEveryOptionOnItsOwnLine) {
    const std::string help = app::help_text();
    for (const char* option :
         {"-h, --help", "--version", "--headless", "--seed N", "--save-dir DIR", "--data-dir DIR", "--frames N",
          "--script FILE", "--new-game NAME", "--continue", "--slot N", "--sim-seconds S", "--report FILE", "--gallery",
          "--dev", "--issue-code PAYLOAD", "--export-slot N FILE", "--import-slot N FILE", "--clock-offset S"}) {
        // The line break and two spaces before the option mean that a mention inside another
        // option's description does not count. The space after it keeps a longer name from
        // matching: "--slot N" is not found in "--slot NUMBER".
        EXPECT_NE(help.find("\n  " + std::string(option) + " "), std::string::npos) << option;
    }
}

TEST(CommandLine, VersionNamesTheGameAndBuild) {
    // The version is a string literal set at build time, and std::string lets it be joined to the
    // name at run time.
    EXPECT_EQ(app::version_text(), std::string("飞升之路 (ascend) ") + ASCEND_VERSION);
    // An empty version could still satisfy the comparison above, since both sides would lack it,
    // so it is ruled out separately.
    EXPECT_STRNE(ASCEND_VERSION, "");
}
