/*
 * Keeps a tree's entries, node states and unspent points in a field table. add_points() and the
 * pages change the inner data through keep(), which builds a fresh map and sets it whole; the
 * table's set hook then raises changed. Both subclasses share this and differ in their keys and in
 * whether they listen for earned points.
 */
#include "game/talent_tree/tree_state.h"

#include <algorithm>

#include "game/global/event_bus.h"

namespace game {

namespace {

constexpr const char* STATE = "state";
constexpr const char* COST = "cost";

engine::MapPtr empty_map() { return engine::make_map(); }

}  // namespace

TreeState::TreeState(EventBus& bus, TesselSaver& saver, TreeKeys keys)
    : keys_(keys),
      fields_(std::string(keys.owner), saver),
      skill_tree_data(fields_, {.name = "skill_tree_data", .key = keys_.tree, .start = empty_map}),
      saved_inner_data(fields_,
                       {.name = "saved_inner_data", .key = keys_.inner, .start = empty_map, .valid = valid_inner}) {
    fields_.on_each_set([this](std::string_view) { changed.emit(); });
    bus.load_save.connect(*this, [this] {
        // Restoring comes first; writing first would put the values in memory over the loaded
        // ones.
        fields_.restore_all();
        fields_.write_all();
    });
}

bool TreeState::valid_inner(const engine::MapPtr& inner) {
    const engine::Variant* cost = inner->find(COST);
    // A map without a cost is valid, and points() reads it as 0.
    if (!cost) return true;
    return cost->kind() == engine::VariantKind::INT && cost->to_int() >= 0 && cost->to_int() <= MAX_POINTS;
}

std::int64_t TreeState::points() const {
    const engine::Variant* cost = saved_inner_data()->find(COST);
    return cost ? cost->to_int() : 0;
}

// The sum saturates instead of wrapping, and keep() then cuts it to MAX_POINTS.
void TreeState::add_points(std::int64_t count) { keep(node_states(), saturating_add(points(), count)); }

engine::Variant TreeState::node_states() const {
    const engine::Variant* state = saved_inner_data()->find(STATE);
    return state ? *state : engine::Variant();
}

void TreeState::keep(engine::Variant node_states, std::int64_t points) {
    auto inner = engine::make_map();
    inner->set(std::string(STATE), std::move(node_states));
    // Out-of-range points are pulled in: -3 becomes 0.
    inner->set(std::string(COST), std::clamp<std::int64_t>(points, 0, MAX_POINTS));
    saved_inner_data.set(std::move(inner));
}

TalentTreeState::TalentTreeState(EventBus& bus, TesselSaver& saver) : TreeState(bus, saver, KEYS) {
    bus.get_talent_point.connect(*this, [this](std::int64_t count) { add_points(count); });
}

FlyedTreeState::FlyedTreeState(EventBus& bus, TesselSaver& saver) : TreeState(bus, saver, KEYS) {}

}  // namespace game
