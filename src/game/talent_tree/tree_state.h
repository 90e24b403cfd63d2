// TreeState: the saved state of a talent tree, declared as a field table (field_table.h): the tree's entries (what
// rebuilds its nodes, tree_walker.h) and the inner data {"state": the nodes' states, "cost": the points not spent}.
// Both are kept by the ascension and come back on every load. Points are kept here, not in the view, so points earned
// at any moment are written at once and none are lost while a page rebuilds its tree. Two trees:
// TalentTreeState (the talent tree, which earns a point per level) and FlyedTreeState (the ascension tree).
// One instance of each lives in the service registry; the pages read and write through them.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "game/global/field_table.h"

namespace game {

class EventBus;
class TesselSaver;

struct TreeKeys {
    std::string_view owner;  // the table's name in messages
    std::string_view tree;   // the entries' save key
    std::string_view inner;  // the inner data's save key
};

class TreeState : public engine::Object {
    // First, so that the fields can reach them.
    TreeKeys keys_;
    FieldTable fields_;

public:
    static constexpr std::int64_t MAX_POINTS = 1'000'000'000;

    TreeState(EventBus& bus, TesselSaver& saver, TreeKeys keys);

    // Parent id -> {"last_parent_id", "id", "node_pos", "data"}; empty until a tree is grown.
    Field<engine::MapPtr> skill_tree_data;
    // {"state": the nodes' states (GraphMap::snapshot), "cost": the points not spent}.
    Field<engine::MapPtr> saved_inner_data;

    // Raised after every change of either field.
    engine::Signal<TreeState> changed;

    const TreeKeys& keys() const { return keys_; }
    bool has_tree() const { return !skill_tree_data()->empty(); }
    std::int64_t points() const;
    // Held within 0..MAX_POINTS.
    void add_points(std::int64_t count);
    // The nodes' states nothing when none were kept.
    engine::Variant node_states() const;
    // The states and the points left after a change of the tree, in one write.
    void keep(engine::Variant node_states, std::int64_t points);

    const FieldTable& fields() const { return fields_; }

private:
    static bool valid_inner(const engine::MapPtr& inner);
};

class TalentTreeState : public TreeState {
public:
    static constexpr TreeKeys KEYS{"TalentTree", "skill_tree_data", "saved_inner_data"};
    // Each level-up's points are added as they are earned.
    TalentTreeState(EventBus& bus, TesselSaver& saver);
};

class FlyedTreeState : public TreeState {
public:
    static constexpr TreeKeys KEYS{"FlyedTree", "flyed_tree_skill_tree_data", "flyed_tree_saved_inner_data"};
    FlyedTreeState(EventBus& bus, TesselSaver& saver);
};

}  // namespace game
