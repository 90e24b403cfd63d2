// The same seed gives the same moves and the same reports, so headless runs with --seed repeat exactly.
#include <gtest/gtest.h>
#include <spdlog/fmt/fmt.h>

#include "engine/core/random.h"
#include "engine/physics/physics_node_classes.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_tree.h"
#include "physics_test_util.h"

namespace {

// Changes its velocity at random moments. All drifters draw from one generator, so the order in
// which the tree processes them decides who gets which number and is tested along with the
// physics.
class Drifter : public engine::CharacterBody2D {
public:
    Drifter(std::string name, engine::Random& random) : CharacterBody2D(std::move(name)), random_(random) {}
    void physics_process(double) override {
        // About one step in twenty picks a new velocity. The braces fix the order of the two
        // draws, x before y; plain function arguments would leave it to the compiler.
        if (random_.unit() < 0.05) set_velocity({random_.real_range(-400, 400), random_.real_range(-400, 400)});
        move_and_slide();
    }

private:
    engine::Random& random_;
};

std::vector<std::string> run(std::uint64_t seed) {
    // Declared before the tree and so destroyed after it: the drifters hold a reference to it.
    engine::Random random(seed);
    engine::SceneTree tree;
    engine::Node* root = tree.get_root();
    const struct {
        engine::Vec2 at;
        engine::Vec2 size;
    } walls[] = {
        {{250, -50}, {700, 100}}, {{250, 550}, {700, 100}}, {{-50, 250}, {100, 500}}, {{550, 250}, {100, 500}}};
    // The four walls enclose a square from 0 to 500 on both axes, and the drifters start at least
    // 50 inside it.
    for (const auto& w : walls) {
        auto wall = std::make_unique<engine::StaticBody2D>("Wall");
        wall->set_position(w.at);
        physics_test::add_rectangle(*wall, w.size);
        root->add_child(std::move(wall));
    }
    physics_test::ReportLog log;
    for (int i = 0; i < 12; ++i) {
        auto d = std::make_unique<Drifter>(fmt::format("D{}", i), random);
        d->set_position({random.real_range(50, 450), random.real_range(50, 450)});
        d->set_collision_layer(physics_test::layer_bit(3));
        physics_test::add_circle(*d, 15);
        auto* sight = physics_test::add_object<engine::Area2D>(*d, fmt::format("S{}", i), {0, 0}, 60, 0,
                                                               physics_test::layer_bit(3));
        // `sight` stays valid when `d` is moved into the tree below, since only the ownership
        // changes hands.
        log.watch(*sight);
        root->add_child(std::move(d));
    }
    tree.step_physics(600);
    // Final positions go after the reports, so a drift in the movement shows even when the reports
    // agree. The cast skips the walls and other nodes under the root.
    for (engine::Node* n : root->get_children())
        if (auto* d = dynamic_cast<Drifter*>(n))
            log.lines.push_back(std::to_string(d->get_position().x) + "," + std::to_string(d->get_position().y));
    return log.lines;
}

}  // namespace

TEST(PhysicsDeterminism, SameSeedSameMovesAndReports) {
    const auto first = run(7);
    // Twelve lines are positions, so this asks for at least 39 reports; without it two nearly
    // empty runs would count as equal.
    EXPECT_GT(first.size(), 50u);
    EXPECT_EQ(run(7), first);
    // Shows that the seed really steers the run.
    EXPECT_NE(run(8), first);
}

TEST(PhysicsNodeClasses, SceneFilesCanNameThePhysicsNodes) {
    engine::NodeClasses classes;
    engine::register_physics_node_classes(classes);
    auto shape = classes.create("CollisionShape2D");
    ASSERT_TRUE(shape);
    EXPECT_TRUE(shape->set("shape", engine::Variant(std::string("capsule"))));
    EXPECT_EQ(shape->get("shape").to_text(), "capsule");
    auto area = classes.create("Area2D");
    ASSERT_TRUE(area);
    // Bits 2 and 3 are set. Layers count from 1, so these are layers 3 and 4, and the check for 3
    // holds.
    EXPECT_TRUE(area->set("collision_mask", engine::Variant(static_cast<long long>(0b1100))));
    EXPECT_TRUE(static_cast<engine::Area2D&>(*area).get_collision_mask_value(3));
    // `is_class` also has to accept a base class, not just the name the node was created by.
    EXPECT_TRUE(area->is_class("CollisionObject2D"));
    for (const char* name : {"StaticBody2D", "CharacterBody2D"}) {
        auto body = classes.create(name);
        ASSERT_TRUE(body) << name;
        EXPECT_TRUE(body->is_class("PhysicsBody2D")) << name;
    }
}
