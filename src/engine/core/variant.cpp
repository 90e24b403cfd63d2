/*
 * Implements the dynamic value that record fields are read and written as, and the map it can
 * hold. Map keeps its entries in insertion order beside a hash index from key to position, and
 * each change must update both. The to_* and as_* readers never fail: on a kind they don't accept
 * they return the fallback or null. Comparing, describing, copying and the finiteness check switch
 * on the kind and recurse into lists and maps; copying and the finiteness check also enter
 * records, through the record's properties.
 */
#include "engine/core/variant.h"

#include <cmath>
#include <functional>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "engine/core/record.h"

namespace engine {

double Vec2::length() const { return std::hypot(x, y); }

// Integer 7 and text "7" give the same text here, though they are different keys in a Map.
std::string map_key_text(const MapKey& key) {
    if (const auto* i = std::get_if<std::int64_t>(&key)) return std::to_string(*i);
    return std::get<std::string>(key);
}

std::size_t Map::KeyHash::operator()(const MapKey& k) const {
    if (const auto* i = std::get_if<std::int64_t>(&k)) return std::hash<std::int64_t>{}(*i);
    // The constant moves text hashes away from integer ones; key equality still settles
    // collisions.
    return std::hash<std::string>{}(std::get<std::string>(k)) ^ 0x9e3779b97f4a7c15ull;
}

// The pointer leads into entries_, so don't hold it across an insertion or erase, which may move
// the entries.
Variant* Map::find(const MapKey& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

const Variant* Map::find(const MapKey& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

Variant& Map::operator[](const MapKey& key) {
    if (Variant* v = find(key)) return *v;
    // The size before the append is the new entry's position: with three entries stored, the key
    // is indexed at 3. Swapping these two lines would index it one too far.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, Variant());
    return entries_.back().second;
}

void Map::set(const MapKey& key, Variant value) { (*this)[key] = std::move(value); }

bool Map::erase(const MapKey& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries behind the erased one moved down a place, so their indexes must follow. Erasing b
    // from a, b, c leaves c at 1 instead of 2.
    for (auto& [k, i] : index_)
        if (i > at) --i;
    return true;
}

void Map::clear() {
    entries_.clear();
    index_.clear();
}

const char* variant_kind_name(VariantKind kind) {
    switch (kind) {
        case VariantKind::NIL:
            return "nil";
        case VariantKind::BOOL:
            return "bool";
        case VariantKind::INT:
            return "int";
        case VariantKind::REAL:
            return "real";
        case VariantKind::TEXT:
            return "text";
        case VariantKind::VEC2:
            return "vec2";
        case VariantKind::LIST:
            return "list";
        case VariantKind::MAP:
            return "map";
        case VariantKind::RECORD:
            return "record";
    }
    return "?";
}

// Text, containers and nil are not judged for truth; they give the fallback, even when empty.
bool Variant::to_bool(bool fallback) const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b;
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i != 0;
    if (const auto* d = std::get_if<double>(&value_)) return *d != 0;
    return fallback;
}

std::int64_t Variant::to_int(std::int64_t fallback) const {
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    if (const auto* d = std::get_if<double>(&value_)) {
        // Out-of-range reals would be undefined behaviour when cast.
        if (!std::isfinite(*d) || *d >= 9.2e18 || *d <= -9.2e18) return fallback;
        // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<std::int64_t>(*d);
    }
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    return fallback;
}

double Variant::to_real(double fallback) const {
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1.0 : 0.0;
    return fallback;
}

// Numbers are not formatted: an integer 5 gives the fallback, not "5".
std::string Variant::to_text(std::string fallback) const {
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    return fallback;
}

Vec2 Variant::to_vec2(Vec2 fallback) const {
    if (const auto* v = std::get_if<Vec2>(&value_)) return *v;
    return fallback;
}

// The returned pointer shares the list with this value, so edits through it show in both.
ListPtr Variant::as_list() const {
    if (const auto* l = std::get_if<ListPtr>(&value_)) return *l;
    return nullptr;
}

MapPtr Variant::as_map() const {
    if (const auto* m = std::get_if<MapPtr>(&value_)) return *m;
    return nullptr;
}

RecordPtr Variant::as_record() const {
    if (const auto* r = std::get_if<RecordPtr>(&value_)) return *r;
    return nullptr;
}

bool operator==(const Variant& a, const Variant& b) {
    // Numbers are not converted for comparison: integer 1 and real 1.0 are unequal.
    if (a.is_number() && b.is_number() && a.kind() != b.kind()) return false;
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case VariantKind::LIST: {
            const auto& la = *a.as_list();
            const auto& lb = *b.as_list();
            // The element type counts too, so two empty lists of different types are unequal.
            return la.element_type == lb.element_type && la.items == lb.items;
        }
        case VariantKind::MAP: {
            const auto& ma = *a.as_map();
            const auto& mb = *b.as_map();
            if (ma.size() != mb.size()) return false;
            // Both maps are walked in step, which makes insertion order part of equality: {a: 1,
            // b: 2} differs from {b: 2, a: 1}. The size check above keeps ib within its map.
            auto ib = mb.begin();
            for (const auto& [k, v] : ma) {
                if (!(ib->first == k) || !(ib->second == v)) return false;
                ++ib;
            }
            return true;
        }
        default:
            // Records compare by pointer here, so a deep copy is not equal to its original.
            return a.value_ == b.value_;
    }
}

std::string Variant::describe() const {
    std::ostringstream out;
    switch (kind()) {
        case VariantKind::NIL:
            out << "null";
            break;
        case VariantKind::BOOL:
            out << (to_bool() ? "true" : "false");
            break;
        case VariantKind::INT:
            out << to_int();
            break;
        case VariantKind::REAL:
            out << to_real();
            break;
        case VariantKind::TEXT:
            out << '"' << to_text() << '"';
            break;
        case VariantKind::VEC2:
            out << "(" << to_vec2().x << ", " << to_vec2().y << ")";
            break;
        case VariantKind::LIST: {
            out << "[";
            const char* sep = "";
            // exchange yields the old separator and leaves ", " for the next round, so the first
            // item has nothing before it: [1, 2].
            for (const auto& item : as_list()->items) out << std::exchange(sep, ", ") << item.describe();
            out << "]";
            break;
        }
        case VariantKind::MAP: {
            out << "{";
            const char* sep = "";
            for (const auto& [k, v] : *as_map())
                out << std::exchange(sep, ", ") << map_key_text(k) << ": " << v.describe();
            out << "}";
            break;
        }
        case VariantKind::RECORD: {
            const auto r = as_record();
            // Only the class name is printed; the fields are not entered, so records that refer to
            // each other cannot loop here.
            out << (r ? r->class_info().name() : std::string("null record"));
            break;
        }
    }
    return out.str();
}

// Works in turn with Record::deep_copy, which calls back here for each field. A list reached by
// two paths becomes two separate lists in the copy.
Variant deep_copy(const Variant& value) {
    switch (value.kind()) {
        case VariantKind::LIST: {
            auto copy = std::make_shared<List>();
            copy->element_type = value.as_list()->element_type;
            copy->items.reserve(value.as_list()->items.size());
            for (const auto& item : value.as_list()->items) copy->items.push_back(deep_copy(item));
            return copy;
        }
        case VariantKind::MAP: {
            auto copy = std::make_shared<Map>();
            // Setting in iteration order gives the copy the same entry order, which equality
            // depends on.
            for (const auto& [k, v] : *value.as_map()) copy->set(k, deep_copy(v));
            return copy;
        }
        case VariantKind::RECORD: {
            const auto r = value.as_record();
            // A null record pointer is copied as nil, so the kind changes from RECORD to NIL.
            return r ? Variant(r->deep_copy()) : Variant();
        }
        default:
            return value;
    }
}

namespace {

bool finite_inside(const Variant& value, std::unordered_set<const Record*>& seen) {
    switch (value.kind()) {
        case VariantKind::REAL:
            return std::isfinite(value.to_real());
        case VariantKind::VEC2: {
            const Vec2 v = value.to_vec2();
            return std::isfinite(v.x) && std::isfinite(v.y);
        }
        case VariantKind::LIST:
            for (const auto& item : value.as_list()->items)
                if (!finite_inside(item, seen)) return false;
            return true;
        case VariantKind::MAP:
            // Keys are integers or text, so only the values can hold a non-finite number.
            for (const auto& [k, v] : *value.as_map())
                if (!finite_inside(v, seen)) return false;
            return true;
        case VariantKind::RECORD: {
            const auto r = value.as_record();
            // A record already in seen counts as fine, which ends cycles. No bad number is lost by
            // this: the visit that inserted it checks its fields, and a false there travels
            // straight up to the caller.
            if (!r || !seen.insert(r.get()).second) return true;
            for (const Property* property : r->class_info().properties())
                if (!finite_inside(property->get(*r), seen)) return false;
            return true;
        }
        default:
            return true;
    }
}

}  // namespace

bool holds_only_finite_numbers(const Variant& value) {
    // The set starts empty for each call, since record fields may have changed since the last one.
    std::unordered_set<const Record*> seen;
    return finite_inside(value, seen);
}

ListPtr make_list(std::vector<Variant> items, std::string element_type) {
    auto list = std::make_shared<List>();
    list->items = std::move(items);
    list->element_type = std::move(element_type);
    return list;
}

MapPtr make_map() { return std::make_shared<Map>(); }

}  // namespace engine
