// Rect2: an axis-aligned rectangle (position of its top-left corner and size), in whatever space it is used.
// A plain value type; in Variants (scene files, by-name properties) it is the list [x, y, width, height].
#pragma once

#include <algorithm>

#include "engine/core/class_info.h"
#include "engine/core/variant.h"
#include "engine/scene/transform2d.h"

namespace engine {

// A plain box value with no normalising: a negative width or height is kept as given, and
// has_area() is the test for a box worth using. The free function bounding_box() and the
// VariantTraits below build on its corners and list form.
struct Rect2 {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    Vec2 position() const { return {x, y}; }
    Vec2 size() const { return {w, h}; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool has_area() const { return w > 0 && h > 0; }
    // The right and bottom edges are excluded: {0, 0, 10, 10} contains (0, 0) but not (10, 5), so
    // neighbouring boxes share no point.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Rect2 intersection(const Rect2& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // {0, 0, 10, 10} and {5, 5, 10, 10} meet in {5, 5, 5, 5}. Boxes that merely touch, or lie
        // apart, give a zero-sized result.
        return r > l && b > t ? Rect2{l, t, r - l, b - t} : Rect2{l, t, 0, 0};
    }
    // A negative amount shrinks and may go past zero: a width of 4 grown by -3 becomes -2, so
    // check has_area() afterwards.
    Rect2 grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    friend bool operator==(const Rect2&, const Rect2&) = default;

    static bool from_variant(const Variant& value, Rect2& out) {
        const ListPtr list = value.as_list();
        if (!list || list->items.size() != 4) return false;
        double v[4];
        for (int i = 0; i < 4; ++i) {
            if (!list->items[static_cast<std::size_t>(i)].is_number()) return false;
            v[i] = list->items[static_cast<std::size_t>(i)].to_real();
        }
        // Written only once four numbers have been read, so a false return leaves `out` untouched.
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    Variant to_variant() const { return make_list({x, y, w, h}); }
};

// The upright rectangle around `r` as `t` places it.
inline Rect2 bounding_box(const Transform2D& t, const Rect2& r) {
    // After a turn any corner can be the outermost, so all four are mapped.
    const Vec2 corners[4] = {t.xform({r.x, r.y}), t.xform({r.right(), r.y}), t.xform({r.right(), r.bottom()}),
                             t.xform({r.x, r.bottom()})};
    double l = corners[0].x, top = corners[0].y, right = l, bottom = top;
    for (const Vec2 c : corners) {
        l = std::min(l, c.x), top = std::min(top, c.y), right = std::max(right, c.x), bottom = std::max(bottom, c.y);
    }
    return {l, top, right - l, bottom - top};
}

template <>
struct VariantTraits<Rect2> {
    static constexpr VariantKind kind = VariantKind::LIST;
    static Variant to(const Rect2& r) { return r.to_variant(); }
    static Rect2 from(const Variant& v) {
        Rect2 r;
        // The result is ignored on purpose of the signature: a value that is not four numbers
        // yields the zero rectangle.
        Rect2::from_variant(v, r);
        return r;
    }
};

}  // namespace engine
