/*
 * Checks Node2D placement, z order, visibility and tint, along with colour parsing, against
 * results worked out by hand. Nodes are linked through add_child, which takes ownership and
 * returns a raw pointer that the tests keep using. Only the visibility test needs a SceneTree;
 * elsewhere a bare parent node is enough. Transform results are compared within a small tolerance,
 * colours exactly.
 */
#include "engine/scene/node2d.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/scene/scene_tree.h"
#include "scene_test_util.h"

using engine::Color;
using engine::Node;
using engine::Node2D;
using engine::Transform2D;
using engine::Vec2;

namespace {

constexpr double HALF_PI = std::numbers::pi / 2;

// Sine and cosine of a rounded pi leave tiny errors, so exact comparison would fail.
void expect_near(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

}  // namespace

TEST(SceneNode2D, GlobalTransformComposesWithParents) {
    Node2D parent("P");
    parent.set_position({100, 0});
    parent.set_rotation(HALF_PI);  // +x turns to +y (down)
    parent.set_scale({2, 2});
    auto* plain = parent.add_child(std::make_unique<Node>("Plain"));  // skipped in the chain
    auto* child = plain->add_child(std::make_unique<Node2D>("C"));
    child->set_position({10, 0});
    child->set_rotation(HALF_PI);

    // (10, 0) doubles to (20, 0), turns to (0, 20), then moves by (100, 0).
    expect_near(child->get_global_position(), {100, 20});
    EXPECT_NEAR(child->get_global_rotation(), std::numbers::pi, 1e-9);
    expect_near(child->get_global_scale(), {2, 2});
    // The child's own turn makes (1, 0) into (0, 1), giving (10, 1) in the parent. Doubled and
    // turned, that is (-2, 20), then 100 is added to x.
    expect_near(child->to_global({1, 0}), {100 - 2, 20});
    expect_near(child->to_local(child->to_global({3, -7})), {3, -7});

    child->set_global_position({0, 0});
    // Undoing the parent: (-100, 0) turned back is (0, 100), and halved is (0, 50).
    expect_near(child->get_position(), {0, 50});
    expect_near(child->get_global_position(), {0, 0});
    child->set_global_rotation(0);
    EXPECT_NEAR(child->get_rotation(), -HALF_PI, 1e-9);
    child->set_global_scale({1, 1});
    expect_near(child->get_scale(), {0.5, 0.5});

    child->set_top_level(true);
    expect_near(child->get_global_position(), child->get_position());
}

TEST(SceneNode2D, TransformInverseAndLookAt) {
    const Transform2D t = Transform2D::make({5, -3}, 0.7, {2, 0.5});
    const Transform2D id = t.affine_inverse() * t;
    expect_near(id.x, {1, 0});
    expect_near(id.y, {0, 1});
    expect_near(id.origin, {0, 0});
    // A zero scale has no inverse, so a default transform is returned.
    EXPECT_EQ(Transform2D::make({1, 1}, 0, {0, 0}).affine_inverse(), Transform2D{});  // degenerate

    Node2D n;
    n.set_position({10, 10});
    n.look_at({10, 20});
    EXPECT_NEAR(n.get_rotation(), HALF_PI, 1e-9);
}

TEST(SceneNode2D, EffectiveZIndex) {
    Node2D a;
    a.set_z_index(10);
    auto* b = a.add_child(std::make_unique<Node2D>("B"));
    b->set_z_index(5);
    auto* c = b->add_child(std::make_unique<Node2D>("C"));
    c->set_z_index(-2);
    // Relative values add up along the chain: 10 + 5 - 2 = 13. Once b is no longer relative, a
    // drops out and 5 - 2 = 3 remains.
    EXPECT_EQ(c->get_effective_z_index(), 13);
    b->set_z_as_relative(false);
    EXPECT_EQ(c->get_effective_z_index(), 3);
    c->set_z_index(100000);
    EXPECT_EQ(c->get_z_index(), Node2D::Z_MAX);
    // The sum is clamped as well as the stored value, since b would add 5 more.
    EXPECT_EQ(c->get_effective_z_index(), Node2D::Z_MAX);
}

TEST(SceneNode2D, VisibilityAndModulateFollowAncestors) {
    engine::SceneTree tree;
    auto* a = tree.get_root()->add_child(std::make_unique<Node2D>("A"));
    auto* b = a->add_child(std::make_unique<Node2D>("B"));
    EXPECT_TRUE(b->is_visible_in_tree());
    engine::Object listener;
    int changes = 0;
    a->visibility_changed.connect(listener, [&] { ++changes; });
    a->hide();
    a->hide();
    // The second hide changes nothing, so it emits no signal.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(b->is_visible());
    EXPECT_FALSE(b->is_visible_in_tree());
    a->show();
    // a is shown again first, so only leaving the tree can explain the false below. `out` now owns
    // both nodes and must outlive their use.
    std::unique_ptr<Node> out = tree.get_root()->remove_child(a);
    EXPECT_FALSE(b->is_visible_in_tree());  // outside a tree nothing is drawn

    a->set_modulate({0.5, 1, 1, 0.5});
    b->set_modulate({1, 0.5, 1, 0.5});
    EXPECT_EQ(b->get_global_modulate(), (Color{0.5, 0.5, 1, 0.25}));
}

TEST(SceneNode2D, ColourTexts) {
    const struct {
        const char* text;
        bool ok;
        Color expected;
    } cases[] = {
        {"C3A438", true, {0xC3 / 255.0, 0xA4 / 255.0, 0x38 / 255.0, 1}},
        {"#c3a438", true, {0xC3 / 255.0, 0xA4 / 255.0, 0x38 / 255.0, 1}},
        {"#00000080", true, {0, 0, 0, 0x80 / 255.0}},
        {"#FFF", false, {}},
        {"C3A43", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // The odd start value shows that a successful parse overwrites every component, including
        // alpha for six-digit texts.
        Color out{9, 9, 9, 9};
        EXPECT_EQ(Color::parse_hex(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.expected) << c.text;
        }
    }
    scene_test::LogCapture log;
    EXPECT_EQ(Color::from_hex("nope"), Color{});
    EXPECT_EQ(log.line_count(), 1);
    EXPECT_EQ(Color::from_hex("C3A438").to_hex(), "#C3A438");
    // Alpha 0.5 is 127.5 of 255, rounded up to 128, which is 80 in hex.
    EXPECT_EQ((Color{1, 0, 0, 0.5}).to_hex(), "#FF000080");
    Color from_list;
    // Three numbers are enough; alpha then becomes 1.
    EXPECT_TRUE(Color::from_variant(engine::make_list({0.1, 0.2, 0.3}), from_list));
    EXPECT_EQ(from_list, (Color{0.1, 0.2, 0.3, 1}));
    EXPECT_FALSE(Color::from_variant(engine::make_list({0.1, "x", 0.3}), from_list));
}
