/*
 * Moves circular character bodies against rectangular walls and checks where they end and what is
 * left of their velocity. The walker test class calls the slide move in its physics callback, so
 * stepping the tree is all a test needs to do. Velocities are in units per second and 60 steps
 * make one second, which gives the expected positions.
 */
#include "engine/physics/character_body_2d.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "physics_test_util.h"

using engine::CharacterBody2D;
using engine::SceneTree;
using engine::StaticBody2D;
using engine::Vec2;
using physics_test::layer_bit;

namespace {

// Moves by its velocity every physics step, as the field's characters do.
class Walker : public CharacterBody2D {
public:
    explicit Walker(std::string name) : CharacterBody2D(std::move(name)) {}
    // The move stands on the left of `||` so that it runs in every step. The other way round, the
    // first touch would short-circuit it and the body would stop moving.
    void physics_process(double) override { touched = move_and_slide() || touched; }
    bool touched = false;
};

// A wall whose left face is at x = 100, from y = -1000 to 1000.
void add_wall(SceneTree& tree, std::uint32_t layer) {
    auto wall = std::make_unique<StaticBody2D>("Wall");
    // The rectangle is centred on its node: 150 minus half the width of 100 puts the left face at
    // x = 100.
    wall->set_position({150, 0});
    wall->set_collision_layer(layer);
    physics_test::add_rectangle(*wall, {100, 2000});
    tree.get_root()->add_child(std::move(wall));
}

Walker* add_walker(SceneTree& tree, Vec2 at, Vec2 velocity, std::uint32_t mask) {
    auto* w = physics_test::add_object<Walker>(*tree.get_root(), "Walker", at, 20, layer_bit(2), mask);
    w->set_velocity(velocity);
    return w;
}

}  // namespace

TEST(CharacterBody2D, MovesByItsVelocityEachStep) {
    SceneTree tree;
    Walker* w = add_walker(tree, {0, 0}, {60, -120}, 1);
    // Half a second, so (60, -120) gives a move of (30, -60).
    tree.step_physics(30);
    EXPECT_NEAR(w->get_position().x, 30, 1e-9);
    EXPECT_NEAR(w->get_position().y, -60, 1e-9);
    EXPECT_FALSE(w->touched);
}

TEST(CharacterBody2D, SlidesAlongAWall) {
    SceneTree tree;
    add_wall(tree, 1);
    Walker* w = add_walker(tree, {0, 0}, {600, 300}, 1);
    tree.step_physics(60);  // one second: 600 to the right (blocked at 100 - r), 300 down
    EXPECT_TRUE(w->touched);
    // The wall's face at 100 less the body's radius of 20.
    EXPECT_NEAR(w->get_position().x, 80, 0.01);
    EXPECT_NEAR(w->get_position().y, 300, 0.01);
    // The part of the velocity into the wall is gone, the part along it stays.
    EXPECT_NEAR(w->get_velocity().x, 0, 1e-6);
    EXPECT_NEAR(w->get_velocity().y, 300, 1e-6);
    // The normal points away from the wall towards the body, here to the left.
    EXPECT_NEAR(w->get_last_slide_normal().x, -1, 1e-6);
}

TEST(CharacterBody2D, FastBodiesDoNotPassThroughAThinWall) {
    SceneTree tree;
    auto wall = std::make_unique<StaticBody2D>("Thin");
    wall->set_position({100, 0});
    // Covers only x 98 to 102, far less than one step of the body, so checking just the end
    // positions could miss it.
    physics_test::add_rectangle(*wall, {4, 400});
    tree.get_root()->add_child(std::move(wall));
    Walker* w = add_walker(tree, {0, 0}, {6000, 0}, 1);  // 100 units a step
    tree.step_physics(10);
    EXPECT_LT(w->get_position().x, 100);
}

TEST(CharacterBody2D, OnlyBodiesOnItsMaskStopIt) {
    // The wall's layer and the walker's mask have to share a bit. In the third case one common bit
    // among two is enough, and an empty mask meets nothing.
    const struct {
        std::uint32_t wall_layer;
        std::uint32_t mask;
        bool stopped;
    } cases[] = {{1, 1, true}, {layer_bit(3), 1, false}, {layer_bit(3), layer_bit(3) | 1, true}, {1, 0, false}};
    for (const auto& c : cases) {
        SceneTree tree;
        add_wall(tree, c.wall_layer);
        Walker* w = add_walker(tree, {0, 0}, {600, 0}, c.mask);
        tree.step_physics(60);
        // A walker that isn't stopped gets to x = 600, well past the wall's face.
        EXPECT_EQ(w->get_position().x < 100, c.stopped) << c.wall_layer << " " << c.mask;
    }
}

TEST(CharacterBody2D, DisabledShapesDoNotCollide) {
    SceneTree tree;
    add_wall(tree, 1);
    Walker* w = add_walker(tree, {0, 0}, {600, 0}, 1);
    // With its only shape off, the walker covers the full 600 units straight through the wall.
    static_cast<engine::CollisionShape2D*>(w->get_child(0))->set_disabled(true);
    tree.step_physics(60);
    EXPECT_NEAR(w->get_position().x, 600, 1e-6);
}

TEST(CharacterBody2D, MovesItsNodeInItsParentsFrame) {
    SceneTree tree;
    auto holder = std::make_unique<engine::Node2D>("Holder");
    holder->set_position({1000, 0});
    engine::Node2D* parent = tree.get_root()->add_child(std::move(holder));
    auto* w = physics_test::add_object<Walker>(*parent, "Walker", {0, 0}, 20, 1, 1);
    w->set_velocity({60, 0});
    tree.step_physics(60);
    // The local position changes by 60 while the global one also has the holder's offset of 1000.
    // Writing a global result into the local position would give 1060 here.
    EXPECT_NEAR(w->get_position().x, 60, 1e-9);
    EXPECT_NEAR(w->get_global_position().x, 1060, 1e-9);
}
