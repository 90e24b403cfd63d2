/*
 * Checks when a kept drawing of static pieces can be reused. common_slide compares the run as it
 * was with the run as it is now and returns their shared shift, or nothing when they differ in any
 * other way.
 */
#include "engine/render/static_drawing.h"

#include <gtest/gtest.h>

#include <vector>

using engine::StaticPiece;
using engine::Transform2D;

namespace {

// Only the addresses matter; the values are never read.
int ground, path;  // identities of two pieces

std::vector<StaticPiece> run(engine::Vec2 a, engine::Vec2 b, double zoom = 0.25) {
    return {{&ground, 1, Transform2D::make(a, 0, {zoom, zoom}), {}},
            {&path, 1, Transform2D::make(b, 0, {zoom, zoom}), {}}};
}

}  // namespace

TEST(StaticDrawing, ARunThatOnlySlidIsShownShiftedAndAnyOtherChangeRedrawsIt) {
    // The reference run for each case. The camera case moves both pieces by (-9.5, 30), so a slide
    // exists; in the case after it the x shifts are -10 and 0, so none does.
    const std::vector<StaticPiece> then = run({100, 200}, {150, 200});
    struct Case {
        const char* what;
        std::vector<StaticPiece> now;
        std::optional<engine::Vec2> slide;
    };
    std::vector<Case> cases = {
        {"unchanged", then, engine::Vec2{0, 0}},
        {"the camera moved", run({90.5, 230}, {140.5, 230}), engine::Vec2{-9.5, 30}},
        {"one piece moved against the other", run({90, 230}, {150, 230}), std::nullopt},
        {"zoomed", run({100, 200}, {150, 200}, 0.3), std::nullopt},
        {"a piece fewer", {then[0]}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    Case version{"a piece drew something else", then, std::nullopt};
    version.now[1].version = 2;
    cases.push_back(version);
    Case tint{"a piece was tinted", then, std::nullopt};
    tint.now[0].modulate = {1, 1, 1, 0.5};
    cases.push_back(tint);
    Case turned{"the view turned", then, std::nullopt};
    // Multiplying from the left turns the whole view about the origin, and even 0.01 radians must
    // rule out a slide.
    for (StaticPiece& p : turned.now) p.transform = Transform2D::make({0, 0}, 0.01, {1, 1}) * p.transform;
    cases.push_back(turned);
    Case order{"the pieces changed places", {then[1], then[0]}, std::nullopt};
    cases.push_back(order);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<engine::Vec2> slide = engine::common_slide(then, c.now);
        // Fatal, so that below a slide is only compared with an expected one that exists.
        ASSERT_EQ(slide.has_value(), c.slide.has_value());
        if (slide) {
            EXPECT_NEAR(slide->x, c.slide->x, 1e-9);
            EXPECT_NEAR(slide->y, c.slide->y, 1e-9);
        }
    }
}
