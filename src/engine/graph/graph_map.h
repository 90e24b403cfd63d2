// GraphMap: the model behind a graph-map view (talent and ascension trees) — nodes at 2D positions, each
// linked to the node it was added under, an activation state per node and a point budget. It decides whether
// a node may be activated, activates it and reports the cost, and turns all states into a save value and back.
// A plain value owned by its GraphView; nodes are named by their index, the root being index 0.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/variant.h"
#include "engine/graph/graph_node_data.h"
#include "engine/render/rect2.h"

namespace engine {

struct GraphNode {
    int index = 0;
    int link_to = -1;  // the node it hangs on; -1 for the root
    Vec2 position{0, 0};
    GraphNodeDataPtr data;  // nullptr for the root
    bool active = false;
};

class GraphMap {
public:
    static constexpr int ROOT = 0;
    static constexpr int NONE = -1;

    // The root stands at `root_position` and is active from the start: every chain grows from it.
    explicit GraphMap(Vec2 root_position = {0, 0});

    // Adds an inactive node linked to `link_to` and returns its index (the number of nodes before it), or NONE
    // (and a log line) when `link_to` names no node or the record is missing.
    int add_node(Vec2 position, int link_to, GraphNodeDataPtr data);
    // Removes every node but the root, which stays active at its position.
    void clear();
    void set_root_position(Vec2 position) { nodes_.front().position = position; }

    std::size_t size() const { return nodes_.size(); }
    // nullptr for an index that names no node.
    const GraphNode* node(int index) const;
    const std::vector<GraphNode>& nodes() const { return nodes_; }
    // The positions' bounding box (a point for the root alone).
    Rect2 bounds() const;

    std::int64_t get_budget() const { return budget_; }
    void set_budget(std::int64_t points) { budget_ = points; }
    // The cost of a node, 0 for the root or an unknown index.
    std::int64_t cost_of(int index) const;

    // The rule: a node other than the root, not active yet, whose linked node is active, with a cost of zero or
    // more that the budget covers.
    bool can_activate(int index) const;
    // Makes the node active and returns its cost; the budget is the caller's to reduce. A node that may not be
    // activated changes nothing and returns 0.
    std::int64_t activate(int index);

    // Every node's state as a map from index to true/false, a value the save store keeps.
    Variant snapshot() const;
    // Sets every node's state from a snapshot: nodes it does not name become inactive, the root stays active,
    // indices that name no node (a snapshot of a larger tree) are skipped with a log line. False, changing
    // nothing, for a value that is not a snapshot (not a map, or a state that is not true/false).
    bool restore(const Variant& snapshot);

private:
    std::vector<GraphNode> nodes_;
    std::int64_t budget_ = 0;
};

}  // namespace engine
