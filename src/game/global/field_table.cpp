/*
 * Registers an owner's fields and moves their values between memory, scripts and the saver. Each
 * Field adds itself on construction, which claims its save key and gives the saver a check for
 * stored values. Loads, by-name sets and the ascension reset all end in Field::set(), which
 * applies the rule, writes the key and runs the hooks; write_all() instead copies current values
 * straight to the saver.
 */
#include "game/global/field_table.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/global/tessel_saver.h"

namespace game {

namespace {

// What a field takes from a script or a test: its own kind, and whole numbers for a real.
bool assignable(engine::VariantKind field, const engine::Variant& value) {
    // A real field takes 3 as well as 3.0, but an integer field refuses 3.0 here, unlike in
    // loadable().
    if (field == engine::VariantKind::REAL) return value.is_number();
    return value.kind() == field;
}

}  // namespace

std::function<engine::MapPtr(engine::MapPtr)> clamp_counts(std::int64_t low, std::int64_t high) {
    // Edits the given map and returns the same pointer, so its other holders see the clamped
    // counts too. The pointer must not be null: Field::keep() swaps in the start value before it
    // calls a rule.
    return [low, high](engine::MapPtr counts) {
        for (auto& [key, count] : *counts)
            if (count.kind() == engine::VariantKind::INT) count = std::clamp(count.to_int(), low, high);
        return counts;
    };
}

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both signs agree, so the sign of b tells which end was passed: max
    // + 1 stays at max.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

bool FieldTable::loadable(engine::VariantKind field, const engine::Variant& value) {
    using K = engine::VariantKind;
    if (field == K::INT || field == K::REAL) return value.is_number();
    return value.kind() == field;
}

std::function<bool(const engine::MapPtr&)> counts_between(std::int64_t low, std::int64_t high) {
    return [low, high](const engine::MapPtr& counts) {
        for (const auto& [key, count] : *counts) {
            if (count.kind() != engine::VariantKind::INT) return false;
            if (count.to_int() < low || count.to_int() > high) return false;
        }
        return true;
    };
}

FieldTable::FieldTable(std::string owner, TesselSaver& saver) : owner_(std::move(owner)), saver_(saver) {}

FieldTable::~FieldTable() {
    // A key the saver refused is not in declared_, so its other user keeps it.
    for (const std::string& key : declared_) saver_.withdraw_key(key);
}

void FieldTable::add(FieldBase& field) {
    for (const FieldBase* other : fields_)
        if (other->name() == field.name()) engine::log_error("{} 的字段 {} 声明了两次", owner_, field.name());
    if (!field.key().empty()) {
        if (saver_.declare_key(std::string(field.key()),
                               [&field](const engine::Variant& stored) { return field.storable(stored); }))
            declared_.emplace_back(field.key());
        else
            engine::log_error("{} 的字段 {} 的存档键 {} 已有别的字段使用", owner_, field.name(), field.key());
    }
    fields_.push_back(&field);
}

FieldBase* FieldTable::find(std::string_view name) const {
    for (FieldBase* field : fields_)
        if (field->name() == name) return field;
    return nullptr;
}

std::string FieldTable::set_by_name(std::string_view name, const engine::Variant& value) {
    FieldBase* field = find(name);
    const std::string full = owner_ + "." + std::string(name);
    if (!field) return owner_ + " 没有可设置的字段 " + std::string(name);
    // The kind is checked first because assign() relies on it; assign() can still refuse, as with
    // a null list.
    if (!assignable(field->kind(), value) || !field->assign(value))
        return full + " 需要" + engine::variant_kind_name(field->kind()) + "值";
    return {};
}

std::optional<engine::Variant> FieldTable::stored(std::string_view key, engine::VariantKind kind) const {
    const std::string k(key);
    if (!saver_.has_key(k)) return std::nullopt;
    engine::Variant v = saver_.get_data(k);
    if (!loadable(kind, v)) {
        engine::log_warn("存档键 {} 的类型不对，保留当前值", k);
        return std::nullopt;
    }
    return v;
}

bool FieldTable::restore(FieldBase& field) {
    if (field.key().empty()) return false;
    const auto v = stored(field.key(), field.kind());
    if (!v) return false;
    // Goes through set(), so a load also writes back: under a rule with floor 0, a stored -5
    // becomes 0 in the store too.
    if (field.assign(*v)) return true;
    engine::log_warn("存档键 {} 的类型不对，保留当前值", field.key());
    return false;
}

void FieldTable::restore_all() {
    // Hooks run field by field, so they see later fields with their values from before the load.
    for (FieldBase* field : fields_)
        if (field->restored()) restore(*field);
}

void FieldTable::write_all() const {
    for (const FieldBase* field : fields_)
        if (!field->key().empty()) write(field->key(), field->value());
}

void FieldTable::apply_ascension() {
    for (FieldBase* field : fields_) field->apply_ascension();
}

void FieldTable::write(std::string_view key, engine::Variant value) const {
    saver_.set_data(std::string(key), std::move(value));
}

}  // namespace game
