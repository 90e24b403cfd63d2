// ascend --issue-code: the code printed is the one the game's alphabet decodes back to the payload.
#include "app/issue_code.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/gift_codes/gift_code.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

// Checks issuing at two levels: through the binary, for exit status and printed text, and through
// app::issue_code, where the two streams can be looked at apart. An accepted payload must survive
// the way to a code and back with the alphabet of the same data folder; a refused one gives status
// 2, a broken alphabet 1. The code is taken from the last line of output, after trailing newlines
// are stripped, so "a\nb\n" yields "b".
std::string last_line(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const auto start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

TEST(IssueCode, TheBinaryPrintsACodeTheGameDecodesToThePayload) {
    std::string error;
    const auto alphabet = game::GiftCodeAlphabet::load(ASCEND_RES_DIR, error);
    ASSERT_TRUE(alphabet) << error;
    for (const std::string payload : {"[11][100]", "春节礼包[12][50]"}) {
        test_support::TempDir dir;
        // Standard error goes to its own file, so a message there cannot be mistaken for the code
        // on the last line.
        const auto errors = (dir / "errors.txt").string();
        const auto run = test_support::run_game("--issue-code '" + payload + "'", errors);
        ASSERT_EQ(run.status, 0) << run.output << test_support::read_bytes(errors);
        EXPECT_EQ(game::decode_str(last_line(run.output), *alphabet), payload) << run.output;
    }
}

TEST(IssueCode, PayloadsTheGameWouldNotGrantAreRefusedWithStatusTwo) {
    struct Case {
        const char* payload;
        const char* why;  // a word of the message
    };
    // The byte escapes spell characters by their UTF-8 form: F0 9F 98 80 is U+1F600 and EB 99 80
    // is U+B640, while FF cannot occur in UTF-8 at all, so its message names the encoding instead
    // of a character.
    const Case cases[] = {
        {"没有括号", "[奖励类型][数量]"},  {"[11][1a0]", "[奖励类型][数量]"},
        {"[99][1]", "奖励类型 99"},        {"[11][1]\xF0\x9F\x98\x80", "U+1F600"},
        {"[11][1]\xEB\x99\x80", "U+B640"}, {"[11][1]\xFF", "UTF-8"},
        {"[0][100]", "奖励类型 0"},        {"[11][0]", "数量为 0"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::issue_code(c.payload, ASCEND_RES_DIR, out, err), 2) << c.payload;
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find(c.why), std::string::npos) << err.str();
    }
    const auto run = test_support::run_game("--issue-code 没有括号");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--issue-code"), std::string::npos) << run.output;
}

TEST(IssueCode, ABrokenAlphabetSettingStopsWithStatusOne) {
    test_support::TempDir data;
    std::filesystem::create_directories(data / "Assets/Resources");
    test_support::write_bytes(data / "Assets/Resources/GiftCodes.json", "{\"alphabet\": \"ABC\"}");
    const auto run = test_support::run_game("--issue-code '[11][100]' --data-dir " + data.path().string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("GiftCodes.json"), std::string::npos) << run.output;
}

}  // namespace
