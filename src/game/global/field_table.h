// FieldTable and Field<T>: the progress state of one owner (Master, a system's state service), each field declared
// once as a member with its name, save key, start value, what the ascension does to it and the rule its values obey.
// Assigning, loading, the by-name setter for scripts, the ascension reset and the save all derive from that one
// declaration, so no field can change without its key being written. Fields are members of their owner and
// register with the owner's table, which must be declared before them.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/variant.h"

namespace game {

class TesselSaver;

// A start (or reset) value: a value, or a function making a fresh one (lists, maps and records must not be shared
// between two assignments).
template <class T>
class Make {
public:
    Make(T value) : make_([value] { return value; }) {}
    template <class V>
    requires std::is_convertible_v<V, T> &&(!std::is_invocable_v<V>)Make(V value) : Make(T(value)) {}
    template <class F>
    requires std::is_invocable_r_v<T, F> Make(F make) : make_(std::move(make)) {}
    T operator()() const { return make_(); }

private:
    std::function<T()> make_;
};

// A range for FieldDecl::valid, both ends included.
template <class T>
std::function<bool(const T&)> between(T low, T high) {
    return [low, high](const T& v) { return v >= low && v <= high; };
}

// Every entry of a map of counts is a whole number in [low, high].
std::function<bool(const engine::MapPtr&)> counts_between(std::int64_t low, std::int64_t high);
// A rule for FieldDecl::rule: every count of the map held in [low, high] (sums saturate instead of wrapping).
std::function<engine::MapPtr(engine::MapPtr)> clamp_counts(std::int64_t low, std::int64_t high);
// a + b held within the integers (a gain near the top never wraps to a debt).
std::int64_t saturating_add(std::int64_t a, std::int64_t b);

template <class T>
struct FieldDecl {
    std::string_view name = {};  // the by-name setter's name
    std::string_view key = {};   // the save key; empty: kept in memory only
    Make<T> start = T{};
    std::optional<Make<T>> on_ascension = {};  // the value the ascension reset assigns; none: the ascension keeps it
    bool restored = true;                      // the regular load assigns the stored value
    // Applied to every assigned value before it is kept (floors); loads go through it too.
    std::function<T(T)> rule = {};
    // The values a slot may hold (a range no play can leave); a stored value outside it makes the slot damaged.
    std::function<bool(const T&)> valid = {};
    // Runs after each assignment has been kept and written (signals, logs).
    std::function<void()> after_set = {};
};

// What the table needs of a field, whatever its type.
class FieldBase {
public:
    virtual ~FieldBase() = default;
    virtual std::string_view name() const = 0;
    virtual std::string_view key() const = 0;
    virtual engine::VariantKind kind() const = 0;
    virtual bool restored() const = 0;
    virtual bool cleared_by_ascension() const = 0;
    virtual engine::Variant value() const = 0;
    virtual bool storable(const engine::Variant& stored) const = 0;
    // Assigns a value of the field's kind (checked by the caller); false when it does not convert (a record of
    // another type, a null list or map).
    virtual bool assign(const engine::Variant& value) = 0;
    virtual void reset_to_start() = 0;
    virtual void apply_ascension() = 0;
};

class FieldTable {
public:
    // `owner` names the table in messages ("Master").
    FieldTable(std::string owner, TesselSaver& saver);
    ~FieldTable();
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    const std::string& owner() const { return owner_; }
    // In declaration order.
    const std::vector<FieldBase*>& fields() const { return fields_; }
    FieldBase* find(std::string_view name) const;

    // Scripted play and tests: assigns a field by its name through its rule and write. Empty on success, else
    // why not (an unknown field, or a value of the wrong kind).
    std::string set_by_name(std::string_view name, const engine::Variant& value);

    // The stored value of the field when the store holds its key with the field's kind (any number for an integer
    // or a real; a record of the field's type), assigned as any assignment is. False, and the field unchanged,
    // when the store has no such value (a wrong kind is logged).
    bool restore(FieldBase& field);
    // restore() for every saved field the regular load assigns, in declaration order.
    void restore_all();
    // Writes every saved field's current value (the store then holds the very objects, so later in-place changes
    // of lists and maps made by the table reach it too).
    void write_all() const;
    // Every field the ascension clears gets its ascension value (written when saved).
    void apply_ascension();

