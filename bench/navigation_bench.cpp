// Costs of navigation on a battle map: 29 agents (25 enemies, 3 companions, the hero) chasing moving targets
// for one physics step, one uncached path query across the map, and baking the map's graph.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/navigation/navigation_agent_2d.h"
#include "engine/navigation/navigation_region_2d.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"

namespace {

constexpr double STEP = 1.0 / 60;

// A 2160 × 3840 field (the portrait canvas at the battle zoom) with ten obstacles of every kind.
void build_map(engine::NavigationRegion2D& region) {
    region.set_outline({{0, 0}, {2160, 0}, {2160, 3840}, {0, 3840}});
    region.set_agent_radius(24);
    for (const engine::Rect2& r :
         {engine::Rect2{300, 400, 500, 80}, engine::Rect2{1300, 700, 80, 600}, engine::Rect2{200, 1500, 700, 60},
          engine::Rect2{1100, 1900, 600, 80}, engine::Rect2{500, 2600, 80, 500}, engine::Rect2{1400, 3000, 400, 80}})
        region.add_obstacle_rect(r);
    region.add_obstacle_circle({800, 1000}, 120);
    region.add_obstacle_circle({1700, 2500}, 150);
    region.add_obstacle_circle({400, 3400}, 100);
    region.add_obstacle_polygon({{1500, 200}, {1900, 250}, {1700, 500}});
}

struct Chaser {
    engine::Node2D* body;
    engine::NavigationAgent2D* agent;
    double phase;
};

}  // namespace

static void BM_Navigation29AgentsPerPhysicsStep(benchmark::State& state) {
    engine::SceneTree tree;
    build_map(*tree.get_root()->add_child(std::make_unique<engine::NavigationRegion2D>("Map")));
    std::vector<Chaser> chasers;
    for (int i = 0; i < 29; ++i) {
        auto* body = tree.get_root()->add_child(std::make_unique<engine::Node2D>("Body"));
        body->set_position({100.0 + (i * 397) % 1960, 100.0 + (i * 733) % 3640});
        auto* agent = body->add_child(std::make_unique<engine::NavigationAgent2D>("Agent"));
        agent->set_target_desired_distance(40);
        chasers.push_back({body, agent, i * 0.7});
    }
    double t = 0;
    for (auto _ : state) {
        t += STEP;
        for (Chaser& c : chasers) {
            // Targets wander over the whole map at up to ~250 units/s, a character's walking speed.
            const double a = c.phase + t * 2 * std::numbers::pi / 90;
            c.agent->set_target_position({1080 + 900 * std::cos(a), 1920 + 1700 * std::sin(2 * a)});
            if (c.agent->is_navigation_finished()) continue;
            const engine::Vec2 to = c.agent->get_next_path_position() - c.body->get_global_position();
            const double len = to.length();
            if (len > 0) c.body->translate(to * (std::min(len, 200 * STEP) / len));
        }
    }
}
BENCHMARK(BM_Navigation29AgentsPerPhysicsStep);

// A fresh path from one corner of the map to the other, through the obstacles.
static void BM_NavigationPathAcrossTheMap(benchmark::State& state) {
    engine::NavigationRegion2D region;
    build_map(region);
    const engine::NavigationGraph& graph = region.get_graph();
    for (auto _ : state) benchmark::DoNotOptimize(graph.find_path({150, 150}, {2000, 3700}));
    state.counters["nodes"] = static_cast<double>(graph.nodes().size());
}
BENCHMARK(BM_NavigationPathAcrossTheMap);

static void BM_NavigationBakeMap(benchmark::State& state) {
    for (auto _ : state) {
        engine::NavigationRegion2D region;
        build_map(region);
        benchmark::DoNotOptimize(&region.get_graph());
    }
}
BENCHMARK(BM_NavigationBakeMap);
