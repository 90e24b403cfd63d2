/*
 * Turns rows of the talent table into graph node records and reads a record's gain back out.
 * draw_talent_node() picks a row and an offset and hands them to make_talent_node(), which stores
 * the buff as the record's first data item; talent_gain() later looks at that same item.
 * add_to_stat() then applies such a gain to a character's record.
 */
#include "game/talent_tree/talent_node.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/core/random.h"
#include "game/global/master.h"
#include "game/resources/character_data.h"
#include "game/tessel/tessel_base_buff.h"

namespace game {

std::string talent_name(std::string_view name, double offset) {
    // The nudge keeps a tenth the double holds just below itself (1.3 as 1.2999…) from losing a digit.
    const double tenths = std::floor(offset * 10 + 1e-9);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.1f", tenths / 10);
    std::string out;
    constexpr std::string_view PLACEHOLDER = "{s}";
    std::size_t from = 0;
    // The search runs over name, not out, so inserted digits are never scanned again.
    for (std::size_t at = name.find(PLACEHOLDER); at != std::string_view::npos; at = name.find(PLACEHOLDER, from)) {
        out.append(name.substr(from, at - from)).append(digits);
        from = at + PLACEHOLDER.size();
    }
    out.append(name.substr(from));
    return out;
}

engine::GraphNodeDataPtr make_talent_node(const Master& master, int n, const Schema::TalentBuffs& row, double offset) {
    auto record = std::make_shared<engine::GraphNodeData>();
    record->id = std::to_string(n);
    record->icon = std::string(TALENT_ICON_DIR) + row.icon_path;
    record->name = talent_name(row.name, offset);
    record->cost = row.cost;
    // Without a buff the items stay empty, and talent_gain() then yields nothing for this node.
    if (auto buff = master.get_talent_buff_by_id(row.id, offset)) record->data->items.emplace_back(std::move(buff));
    return record;
}

engine::GraphNodeDataPtr draw_talent_node(const Master& master, engine::Random& random, int n) {
    const auto& rows = master.talent_buffs();
    const std::int64_t i = random.pick_index(rows.size());
    // pick_index() gives a negative index for an empty table; it must be caught before std::next.
    if (i < 0) return nullptr;
    const double offset = random.real_range(1.0, 2.0);
    return make_talent_node(master, n, *std::next(rows.begin(), i)->second, offset);
}

std::optional<TalentGain> talent_gain(const engine::GraphNodeData& record) {
    if (!record.data || record.data->items.empty()) return std::nullopt;
    const auto buff = record.data->items.front().as<TesselBaseBuff>();
    const TesselComputeDataPtr first = buff ? buff->first_compute_value() : nullptr;
    if (!first) return std::nullopt;
    return TalentGain{first->target_property, first->value};
}

bool add_to_stat(CharacterData& record, const std::string& property, double value) {
    const engine::Variant now = record.get(property);
    // 10 plus 1.7 is stored as 11; truncation goes toward zero, so a sum of -1.5 becomes -1.
    if (now.kind() == engine::VariantKind::INT)
        return record.set(property, static_cast<std::int64_t>(std::trunc(now.to_real() + value)));
    if (now.kind() == engine::VariantKind::REAL) return record.set(property, now.to_real() + value);
    return false;
}

}  // namespace game
