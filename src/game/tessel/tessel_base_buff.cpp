/*
 * Registers a buff's fields with the engine's class info and gives typed access to its compute
 * values, which sit in a list of generic items. compute_value_list casts each item and drops those
 * of another type, and same_content builds on it to compare two buffs by value. A null list is
 * accepted throughout and reads as empty.
 */
#include "game/tessel/tessel_base_buff.h"

namespace game {

const engine::ClassInfo& TesselBaseBuff::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("TesselBaseBuff");
        i.field("name", &TesselBaseBuff::name)
            .field("desc", &TesselBaseBuff::desc)
            .field("repeat", &TesselBaseBuff::repeat)
            .field("infinite", &TesselBaseBuff::infinite)
            .field("repeat_count", &TesselBaseBuff::repeat_count)
            .field("prepare_time", &TesselBaseBuff::prepare_time)
            .field("active_time", &TesselBaseBuff::active_time)
            .field("cooldown_time", &TesselBaseBuff::cooldown_time)
            .field("compute_values", &TesselBaseBuff::compute_values);
        return i;
    }();
    return info;
}

std::vector<TesselComputeDataPtr> TesselBaseBuff::compute_value_list() const {
    std::vector<TesselComputeDataPtr> out;
    if (!compute_values) return out;
    out.reserve(compute_values->items.size());
    for (const auto& item : compute_values->items)
        if (auto value = item.as<TesselComputeData>()) out.push_back(std::move(value));
    return out;
}

TesselComputeDataPtr TesselBaseBuff::first_compute_value() const {
    if (!compute_values) return nullptr;
    for (const auto& item : compute_values->items)
        if (auto value = item.as<TesselComputeData>()) return value;
    return nullptr;
}

void TesselBaseBuff::add_compute_value(TesselComputeDataPtr value) {
    if (!value) return;
    // The list can be null, and the append below dereferences it.
    if (!compute_values) compute_values = engine::make_list({}, COMPUTE_VALUES_TYPE);
    compute_values->items.emplace_back(std::move(value));
}

bool TesselBaseBuff::same_content(const TesselBaseBuff& other) const {
    // Class infos are compared by address, so buffs match only when both report the same ClassInfo
    // object.
    if (&class_info() != &other.class_info()) return false;
    if (name != other.name || desc != other.desc || repeat != other.repeat || infinite != other.infinite ||
        repeat_count != other.repeat_count || prepare_time != other.prepare_time || active_time != other.active_time ||
        cooldown_time != other.cooldown_time)
        return false;
    // Only the typed values count, and their order matters: a buff with values A, B differs from
    // one with B, A unless A and B are equal.
    const auto mine = compute_value_list();
    const auto theirs = other.compute_value_list();
    if (mine.size() != theirs.size()) return false;
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (!mine[i]->same_content(*theirs[i])) return false;
    return true;
}

}  // namespace game
