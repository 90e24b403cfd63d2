// By-name properties of a class, each declared once: name, kind and assignment rule; the default is the
// member's own initialiser, read from a default-constructed instance when first asked for.
// Records use them for get/set by name, deep copy and saves; nodes for scene files and tweens.
// A ClassInfo is static metadata owned by its class (a function-local static); ClassDb names them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/variant.h"

namespace engine {

// Conversion between a C++ field type and a Variant.
template <class T>
struct VariantTraits;

template <>
struct VariantTraits<bool> {
    static constexpr VariantKind kind = VariantKind::BOOL;
    static Variant to(bool v) { return v; }
    static bool from(const Variant& v) { return v.to_bool(); }
};
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct VariantTraits<T> {
    static constexpr VariantKind kind = VariantKind::INT;
    static Variant to(T v) { return static_cast<long long>(v); }
    static T from(const Variant& v) { return static_cast<T>(v.to_int()); }
};
template <class T>
requires std::is_enum_v<T>
struct VariantTraits<T> {
    static constexpr VariantKind kind = VariantKind::INT;
    static Variant to(T v) { return static_cast<long long>(v); }
    static T from(const Variant& v) { return static_cast<T>(v.to_int()); }
};
template <>
struct VariantTraits<double> {
    static constexpr VariantKind kind = VariantKind::REAL;
    static Variant to(double v) { return v; }
    static double from(const Variant& v) { return v.to_real(); }
};
template <>
struct VariantTraits<float> {
    static constexpr VariantKind kind = VariantKind::REAL;
    static Variant to(float v) { return static_cast<double>(v); }
    static float from(const Variant& v) { return static_cast<float>(v.to_real()); }
};
template <>
struct VariantTraits<std::string> {
    static constexpr VariantKind kind = VariantKind::TEXT;
    static Variant to(const std::string& v) { return v; }
    static std::string from(const Variant& v) { return v.to_text(); }
};
template <>
struct VariantTraits<Vec2> {
    static constexpr VariantKind kind = VariantKind::VEC2;
    static Variant to(Vec2 v) { return v; }
    static Vec2 from(const Variant& v) { return v.to_vec2(); }
};
template <>
struct VariantTraits<Variant> {
    static constexpr VariantKind kind = VariantKind::NIL;  // any kind
    static Variant to(const Variant& v) { return v; }
    static Variant from(const Variant& v) { return v; }
};
template <>
struct VariantTraits<ListPtr> {
    static constexpr VariantKind kind = VariantKind::LIST;
    static Variant to(const ListPtr& v) { return v; }
    static ListPtr from(const Variant& v) { return v.as_list(); }
};
template <>
struct VariantTraits<MapPtr> {
    static constexpr VariantKind kind = VariantKind::MAP;
    static Variant to(const MapPtr& v) { return v; }
    static MapPtr from(const Variant& v) { return v.as_map(); }
};
template <class R>
requires std::is_base_of_v<Record, R>
struct VariantTraits<std::shared_ptr<R>> {
    static constexpr VariantKind kind = VariantKind::RECORD;
    static Variant to(const std::shared_ptr<R>& v) { return v; }
    static std::shared_ptr<R> from(const Variant& v) { return v.as<R>(); }
};

struct Property {
    std::string name;
    VariantKind kind = VariantKind::NIL;
    std::function<Variant()> default_value;
    std::function<Variant(const Object&)> get;
    std::function<void(Object&, const Variant&)> set_raw;  // stores the value as it is (copies, loads)
    std::function<void(Object&, const Variant&)> assign;   // applies the field's assignment rule
    // The value changes only how the object is drawn (a tint, a draw order): a tree nothing draws may skip it.
    bool drawing_only = false;
};

class ClassInfo {
public:
    ClassInfo(std::string name, const ClassInfo* base = nullptr) : name_(std::move(name)), base_(base) {}
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;
    ClassInfo(ClassInfo&&) = default;

    const std::string& name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    bool is_a(std::string_view class_name) const;

    // The class's objects are only drawn (a picture): nothing but a drawing reads them. Not inherited: a
    // subclass may add what others read.
    bool is_drawing_only() const { return drawing_only_; }
    ClassInfo& drawing_only_class() {
        drawing_only_ = true;
        return *this;
    }
    // Marks the property declared last as drawing only (Property::drawing_only).
    ClassInfo& drawing_only_property() {
        if (!own_.empty()) own_.back().drawing_only = true;
        return *this;
    }

    // Own properties first looked up, then the base's.
    const Property* find(std::string_view property) const;
    // Base properties first, in declaration order.
    std::vector<const Property*> properties() const;

    // A plain data member; `rule`, when given, is the setter that applies the assignment rule.
    template <class C, class T, class Rule = std::nullptr_t>
    ClassInfo& field(std::string name, T C::*member, Rule rule = nullptr) {
        using Tr = VariantTraits<T>;
        Property p;
        p.name = std::move(name);
        p.kind = Tr::kind;
        p.default_value = [member] { return Tr::to(C{}.*member); };
        p.get = [member](const Object& o) { return Tr::to(static_cast<const C&>(o).*member); };
        p.set_raw = [member](Object& o, const Variant& v) { static_cast<C&>(o).*member = Tr::from(v); };
        if constexpr (std::is_same_v<Rule, std::nullptr_t>) {
            p.assign = p.set_raw;
        } else {
            p.assign = [rule](Object& o, const Variant& v) { (static_cast<C&>(o).*rule)(Tr::from(v)); };
        }
        own_.push_back(std::move(p));
        return *this;
    }

    // A property reached through accessor functions (nodes keep state behind setters).
    template <class C, class T>
    ClassInfo& property(std::string name, T (C::*getter)() const, void (C::*setter)(T)) {
        using Tr = VariantTraits<std::remove_cvref_t<T>>;
        Property p;
        p.name = std::move(name);
        p.kind = Tr::kind;
        p.default_value = [getter] { return Tr::to((C{}.*getter)()); };
        p.get = [getter](const Object& o) { return Tr::to((static_cast<const C&>(o).*getter)()); };
        p.set_raw = [setter](Object& o, const Variant& v) { (static_cast<C&>(o).*setter)(Tr::from(v)); };
        p.assign = p.set_raw;
        own_.push_back(std::move(p));
        return *this;
    }
    template <class C, class T>
    ClassInfo& property(std::string name, const T& (C::*getter)() const, void (C::*setter)(const T&)) {
        using Tr = VariantTraits<T>;
        Property p;
        p.name = std::move(name);
        p.kind = Tr::kind;
        p.default_value = [getter] { return Tr::to((C{}.*getter)()); };
        p.get = [getter](const Object& o) { return Tr::to((static_cast<const C&>(o).*getter)()); };
        p.set_raw = [setter](Object& o, const Variant& v) { (static_cast<C&>(o).*setter)(Tr::from(v)); };
        p.assign = p.set_raw;
        own_.push_back(std::move(p));
        return *this;
    }

private:
    std::string name_;
    const ClassInfo* base_;
    std::vector<Property> own_;
    bool drawing_only_ = false;
};

}  // namespace engine
