// Variant: the dynamic value of scene files, save data and by-name properties.
// Lists, maps and records are shared by reference (a list changed in place is changed for every holder);
// deep_copy() makes an independent value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Record;
class Variant;

struct Vec2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double s) const { return {x * s, y * s}; }
    double length() const;
};

// An ordered list; `element_type` names the type of a typed list ("" for an untyped one).
struct List {
    std::string element_type;
    std::vector<Variant> items;
};
using ListPtr = std::shared_ptr<List>;

// Map keys are integers or texts and keep their kind through a save round trip.
using MapKey = std::variant<std::int64_t, std::string>;
std::string map_key_text(const MapKey& key);

// A map that keeps insertion order.
class Map {
public:
    Variant* find(const MapKey& key);
    const Variant* find(const MapKey& key) const;
    bool contains(const MapKey& key) const { return find(key) != nullptr; }
    Variant& operator[](const MapKey& key);  // inserts nothing-valued entry when absent
    void set(const MapKey& key, Variant value);
    bool erase(const MapKey& key);
    void clear();
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    using Entry = std::pair<MapKey, Variant>;
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    struct KeyHash {
        std::size_t operator()(const MapKey& k) const;
    };
    std::vector<Entry> entries_;
    std::unordered_map<MapKey, std::size_t, KeyHash> index_;
};
using MapPtr = std::shared_ptr<Map>;
using RecordPtr = std::shared_ptr<Record>;

enum class VariantKind { NIL, BOOL, INT, REAL, TEXT, VEC2, LIST, MAP, RECORD };
const char* variant_kind_name(VariantKind kind);

class Variant {
public:
    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : value_(v) {}
    Variant(int v) : value_(std::int64_t{v}) {}
    Variant(long v) : value_(std::int64_t{v}) {}
    Variant(long long v) : value_(std::int64_t{v}) {}
    Variant(double v) : value_(v) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(Vec2 v) : value_(v) {}
    Variant(ListPtr v) : value_(std::move(v)) {}
    Variant(MapPtr v) : value_(std::move(v)) {}
    template <class R>
    requires std::is_base_of_v<Record, R> Variant(std::shared_ptr<R> v) : value_(RecordPtr(std::move(v))) {}

    VariantKind kind() const { return static_cast<VariantKind>(value_.index()); }
    bool is_nil() const { return kind() == VariantKind::NIL; }
    bool is_number() const { return kind() == VariantKind::INT || kind() == VariantKind::REAL; }

    // Lenient readers: numbers convert between integer and real, anything else gives the fallback.
    bool to_bool(bool fallback = false) const;
    std::int64_t to_int(std::int64_t fallback = 0) const;
    double to_real(double fallback = 0) const;
    std::string to_text(std::string fallback = {}) const;
    Vec2 to_vec2(Vec2 fallback = {}) const;
    ListPtr as_list() const;
    MapPtr as_map() const;
    RecordPtr as_record() const;
    template <class R>
    std::shared_ptr<R> as() const {
        return std::dynamic_pointer_cast<R>(as_record());
    }

    // Value equality for scalars and containers; records compare by identity.
    friend bool operator==(const Variant& a, const Variant& b);

    // A readable form for logs and tests.
    std::string describe() const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2, ListPtr, MapPtr, RecordPtr> value_;
};

// An independent copy: lists, maps and records are copied all the way down.
Variant deep_copy(const Variant& value);

// No NaN or infinity anywhere inside: reals, points, and all the way down lists, maps and record fields. A record
// met again (shared or a cycle) is looked at once.
bool holds_only_finite_numbers(const Variant& value);

ListPtr make_list(std::vector<Variant> items = {}, std::string element_type = {});
MapPtr make_map();

}  // namespace engine