    // Runs after every assignment of any field of the table (after the field's own after_set), with the field's
    // name: whoever shows a field follows it, whatever assigned it.
    void on_each_set(std::function<void(std::string_view)> changed) { changed_ = std::move(changed); }

    // What a field takes from the store: any number for a number (a store may hold 3.0 for 3).
    static bool loadable(engine::VariantKind field, const engine::Variant& value);

    // Used by the fields.
    void add(FieldBase& field);
    void write(std::string_view key, engine::Variant value) const;
    std::optional<engine::Variant> stored(std::string_view key, engine::VariantKind kind) const;
    void set_done(std::string_view name) const {
        if (changed_) changed_(name);
    }

private:
    std::string owner_;
    std::function<void(std::string_view)> changed_;
    TesselSaver& saver_;
    std::vector<FieldBase*> fields_;
    std::vector<std::string> declared_;  // the keys this table holds in the saver
};

// One field of a table. Read it with `field()`; lists, maps and records are handed out read-only, so every change
// goes through set() or modify(), which write the key.
template <class T>
class Field final : public FieldBase {
    using Traits = engine::VariantTraits<T>;

    template <class U>
    struct ViewOf {
        using type = const U&;
    };
    template <class U>
    struct ViewOf<std::shared_ptr<U>> {
        using type = std::shared_ptr<const U>;
    };

public:
    using View = typename ViewOf<T>::type;

    Field(FieldTable& table, FieldDecl<T> decl) : table_(table), decl_(std::move(decl)), value_(decl_.start()) {
        table_.add(*this);
    }

    // Whether a stored value may be loaded: the field's kind (any number for a number) and its range.
    bool storable(const engine::Variant& stored) const override {
        if (!FieldTable::loadable(Traits::kind, stored)) return false;
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            // A real stands for a whole number only when it is one the integers hold.
            if (stored.kind() == engine::VariantKind::REAL) {
                const double d = stored.to_real();
                if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) >= 9.2e18) return false;
            }
        }
        const T value = Traits::from(stored);
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return false;
        }
        if constexpr (!std::is_same_v<View, const T&>) {
            if (!value) return false;
        }
        return !decl_.valid || decl_.valid(value);
    }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    View operator()() const { return value_; }

    void set(T value) {
        value_ = keep(std::move(value));
        if (!decl_.key.empty()) table_.write(decl_.key, Traits::to(value_));
        if (decl_.after_set) decl_.after_set();
        table_.set_done(decl_.name);
    }
    // Adds to a whole number without wrapping; the rule then holds it in its range.
    void add(T delta) requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        set(saturating_add(value_, delta));
    }
    // Changes a list, map or record in place, then writes it as an assignment does.
    template <class F>
    void modify(F&& change) {
        static_assert(!std::is_same_v<View, const T&>, "modify() is for lists, maps and records; use set()");
        change(*value_);
        set(value_);
    }

    std::string_view name() const override { return decl_.name; }
    std::string_view key() const override { return decl_.key; }
    engine::VariantKind kind() const override { return Traits::kind; }
    bool restored() const override { return decl_.restored && !decl_.key.empty(); }
    bool cleared_by_ascension() const override { return decl_.on_ascension.has_value(); }
    engine::Variant value() const override { return Traits::to(value_); }
    bool assign(const engine::Variant& value) override {
        T converted = Traits::from(value);
        if constexpr (!std::is_same_v<View, const T&>) {
            if (!converted) return false;
        }
        set(std::move(converted));
        return true;
    }
    void reset_to_start() override { set(decl_.start()); }
    void apply_ascension() override {
        if (decl_.on_ascension) set((*decl_.on_ascension)());
    }

private:
    T keep(T value) const {
        if constexpr (!std::is_same_v<View, const T&>) {
            if (!value) value = decl_.start();  // a list, map or record is never missing
        }
        return decl_.rule ? decl_.rule(std::move(value)) : value;
    }

    FieldTable& table_;
    FieldDecl<T> decl_;
    T value_;
};

}  // namespace game
