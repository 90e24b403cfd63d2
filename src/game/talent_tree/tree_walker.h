// The walker that grows a talent tree: a chain of nodes on a grid, each a step from the one before to the left, the
// right or down the page (+y, never back up), on a point no node holds yet. Its result is the tree's saved entries,
// which also rebuild the same tree in a graph. Plain functions; the records come from the caller.
#pragma once

#include <functional>

#include "engine/core/random.h"
#include "engine/core/variant.h"
#include "engine/graph/graph_map.h"

namespace game {

struct WalkerSteps {
    double distance = 300;         // the grid's step
    int step_count = 100;          // nodes besides the root
    engine::Vec2 start{509, 953};  // the root's position
};

using MakeNodeRecord = std::function<engine::GraphNodeDataPtr(int n)>;

// A new chain of `steps.step_count` nodes. Entries keyed by the parent's id (the root is 0):
// {"last_parent_id": parent id, "id": node id, "node_pos": position, "data": the record of `make(id)`}.
engine::MapPtr walk_tree(engine::Random& random, const WalkerSteps& steps, const MakeNodeRecord& make);

// Adds the nodes of saved entries to `graph` in their order, each linked to its parent; entries that are not
// well formed, or whose parent is not in the graph, are skipped (logged). Returns the number added.
int add_saved_nodes(engine::GraphMap& graph, const engine::Map& entries);

}  // namespace game
