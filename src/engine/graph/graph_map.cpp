/*
 * Keeps the nodes in one vector where a node's index is its position, so lookups need no search.
 * Nodes are only appended, and a link must name an existing node, so each link points to a lower
 * index and no cycle can form. can_activate() holds the activation rule that activate() applies,
 * while restore() writes stored states directly without consulting it.
 */
#include "engine/graph/graph_map.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

GraphMap::GraphMap(Vec2 root_position) { nodes_.push_back({ROOT, NONE, root_position, nullptr, true}); }

int GraphMap::add_node(Vec2 position, int link_to, GraphNodeDataPtr data) {
    if (!node(link_to)) {
        log_warn("图谱: 连接的节点 {} 不存在，未添加节点", link_to);
        return NONE;
    }
    if (!data) {
        log_warn("图谱: 节点缺少记录，未添加");
        return NONE;
    }
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({index, link_to, position, std::move(data), false});
    return index;
}

// The root is the first element and is never removed, which is what lets bounds() and
// set_root_position() use front() unchecked. The budget is kept.
void GraphMap::clear() { nodes_.resize(1); }

// The pointer is valid only until nodes are added or cleared, since the vector may move its
// elements.
const GraphNode* GraphMap::node(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= nodes_.size()) return nullptr;
    return &nodes_[static_cast<std::size_t>(index)];
}

Rect2 GraphMap::bounds() const {
    Vec2 lo = nodes_.front().position, hi = lo;
    for (const GraphNode& n : nodes_) {
        lo = {std::min(lo.x, n.position.x), std::min(lo.y, n.position.y)};
        hi = {std::max(hi.x, n.position.x), std::max(hi.y, n.position.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::int64_t GraphMap::cost_of(int index) const {
    const GraphNode* n = node(index);
    return n && n->data ? n->data->cost : 0;
}

bool GraphMap::can_activate(int index) const {
    const GraphNode* n = node(index);
    if (!n || index == ROOT || n->active) return false;
    const GraphNode* link = node(n->link_to);
    const std::int64_t cost = cost_of(index);
    return link && link->active && cost >= 0 && budget_ >= cost;
}

std::int64_t GraphMap::activate(int index) {
    if (!can_activate(index)) {
        log_info("图谱: 节点 {} 现在不能激活", index);
        // A free node also yields 0 on success, so the return value alone does not tell whether
        // the node was activated.
        return 0;
    }
    nodes_[static_cast<std::size_t>(index)].active = true;
    return cost_of(index);
}

Variant GraphMap::snapshot() const {
    MapPtr states = make_map();
    for (const GraphNode& n : nodes_) states->set(std::int64_t{n.index}, n.active);
    return states;
}

bool GraphMap::restore(const Variant& snapshot) {
    const MapPtr states = snapshot.as_map();
    if (!states) {
        log_warn("图谱: 节点状态不是映射（{}），未恢复", variant_kind_name(snapshot.kind()));
        return false;
    }
    // All states are checked before the first one is written, so a bad entry leaves the graph as
    // it was.
    for (const auto& [key, state] : *states) {
        if (state.kind() != VariantKind::BOOL) {
            log_warn("图谱: 节点 {} 的状态不是布尔值，未恢复", map_key_text(key));
            return false;
        }
    }
    int unknown = 0;
    for (GraphNode& n : nodes_) n.active = n.index == ROOT;
    for (const auto& [key, state] : *states) {
        const auto* index = std::get_if<std::int64_t>(&key);
        // Text keys count as unknown too. With three nodes, {0: true, 1: true, 7: true} activates
        // 1, leaves 2 inactive and counts 7 as skipped.
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= nodes_.size()) {
            ++unknown;
            continue;
        }
        if (*index != ROOT) nodes_[static_cast<std::size_t>(*index)].active = state.to_bool();
    }
    if (unknown > 0) log_warn("图谱: 恢复时跳过 {} 个不存在的节点", unknown);
    return true;
}

}  // namespace engine
