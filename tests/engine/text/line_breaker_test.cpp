#include "engine/text/line_breaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/utf8.h"

namespace {

// Every character one unit wide, so widths read as character counts.
std::vector<std::string> lines_of(std::string_view text, double width) {
    const std::u32string t = engine::utf8_decode(text);
    std::vector<std::string> out;
    for (const auto& line : engine::break_lines(t, width, [](char32_t) { return 1.0; }))
        out.push_back(engine::utf8_encode(std::u32string_view(t).substr(line.begin, line.end - line.begin)));
    return out;
}

struct Case {
    const char* text;
    double width;
    std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreaking, BreaksWhereChineseAndLatinAllow) {
    const Case& c = GetParam();
    EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    ::testing::Values(Case{"一二三四五", 4, {"一二三四", "五"}},  // between any two ideographs
                      Case{"一二三，四", 3, {"一二", "三，四"}},  // a comma never starts a line
                      Case{"一二三。。", 3, {"一二", "三。。"}},
                      Case{"一二「三", 3, {"一二", "「三"}},                // an opening quote never ends one
                      Case{"hello world foo", 11, {"hello world", "foo"}},  // Latin words stay whole
                      Case{"ab  cd", 3, {"ab", "cd"}},                      // spaces vanish at the break
                      Case{"abcdefgh", 3, {"abc", "def", "gh"}},            // a word wider than the line is cut
                      Case{"攻击力abc", 4, {"攻击力", "abc"}},              // between ideograph and Latin
                      Case{"共12.3万金币", 5, {"共", "12.3万", "金币"}},    // a number keeps its unit
                      Case{"a\n\nb", 0, {"a", "", "b"}},                    // newlines always break, empty lines stay
                      Case{"一二三四五六", 0, {"一二三四五六"}},            // no width: newlines only
                      Case{"", 5, {""}}));

TEST(LineBreaking, WidthsLeaveTrailingSpacesOut) {
    const std::u32string t = U"ab cd";
    const auto lines = engine::break_lines(t, 3, [](char32_t c) { return c == U' ' ? 0.5 : 1.0; });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (engine::LineRange{0, 2, 2}));
    EXPECT_EQ(lines[1], (engine::LineRange{3, 5, 2}));
}

}  // namespace
