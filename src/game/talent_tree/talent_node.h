// The records of a talent tree's nodes: node number n carries one talent row drawn from the talent table with an
// offset in [1, 2], its name showing the offset with one decimal, and the talent's buff as the node's data. Also
// what a node's talent gives: its first stat modification. Plain functions over Master's tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graph/graph_node_data.h"
#include "game/data/rows.h"

namespace engine {
class Random;
}

namespace game {

class CharacterData;
class Master;

inline constexpr std::string_view TALENT_ICON_DIR = "Assets/UI/Icons/TalentIcons/";

// `name` with every "{s}" replaced by `offset` cut (not rounded) to one decimal: 1.46 gives "1.4".
std::string talent_name(std::string_view name, double offset);

// The record of node number `n` for one talent row and offset.
engine::GraphNodeDataPtr make_talent_node(const Master& master, int n, const Schema::TalentBuffs& row, double offset);
// The record of node number `n` with a row and an offset drawn at random; nothing when the table is empty.
engine::GraphNodeDataPtr draw_talent_node(const Master& master, engine::Random& random, int n);

// A talent's gain: the stat its buff changes first and by how much.
struct TalentGain {
    std::string property;
    double value = 0;
};
// Nothing when the record carries no buff or its buff no modification.
std::optional<TalentGain> talent_gain(const engine::GraphNodeData& record);

// Adds `value` to the stat named `property`; a whole-number stat keeps the whole part of the sum, and the stat's own
// setter applies its limits. False (nothing changed) when the record has no such numeric stat.
bool add_to_stat(CharacterData& record, const std::string& property, double value);

}  // namespace game
