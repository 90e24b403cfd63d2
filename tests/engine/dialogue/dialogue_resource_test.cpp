/*
 * Feeds small scripts to parse_dialogue and checks either the sections it builds or the start of
 * the message it gives on a fault. A fault leaves the resource null and fills the error text, so
 * the success tests assert the resource first and print the error if it is missing. The last tests
 * go through load_dialogue with real files under a temporary folder, where the caller sees a
 * failure just as a null pointer.
 */
#include "engine/dialogue/dialogue_resource.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

// The title must exist in the script, because section() returns null for an unknown one. An index
// past the last line makes at() throw, which fails the test. The returned reference points into
// the resource, so the parse result has to stay alive while it is used.
const DialogueLine& line_at(const DialogueResource& r, std::string_view title, std::size_t i) {
    return r.section(title)->lines.at(i);
}

TEST(DialogueParse, ReadsTitlesSpeakersLinesResponsesTimesAndJumps) {
    const auto parsed = parse_dialogue(
        "# a comment\n"
        "~ start\n"
        "老者: 你醒了。\n"
        "老者：山下妖物横行。\n"
        "天色渐暗。\n"
        ": 注意：有埋伏\n"
        "[2.5] 风声: 呼——\n"
        "老者: 你想知道什么？\n"
        "- 这是哪里？ => where\n"
        "-   我准备好了  \n"
        "=> END\n"
        "\n"
        "~ where\n"
        "老者: 飞升之路的起点。\n"
        "=> start\n");
    ASSERT_NE(parsed.resource, nullptr) << parsed.error;
    const DialogueResource& r = *parsed.resource;
    ASSERT_EQ(r.sections().size(), 2u);
    // Six, although more rows follow the title: the two responses and the jump attach to the line
    // above them and do not count as lines.
    ASSERT_EQ(r.section("start")->lines.size(), 6u);

    EXPECT_EQ(line_at(r, "start", 0).speaker, "老者");
    EXPECT_EQ(line_at(r, "start", 0).text, "你醒了。");
    EXPECT_EQ(line_at(r, "start", 0).source_line, 3);
    EXPECT_EQ(line_at(r, "start", 1).speaker, "老者");  // full-width colon
    EXPECT_EQ(line_at(r, "start", 1).text, "山下妖物横行。");
    EXPECT_EQ(line_at(r, "start", 2).speaker, "");  // narration
    EXPECT_EQ(line_at(r, "start", 2).text, "天色渐暗。");
    EXPECT_EQ(line_at(r, "start", 3).speaker, "");  // a leading separator keeps the colon in the text
    EXPECT_EQ(line_at(r, "start", 3).text, "注意：有埋伏");
    EXPECT_EQ(line_at(r, "start", 4).wait_seconds, 2.5);
    EXPECT_EQ(line_at(r, "start", 4).speaker, "风声");
    EXPECT_FALSE(line_at(r, "start", 0).wait_seconds.has_value());

    const DialogueLine& menu = line_at(r, "start", 5);
    ASSERT_EQ(menu.responses.size(), 2u);
    EXPECT_EQ(menu.responses[0].text, "这是哪里？");
    EXPECT_EQ(menu.responses[0].next, "where");
    EXPECT_EQ(menu.responses[1].text, "我准备好了");
    // A response without an arrow keeps an empty target. The jump below the menu is stored on the
    // line itself and is not copied into the response, so whoever plays the dialogue has to fall
    // back to it.
    EXPECT_EQ(menu.responses[1].next, "");
    EXPECT_EQ(menu.next, "END");
    EXPECT_EQ(line_at(r, "where", 0).next, "start");
    EXPECT_EQ(r.section("nowhere"), nullptr);
}

TEST(DialogueParse, AcceptsAByteOrderMarkAndWindowsLineEnds) {
    // The three mark bytes must be gone before the title sign is looked for, and the carriage
    // return must not stay at the end of the title or the text.
    const auto parsed = parse_dialogue("\xEF\xBB\xBF~ start\r\n老者: 好。\r\n");
    ASSERT_NE(parsed.resource, nullptr) << parsed.error;
    EXPECT_EQ(line_at(*parsed.resource, "start", 0).text, "好。");
}

