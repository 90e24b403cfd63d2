/*
 * Converts tints between hex text, Variant lists and four doubles. parse_hex is the strict reader
 * that from_hex and from_variant share for text; like the list branch, it fills a local array and
 * writes the result only once the whole input has passed, so a failed read leaves the caller's
 * colour as it was. Clamping and rounding happen on the way to text, in channel_byte.
 */
#include "engine/scene/color.h"

#include <cstdio>

#include "engine/core/log.h"

namespace engine {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int channel_byte(double v) {
    // Written as a negation so that NaN also gives 0 instead of reaching the cast.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    // Rounds to nearest: 0.5 gives 127.5 + 0.5, so 128.
    return static_cast<int>(v * 255.0 + 0.5);
}

}  // namespace

bool Color::parse_hex(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha stays 1 when the text has only six digits.
    double channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = hex_digit(text[i]);
        const int lo = hex_digit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = (hi * 16 + lo) / 255.0;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Color Color::from_hex(std::string_view text) {
    Color c;
    if (!parse_hex(text, c)) {
        log_warn("颜色文本无效: \"{}\"", text);
        return Color{};
    }
    return c;
}

std::string Color::to_hex() const {
    char buf[16];
    // Tests the rounded byte, so an alpha of 0.999 (254.7, rounded to 255) also takes the short
    // form.
    if (channel_byte(a) == 255)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", channel_byte(r), channel_byte(g), channel_byte(b));
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", channel_byte(r), channel_byte(g), channel_byte(b),
                      channel_byte(a));
    return buf;
}

bool Color::from_variant(const Variant& value, Color& out) {
    if (value.kind() == VariantKind::TEXT) return parse_hex(value.to_text(), out);
    const ListPtr list = value.as_list();
    if (!list || (list->items.size() != 3 && list->items.size() != 4)) return false;
    double channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < list->items.size(); ++i) {
        if (!list->items[i].is_number()) return false;
        // Not clamped, so numbers outside 0..1 survive here.
        channels[i] = list->items[i].to_real();
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Variant Color::to_variant() const { return make_list({r, g, b, a}); }

Color Color::lerp(const Color& to, double w) const {
    return {r + (to.r - r) * w, g + (to.g - g) * w, b + (to.b - b) * w, a + (to.a - a) * w};
}

}  // namespace engine
