// The walker's chain: a hundred nodes, each one grid step from the one before along x or down the page on a free
// point, and the saved entries rebuilding the same graph; broken entries are skipped.
#include "game/talent_tree/tree_walker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/graph/graph_map.h"

namespace tree_walker_test {

// Walks chains from seeded generators, checks their shape, then feeds the saved entries back into
// a graph. An entry is keyed by its parent's index, so node k sits under key k - 1 and links to
// node k - 1. The walker asks a callback for each node's record; the one here puts the node's
// number in the id, so a record can be traced to its place through walking and rebuilding. The
// last test damages entries by hand to see which ones the graph takes.
engine::GraphNodeDataPtr record_for(int n) {
    auto record = std::make_shared<engine::GraphNodeData>();
    record->id = std::to_string(n);
    return record;
}

TEST(TreeWalker, AHundredNodesInOneChainEachOneStepFromTheLastOnAFreePoint) {
    // The walk is random, so several seeds are tried; the seed is printed with a failed step so
    // that the same walk can be repeated.
    for (const std::uint64_t seed : {1u, 7u, 42u, 2024u}) {
        engine::Random random(seed);
        const game::WalkerSteps steps;
        const engine::MapPtr entries = game::walk_tree(random, steps, record_for);
        ASSERT_EQ(entries->size(), 100u);
        engine::Vec2 last = steps.start;
        // The start counts as taken, so a walk returning to the root's point fails too.
        std::set<std::pair<double, double>> taken{{last.x, last.y}};
        for (std::int64_t parent = 0; parent < 100; ++parent) {
            const engine::Variant* value = entries->find(parent);
            ASSERT_NE(value, nullptr) << parent;
            const engine::MapPtr entry = value->as_map();
            // Key 0 holds parent 0 and node 1, key 99 holds parent 99 and node 100.
            EXPECT_EQ(entry->find("last_parent_id")->to_int(), parent);
            EXPECT_EQ(entry->find("id")->to_int(), parent + 1);
            EXPECT_EQ(entry->find("data")->as<engine::GraphNodeData>()->id, std::to_string(parent + 1));
            const engine::Vec2 pos = entry->find("node_pos")->to_vec2();
            const double dx = pos.x - last.x;
            const double dy = pos.y - last.y;
            // A sideways step may go either way, but a vertical one must be +300, so a step up the
            // page fails.
            EXPECT_TRUE((std::fabs(dx) == 300 && dy == 0) || (dx == 0 && dy == 300))
                << "seed " << seed << " node " << parent + 1 << " moved " << dx << ", " << dy;
            // insert reports false for a point already in the set, which means two nodes on one
            // spot.
            EXPECT_TRUE(taken.insert({pos.x, pos.y}).second) << "seed " << seed << " node " << parent + 1;
            last = pos;
        }
    }
}

TEST(TreeWalker, TheSavedEntriesRebuildTheChainInTheGraph) {
    engine::Random random(5);
    const game::WalkerSteps steps{.distance = 300, .step_count = 12, .start = {509, 953}};
    const engine::MapPtr entries = game::walk_tree(random, steps, record_for);
    engine::GraphMap graph(steps.start);
    // The result counts the nodes added, without the root that the graph was made with; hence 13
    // nodes in the graph for 12 entries.
    EXPECT_EQ(game::add_saved_nodes(graph, *entries), 12);
    ASSERT_EQ(graph.size(), 13u);
    for (int k = 1; k <= 12; ++k) {
        const engine::GraphNode* node = graph.node(k);
        EXPECT_EQ(node->link_to, k - 1);
        const engine::Vec2 saved = entries->find(std::int64_t{k - 1})->as_map()->find("node_pos")->to_vec2();
        EXPECT_EQ(node->position.x, saved.x);
        EXPECT_EQ(node->position.y, saved.y);
        EXPECT_EQ(node->data->id, std::to_string(k));
    }
}

TEST(TreeWalker, BrokenEntriesAreSkipped) {
    // The skips are expected here, so the log is silenced until the end of the test.
    engine::set_log_quiet(true);
    engine::Random random(5);
    const engine::MapPtr entries =
        game::walk_tree(random, {.distance = 300, .step_count = 3, .start = {0, 0}}, record_for);
    auto broken = engine::make_map();
    // The one intact entry: node 1 on the root.
    broken->set(std::int64_t{0}, entries->find(std::int64_t{0})->as_map());
    // The map is copied before the change, because as_map gives a pointer to the entry's own map
    // and a write through it would alter the original.
    auto no_record = std::make_shared<engine::Map>(*entries->find(std::int64_t{1})->as_map());
    // A number where the node's record should be.
    no_record->set(std::string("data"), std::int64_t{3});
    broken->set(std::int64_t{1}, no_record);
    broken->set(std::int64_t{7}, std::string("not an entry"));
    auto orphan = std::make_shared<engine::Map>(*entries->find(std::int64_t{2})->as_map());
    // This entry is well formed, but node 40 is not in the graph, so there is nothing to link it
    // to.
    orphan->set(std::string("last_parent_id"), std::int64_t{40});
    broken->set(std::int64_t{2}, orphan);
    engine::GraphMap graph({0, 0});
    // Only the intact entry counts, which leaves the root and node 1 in the graph.
    EXPECT_EQ(game::add_saved_nodes(graph, *broken), 1);
    EXPECT_EQ(graph.size(), 2u);
    // The checks above are EXPECTs, so a failed one still reaches this line and later tests get
    // their log back.
    engine::set_log_quiet(false);
}

}  // namespace tree_walker_test
