/*
 * Feeds markup to parse_rich_text and compares the complete list of runs, so text, colour,
 * alignment and the split points all count. One table fixes how tags are read; a second passes
 * names through escape_markup first and checks that parsing gives them back unchanged inside a
 * coloured section. Both parse against the same base colour, which text outside a colour tag must
 * carry.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::TextAlign;
using engine::TextRun;

const Color BASE{1, 1, 1, 1};
const Color RED{1, 0, 0, 1};
const Color GREEN{0, 1, 0, 1};

struct Case {
    const char* markup;
    std::vector<TextRun> runs;
};

class RichText : public ::testing::TestWithParam<Case> {};

TEST_P(RichText, ParsesTheSubset) {
    const Case& c = GetParam();
    EXPECT_EQ(engine::parse_rich_text(c.markup, BASE), c.runs) << c.markup;
}

// Closing an inner colour returns to the enclosing one, so c is RED again, not BASE. What [lb] and
// [rb] produce is not read again as markup: [lb]center[rb] stays one left-aligned run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichText,
    ::testing::Values(
        Case{"plain", {{"plain", BASE, TextAlign::LEFT}}},
        Case{"[color=#FF0000]红[/color]白", {{"红", RED, TextAlign::LEFT}, {"白", BASE, TextAlign::LEFT}}},
        Case{"[color=#FF0000]a[color=#00FF00]b[/color]c[/color]d",
             {{"a", RED, TextAlign::LEFT},
              {"b", GREEN, TextAlign::LEFT},
              {"c", RED, TextAlign::LEFT},
              {"d", BASE, TextAlign::LEFT}}},
        Case{"[color=#FF0000]to the end", {{"to the end", RED, TextAlign::LEFT}}},  // unclosed
        // [center] takes whole lines: it starts a new one when it falls inside a line.
        Case{"左[center]中[/center]右",
             {{"左", BASE, TextAlign::LEFT}, {"\n中", BASE, TextAlign::CENTER}, {"\n右", BASE, TextAlign::LEFT}}},
        Case{"[center]标题[/center]", {{"标题", BASE, TextAlign::CENTER}}},
        Case{"一\n二", {{"一\n二", BASE, TextAlign::LEFT}}},
        // What is no tag of ours shows as written.
        Case{"[b]x[/b]", {{"[b]x[/b]", BASE, TextAlign::LEFT}}},
        Case{"a[/color]b", {{"a[/color]b", BASE, TextAlign::LEFT}}},
        Case{"[color=red]x", {{"[color=red]x", BASE, TextAlign::LEFT}}},
        Case{"[color=#GG0000]x", {{"[color=#GG0000]x", BASE, TextAlign::LEFT}}},
        Case{"a[b", {{"a[b", BASE, TextAlign::LEFT}}},
        Case{"[[color=#FF0000]x", {{"[", BASE, TextAlign::LEFT}, {"x", RED, TextAlign::LEFT}}},
        Case{"[lb]center[rb]", {{"[center]", BASE, TextAlign::LEFT}}}, Case{"", {}}));

// A player's name can carry anything; escaped, it shows exactly as typed and changes nothing around it.
class EscapedNames : public ::testing::TestWithParam<const char*> {};

TEST_P(EscapedNames, ShowAsTypedAndInjectNothing) {
    const std::string name = GetParam();
    const std::string markup = "[color=#00FF00]" + engine::escape_markup(name) + "[/color]!";
    const auto runs = engine::parse_rich_text(markup, BASE);
    // An empty name yields no run at all, which leaves only the "!".
    ASSERT_EQ(runs.size(), name.empty() ? 1u : 2u) << markup;
    if (!name.empty()) {
        EXPECT_EQ(runs[0], (TextRun{name, GREEN, TextAlign::LEFT}));
    }
    // A name of [/color] that took effect would end the green early, and the real closing tag
    // would then show as text here.
    EXPECT_EQ(runs.back(), (TextRun{"!", BASE, TextAlign::LEFT}));
}

INSTANTIATE_TEST_SUITE_P(Names, EscapedNames,
                         ::testing::Values("", "普通名字", "[color=#FF0000]红名", "[/color]", "[center]大侠[/center]",
                                           "[lb]", "a]b[c", "[[[", "]]]", "[rb][lb]"));

}  // namespace
