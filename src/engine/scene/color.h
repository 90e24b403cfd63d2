// Color: an RGBA tint with channels 0..1, as used by modulate and tweens. A plain value type.
// In Variants (scene files, by-name properties, tweens) a colour is the list [r, g, b, a] or "#RRGGBB[AA]" text.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/class_info.h"
#include "engine/core/variant.h"

namespace engine {

struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    // "C3A438", "#C3A438" or "#C3A438FF"; false for anything else.
    static bool parse_hex(std::string_view text, Color& out);
    // Logs and gives opaque white for a malformed text.
    static Color from_hex(std::string_view text);
    // "#RRGGBB", or "#RRGGBBAA" when not opaque.
    std::string to_hex() const;

    // Texts as for parse_hex, or lists of three or four numbers.
    static bool from_variant(const Variant& value, Color& out);
    Variant to_variant() const;
    // Lets a colour be passed wherever a Variant is expected (tween targets, set()).
    operator Variant() const { return to_variant(); }

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color lerp(const Color& to, double weight) const;
    friend bool operator==(const Color&, const Color&) = default;
};

// Colour-valued properties are declared with ClassInfo::property like any other.
template <>
struct VariantTraits<Color> {
    static constexpr VariantKind kind = VariantKind::LIST;
    static Variant to(Color c) { return c.to_variant(); }
    static Color from(const Variant& v) {
        Color c;
        Color::from_variant(v, c);
        return c;
    }
};

}  // namespace engine
