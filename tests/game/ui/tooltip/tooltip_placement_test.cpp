/*
 * Checks tooltip_origin, which turns a pointer, a panel size and an area into the panel's top left
 * corner. Each axis is settled on its own: the panel starts at pointer + 50, or ends there if it
 * would run past the area, and is then held inside it. The first test uses the whole canvas, the
 * second the shorter area kept for the pages.
 */
#include "game/ui/tooltip/tooltip_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PlacementCase {
    const char* name;
    engine::Vec2 pointer, size, expected;
};

TEST(TooltipPlacementTest, OpensBesideThePointerAndFlipsAtTheEdges) {
    const engine::Vec2 canvas{1080, 1920};
    // 430 + 50 + 600 is exactly 1080 and stays. With 431 the flip gives 431 + 50 - 600 = -119,
    // which is held at 0.
    const std::vector<PlacementCase> cases{
        {"room on both sides", {100, 200}, {600, 700}, {150, 250}},
        {"right edge exactly reached stays", {430, 200}, {600, 700}, {480, 250}},
        {"one pixel past the right edge flips left", {431, 200}, {600, 700}, {0, 250}},
        {"near the right edge", {1000, 200}, {600, 700}, {450, 250}},
        {"near the bottom", {100, 1500}, {600, 700}, {150, 850}},
        {"bottom right corner", {1000, 1800}, {600, 700}, {450, 1150}},
        // Flipped up past the top: kept on the canvas.
        {"taller than the room above and below", {100, 1000}, {600, 1500}, {150, 0}},
        {"wider than the canvas", {100, 200}, {1200, 700}, {0, 250}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 at = game::tooltip_origin(c.pointer, c.size, canvas);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

// The pages' area ends where the potion strip begins: a tooltip near it or below it stays above.
TEST(TooltipPlacementTest, StaysInsideThePagesAreaAboveTheStripsAndTheBottomBar) {
    // The rows are worked out for this height: 730 + 50 + 700 just fits, while a press at 1800
    // flips to 1150, still too low, and is moved up to 1480 - 700 = 780.
    ASSERT_EQ(game::TOOLTIP_AREA.y, 1480);
    const std::vector<PlacementCase> cases{
        {"room below", {100, 600}, {600, 700}, {150, 650}},
        {"bottom edge exactly reached stays", {100, 730}, {600, 700}, {150, 780}},
        {"one pixel past the edge flips up", {100, 731}, {600, 700}, {150, 81}},
        {"near the field's bottom", {100, 1400}, {600, 700}, {150, 750}},
        {"pressed on the bottom bar", {100, 1800}, {600, 700}, {150, 780}},
        {"a pair taller than the room above", {100, 900}, {600, 1300}, {150, 0}},
        {"taller than the whole area", {100, 900}, {600, 1600}, {150, 0}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 at = game::tooltip_origin(c.pointer, c.size, game::TOOLTIP_AREA);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

}  // namespace
