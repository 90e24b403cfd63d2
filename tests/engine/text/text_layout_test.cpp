/*
 * Checks how layout_text turns styled runs into lines of positioned spans, mostly with made-up
 * metrics so that each coordinate can be worked out by hand. Where markup or plain-text handling
 * matters, style_runs prepares the runs first. The last test measures with the real fonts, so its
 * widths are compared within a tolerance.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/fonts.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::TextRun;

// Ideographs two units wide, everything else one; '★' comes from the fallback face.
class FixedMetrics : public engine::GlyphMetrics {
public:
    // '★' is U+2605, below the limit, so it is one unit wide although it comes from face 1.
    double advance(char32_t c) override { return c >= 0x2E80 ? 2 : 1; }
    int face(char32_t c) override { return c == U'★' ? 1 : 0; }
};

const Color WHITE{};
const Color RED{1, 0, 0, 1};

TEST(TextLayout, SpansSplitByFaceAndColourAndCarryTheirPlace) {
    FixedMetrics m;
    // A wrap of 0 turns wrapping off, and 10 is the line height. The face changes after "ab" at x
    // 2; face and colour both change after '★' at x 3. 中 and c share both, so they form one span
    // of 2 + 1 units.
    const auto layout = engine::layout_text({{"ab★", WHITE, TextAlign::LEFT}, {"中c", RED, TextAlign::LEFT}}, 0, 10, m);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& spans = layout.lines[0].spans;
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].text, "ab");
    EXPECT_EQ(spans[1].text, "★");
    EXPECT_EQ(spans[1].face, 1);
    EXPECT_DOUBLE_EQ(spans[1].x, 2);
    EXPECT_EQ(spans[2].text, "中c");
    EXPECT_EQ(spans[2].color, RED);
    EXPECT_DOUBLE_EQ(spans[2].x, 3);
    EXPECT_DOUBLE_EQ(spans[2].width, 3);
    EXPECT_DOUBLE_EQ(layout.width, 6);  // no wrapping: the widest line
    EXPECT_DOUBLE_EQ(layout.height, 10);
}

struct AlignCase {
    TextAlign align;
    double wrap;
    double full_line_x;   // "一二三四", 8 wide
    double short_line_x;  // "五", 2 wide
};

class TextLayoutAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextLayoutAlign, LinesSitInTheBoxByTheirAlignment) {
    FixedMetrics m;
    const AlignCase& c = GetParam();
    // "一二三四五" is 10 units: wrapped at 8 it is "一二三四" (8) and "五" (2).
    const auto layout = engine::layout_text({{"一二三四五", WHITE, c.align}}, c.wrap, 12, m);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(layout.lines[0].x, c.full_line_x);
    EXPECT_DOUBLE_EQ(layout.lines[1].x, c.short_line_x);
    EXPECT_DOUBLE_EQ(layout.lines[1].y, 12);
    // The box keeps the wrap width even when no line fills it: wrapped at 9, width is 9 while
    // content_width stays 8.
    EXPECT_DOUBLE_EQ(layout.width, c.wrap);
    EXPECT_DOUBLE_EQ(layout.content_width, 8);
    EXPECT_DOUBLE_EQ(layout.height, 24);
}

// Centring takes half of the spare room and right alignment all of it. At wrap 9 the full line has
// 1 unit to spare, giving 0.5 or 1, and the short one has 7, giving 3.5 or 7.
INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutAlign,
                         ::testing::Values(AlignCase{TextAlign::LEFT, 8, 0, 0}, AlignCase{TextAlign::CENTER, 8, 0, 3},
                                           AlignCase{TextAlign::RIGHT, 8, 0, 6},
                                           AlignCase{TextAlign::CENTER, 9, 0.5, 3.5},
                                           AlignCase{TextAlign::RIGHT, 9, 1, 7}));

TEST(TextLayout, RichCentreAppliesToItsOwnLines) {
    FixedMetrics m;
    engine::TextStyle style;
    style.rich = true;
    style.color = WHITE;
    const auto runs = engine::style_runs("左边\n[center]中[/center]\n右", style);
    const auto layout = engine::layout_text(runs, 0, 10, m);
    // The tags already stand at line boundaries, so they add no breaks of their own.
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0].align, TextAlign::LEFT);
    EXPECT_EQ(layout.lines[1].align, TextAlign::CENTER);
    EXPECT_DOUBLE_EQ(layout.lines[1].x, 1);  // a 2-wide line centred in the 4-wide box
    EXPECT_EQ(layout.lines[2].align, TextAlign::LEFT);
}

TEST(TextLayout, PlainTextKeepsBracketsAndTabsBecomeSpaces) {
    FixedMetrics m;
    engine::TextStyle style;
    const auto layout = engine::layout_text(engine::style_runs("[color=#FF0000]a\tb", style), 0, 10, m);
    ASSERT_EQ(layout.lines.size(), 1u);
    // Without style.rich the tag is ordinary text.
    EXPECT_EQ(layout.lines[0].spans[0].text, "[color=#FF0000]a b");
}

TEST(TextLayout, PixelSizesAreExactForSmallTextAndSteppedForLarge) {
    EXPECT_EQ(engine::text_pixel_size(36, 0.5), 18);
    EXPECT_EQ(engine::text_pixel_size(36, 1), 36);
    EXPECT_EQ(engine::text_pixel_size(44, 1.5), 68);  // 66 → the next step of 4
    EXPECT_EQ(engine::text_pixel_size(36, 0), 1);
}

// With the game's fonts: WenKai draws Chinese, Micro Hei fills in what WenKai lacks, sizes scale.
TEST(TextLayoutFonts, RealFontsMeasureAndFallBack) {
    engine::Fonts fonts;
    ASSERT_TRUE(fonts.ok()) << "the game's fonts are missing";
    EXPECT_EQ(fonts.face_of(engine::FontWeight::REGULAR, U'飞'), engine::Fonts::PRIMARY);
    EXPECT_EQ(fonts.face_of(engine::FontWeight::REGULAR, U'A'), engine::Fonts::PRIMARY);
    engine::TextStyle style;
    style.size = 36;
    const engine::Vec2 one = engine::measure_text(fonts, "飞升之路", style);
    EXPECT_NEAR(one.x, 4 * 36, 8);
    // The line height is 1.35 times the size, rounded: 48.6 becomes 49.
    EXPECT_DOUBLE_EQ(one.y, std::round(36 * 1.35));
    style.size = 72;
    const engine::Vec2 two = engine::measure_text(fonts, "飞升之路", style);
    EXPECT_NEAR(two.x, 2 * one.x, 4);
    style.wrap_width = 100;  // two ideographs and a bit per line
    // At size 72 a second ideograph would need about 144 units, more than 100, so each line holds
    // one: four lines of 97.
    EXPECT_DOUBLE_EQ(engine::measure_text(fonts, "飞升之路", style).y, 4 * std::round(72 * 1.35));
}

}  // namespace
