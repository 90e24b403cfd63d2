/*
 * Grows a chain of talents as a random walk and turns saved entries back into graph nodes.
 * walk_tree() makes no graph itself: it returns a map of entries, and add_saved_nodes() reads that
 * map, whether just grown or loaded. The two must agree on the entry keys and value kinds.
 */
#include "game/talent_tree/tree_walker.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/log.h"

namespace game {

namespace {

// With the default numbers, steps land exactly: 509 + 300 - 300 is 509 again, so equality finds a
// visited point.
bool taken(const std::vector<engine::Vec2>& positions, engine::Vec2 p) {
    return std::any_of(positions.begin(), positions.end(), [p](engine::Vec2 q) { return q.x == p.x && q.y == p.y; });
}

}  // namespace

engine::MapPtr walk_tree(engine::Random& random, const WalkerSteps& steps, const MakeNodeRecord& make) {
    auto entries = engine::make_map();
    const double d = steps.distance;
    const std::array<engine::Vec2, 3> directions{engine::Vec2{d, 0}, engine::Vec2{-d, 0}, engine::Vec2{0, d}};
    engine::Vec2 node_pos = steps.start;
    std::vector<engine::Vec2> added_node_pos{steps.start};
    std::int64_t last_parent_id = 0;
    for (int step = 0; step < steps.step_count; ++step) {
        // Only free neighbours are drawn from, so every link is one step long and crosses no node; the walker never
        // moves up, so the point below is always free.
        std::vector<engine::Vec2> free;
        // After a step right from (509, 953) to (809, 953), the left neighbour is taken, leaving
        // right and down.
        for (engine::Vec2 direction : directions)
            if (!taken(added_node_pos, node_pos + direction)) free.push_back(node_pos + direction);
        node_pos = free[static_cast<std::size_t>(random.pick_index(free.size()))];
        const std::int64_t id = last_parent_id + 1;
        auto entry = engine::make_map();
        entry->set(std::string("last_parent_id"), last_parent_id);
        entry->set(std::string("id"), id);
        entry->set(std::string("node_pos"), node_pos);
        entry->set(std::string("data"), make(static_cast<int>(id)));
        // Keyed by the parent: the first node, id 1, is stored under 0 and the second under 1.
        entries->set(last_parent_id, entry);
        added_node_pos.push_back(node_pos);
        last_parent_id = id;
    }
    return entries;
}

int add_saved_nodes(engine::GraphMap& graph, const engine::Map& entries) {
    int added = 0;
    for (const auto& [key, value] : entries) {
        const engine::MapPtr entry = value.as_map();
        const engine::Variant* parent = entry ? entry->find("last_parent_id") : nullptr;
        const engine::Variant* pos = entry ? entry->find("node_pos") : nullptr;
        const engine::Variant* data = entry ? entry->find("data") : nullptr;
        const auto record = data ? data->as<engine::GraphNodeData>() : nullptr;
        if (!parent || !parent->is_number() || !pos || pos->kind() != engine::VariantKind::VEC2 || !record) {
            engine::log_warn("天赋树的存档条目不完整，跳过");
            continue;
        }
        // The entry's own id is not read; the parent must already be in the graph, so entry order
        // matters.
        const int index = graph.add_node(pos->to_vec2(), static_cast<int>(parent->to_int()), record);
        if (index != engine::GraphMap::NONE) ++added;
    }
    return added;
}

}  // namespace game
