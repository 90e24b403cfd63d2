// Costs of the scene tree's frame: processing many nodes, spawning and freeing, tweens, and scene loading.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/scene/node2d.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"

namespace {

// Moves along x; its "speed" lets the test level's behaviour class be bound.
struct Mover : engine::Node2D {
    static const engine::ClassInfo& static_class_info() {
        static const engine::ClassInfo info =
            std::move(engine::ClassInfo("Mover", &Node2D::static_class_info()).field("speed", &Mover::speed));
        return info;
    }
    const engine::ClassInfo& class_info() const override { return static_class_info(); }
    void process(double delta) override { translate({speed * delta, 0}); }
    double speed = 1;
};

}  // namespace

// One 60 Hz frame (a physics step and a process pass) over 1000 moving nodes under 10 parents.
static void BM_SceneFrame1000Nodes(benchmark::State& state) {
    engine::SceneTree tree;
    for (int p = 0; p < 10; ++p) {
        auto* parent = tree.get_root()->add_child(std::make_unique<engine::Node2D>("Layer"));
        for (int i = 0; i < 100; ++i) parent->add_child(std::make_unique<Mover>());
    }
    for (auto _ : state) tree.advance(engine::SceneTree::PHYSICS_STEP);
}
BENCHMARK(BM_SceneFrame1000Nodes);

// A frame that spawns 100 same-named projectiles under a crowded holder, and one that frees them.
static void BM_SceneSpawnAndFree100(benchmark::State& state) {
    engine::SceneTree tree;
    auto* holder = tree.get_root()->add_child(std::make_unique<engine::Node>("Projectiles"));
    for (int i = 0; i < 200; ++i) holder->add_child(std::make_unique<engine::Node2D>("Arrow"));
    std::vector<engine::Node*> spawned;
    for (auto _ : state) {
        spawned.clear();
        for (int i = 0; i < 100; ++i) spawned.push_back(holder->add_child(std::make_unique<Mover>()));
        tree.advance(engine::SceneTree::PHYSICS_STEP);
        for (engine::Node* n : spawned) n->queue_free();
        tree.advance(engine::SceneTree::PHYSICS_STEP);
    }
}
BENCHMARK(BM_SceneSpawnAndFree100);

// 100 running position tweens stepped for one frame.
static void BM_SceneTweens100(benchmark::State& state) {
    engine::SceneTree tree;
    std::vector<engine::Node2D*> nodes;
    for (int i = 0; i < 100; ++i) nodes.push_back(tree.get_root()->add_child(std::make_unique<engine::Node2D>()));
    for (engine::Node2D* n : nodes) {
        auto t = n->create_tween();
        t->set_loops(0);
        t->tween_property(*n, "position", engine::Vec2{100, 50}, 1.0);
        t->tween_property(*n, "position", engine::Vec2{0, 0}, 1.0);
    }
    for (auto _ : state) tree.advance(engine::SceneTree::PHYSICS_STEP);
}
BENCHMARK(BM_SceneTweens100);

// Building a small level with a nested instance from the parsed-file cache.
static void BM_SceneInstantiateLevel(benchmark::State& state) {
    const auto fixtures = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/scenes";
    engine::NodeClasses classes;
    classes.add<Mover>("Mover");
    engine::SceneLoader loader(fixtures, classes);
    for (auto _ : state) benchmark::DoNotOptimize(loader.instantiate("Scene/Test/Level"));
}
BENCHMARK(BM_SceneInstantiateLevel);
