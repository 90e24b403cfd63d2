/*
 * Runs tables of placed shape pairs through shapes_overlap and find_contact. The first table asks
 * only whether two shapes meet, the second in which direction and how deep. Each row carries a
 * label that is printed when it fails.
 */
#include "engine/physics/shape_geometry.h"

#include <gtest/gtest.h>

#include <numbers>

using engine::make_capsule;
using engine::make_circle;
using engine::make_rectangle;
using engine::PlacedShape;

TEST(ShapeGeometry, OverlapsOfEveryPairOfKinds) {
    // Angles are in radians, so this is a 90 degree turn: the 100 × 2 box then reaches y = 50 and
    // meets the circle at (0, 45), while unturned it ends at y = 1.
    const double quarter = std::numbers::pi / 2;
    const struct {
        const char* label;
        PlacedShape a;
        PlacedShape b;
        bool overlap;
    } cases[] = {
        {"circles apart", make_circle({0, 0}, 10), make_circle({21, 0}, 10), false},
        {"circles touching", make_circle({0, 0}, 10), make_circle({20, 0}, 10), true},
        {"circle by a box side", make_circle({0, 0}, 10), make_rectangle({14, 0}, 0, {10, 10}), true},
        {"circle off a box corner", make_circle({0, 0}, 10), make_rectangle({13, 13}, 0, {10, 10}), false},
        {"circle inside a box", make_circle({0, 0}, 1), make_rectangle({0, 0}, 0, {100, 100}), true},
        {"box turned onto a circle", make_rectangle({0, 0}, quarter, {100, 2}), make_circle({0, 45}, 3), true},
        {"box not turned", make_rectangle({0, 0}, 0, {100, 2}), make_circle({0, 45}, 3), false},
        {"boxes crossing", make_rectangle({0, 0}, 0, {100, 2}), make_rectangle({0, 0}, quarter, {100, 2}), true},
        {"boxes apart", make_rectangle({0, 0}, 0, {10, 10}), make_rectangle({11, 0}, 0, {10, 10}), false},
        {"capsule end on a circle", make_capsule({0, 0}, 0, 5, 50), make_circle({0, 28}, 4), true},
        {"capsule side misses", make_capsule({0, 0}, 0, 5, 50), make_circle({10, 0}, 4), false},
        {"capsule lying on a box", make_capsule({0, 0}, quarter, 5, 50), make_rectangle({27, 0}, 0, {4, 4}), true},
        {"capsules crossing", make_capsule({0, 0}, 0, 5, 50), make_capsule({0, 0}, quarter, 5, 50), true},
    };
    // The box corner case needs a true distance: the nearest corner (8, 8) is 11.3 from the centre
    // of a circle of radius 10, though their bounding boxes overlap.
    for (const auto& c : cases) {
        EXPECT_EQ(engine::shapes_overlap(c.a, c.b), c.overlap) << c.label;
        // Overlap must not depend on the order of the arguments, whichever kind comes first.
        EXPECT_EQ(engine::shapes_overlap(c.b, c.a), c.overlap) << c.label << " (swapped)";
    }
}

// The normal points the way the first shape must go to get free, and depth is how far. Circles of
// radius 10 that are 15 apart give 10 + 10 - 15 = 5. For the circle deep in a box, the centre is
// 10 from the side at y = 50, and its radius adds 5, so 15.
TEST(ShapeGeometry, ContactNormalPushesTheFirstShapeOut) {
    const struct {
        const char* label;
        PlacedShape a;
        PlacedShape b;
        engine::Vec2 normal;
        double depth;
    } cases[] = {
        {"circle left of a circle", make_circle({0, 0}, 10), make_circle({15, 0}, 10), {-1, 0}, 5},
        {"circle left of a box", make_circle({0, 0}, 10), make_rectangle({14, 0}, 0, {10, 10}), {-1, 0}, 1},
        {"box right of a circle", make_rectangle({14, 0}, 0, {10, 10}), make_circle({0, 0}, 10), {1, 0}, 1},
        {"circle deep in a box", make_circle({0, 40}, 5), make_rectangle({0, 0}, 0, {100, 100}), {0, 1}, 15},
        {"box on a box", make_rectangle({0, -9}, 0, {10, 10}), make_rectangle({0, 0}, 0, {10, 10}), {0, -1}, 1},
    };
    for (const auto& c : cases) {
        auto contact = engine::find_contact(c.a, c.b);
        // Fatal, because the contact is dereferenced right below.
        ASSERT_TRUE(contact) << c.label;
        EXPECT_NEAR(contact->normal.x, c.normal.x, 1e-4) << c.label;
        EXPECT_NEAR(contact->normal.y, c.normal.y, 1e-4) << c.label;
        EXPECT_NEAR(contact->depth, c.depth, 1e-3) << c.label;
    }
}