TEST(DialogueParse, AFaultIsReportedWithItsLine) {
    struct Case {
        const char* text;
        const char* error_start;
    };
    // An unknown target is reported at the row that names it, not at the spoken line it belongs
    // to: with the title on row 1 and the line on row 2, the bad jump is row 3. A title without
    // lines is reported by its name instead.
    const Case cases[] = {
        {"老者: 你好\n", "第 1 行"},                             // a line before any title
        {"~ start\n~ start\n老者: 你好\n", "第 2 行"},           // title twice
        {"~ my title\n老者: 你好\n", "第 1 行"},                 // space in a title
        {"~ END\n老者: 你好\n", "第 1 行"},                      // END is no title
        {"~\n", "第 1 行"},                                      // empty title
        {"~ start\n老者:\n", "第 2 行"},                         // no text
        {"~ start\n- 回应\n", "第 2 行"},                        // a response without a line
        {"~ start\n=> END\n", "第 2 行"},                        // a jump without a line
        {"~ start\n老者: 你好\n=> END\n=> start\n", "第 4 行"},  // two jumps for one line
        {"~ start\n老者: 你好\n=> END\n- 回应\n", "第 4 行"},    // a response after the jump
        {"~ start\n老者: 你好\n- \n", "第 3 行"},                // empty response
        {"~ start\n老者: 你好\n- 回应 =>\n", "第 3 行"},         // arrow without a target
        {"~ start\n老者: 你好\n=> nowhere\n", "第 3 行"},        // unknown target
        {"~ start\n老者: 你好\n- 去 => nowhere\n", "第 3 行"},   // unknown response target
        {"~ start\n[2 老者: 你好\n", "第 2 行"},                 // unclosed time
        {"~ start\n[abc] 老者: 你好\n", "第 2 行"},              // not a number
        {"~ start\n[0] 老者: 你好\n", "第 2 行"},                // not positive
        {"~ start\n[-1] 老者: 你好\n", "第 2 行"},
        {"~ start\n[1] 老者: 你好\n- 回应\n", "第 3 行"},  // a timed line cannot wait for a choice
        {"~ start\n老者: 你好\n~ empty\n", "标题 empty"},  // a title without lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parse_dialogue(c.text);
        EXPECT_EQ(parsed.resource, nullptr);
        EXPECT_TRUE(parsed.error.starts_with(c.error_start)) << parsed.error;
    }
}

class DialogueLoadTest : public ::testing::Test {
protected:
    // These tests cause load failures on purpose. The quiet setting is not tied to the fixture
    // object, so the destructor has to switch it back for the tests that follow.
    DialogueLoadTest() { set_log_quiet(true); }
    ~DialogueLoadTest() override { set_log_quiet(false); }
    test_support::TempDir dir;
};

TEST_F(DialogueLoadTest, ReadsTheFileOfALogicalPath) {
    std::filesystem::create_directories(dir.path() / "Assets/Dialogues");
    test_support::write_bytes(dir.path() / "Assets/Dialogues/Test.dialogue", "~ start\n老者: 你好\n");
    test_support::write_bytes(dir.path() / "Assets/Dialogues/Bad.dialogue", "老者: 你好\n");
    // The logical path carries no extension; the loader finds Test.dialogue for it below the given
    // root.
    const auto resource = load_dialogue(dir.path(), "Assets/Dialogues/Test");
    ASSERT_NE(resource, nullptr);
    EXPECT_NE(resource->section("start"), nullptr);

    // A script with a fault and a missing file look the same to the caller.
    EXPECT_EQ(load_dialogue(dir.path(), "Assets/Dialogues/Bad"), nullptr);
    EXPECT_EQ(load_dialogue(dir.path(), "Assets/Dialogues/Missing"), nullptr);
}

TEST_F(DialogueLoadTest, RefusesPathsOutsideTheDataFolder) {
    std::filesystem::create_directories(dir.path() / "data");
    // A valid script one level above the data folder: the first path below names a file that
    // exists and parses, so null there can only mean that the path itself was refused.
    test_support::write_bytes(dir.path() / "Outside.dialogue", "~ start\n老者: 你好\n");
    for (const char* path : {"../Outside", "/tmp/Outside", "Assets/../../Outside", ""})
        EXPECT_EQ(load_dialogue(dir.path() / "data", path), nullptr) << path;
}

}  // namespace
