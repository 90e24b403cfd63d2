/*
 * Records drawing calls as plain commands, each stamped with the transform and tint in force, and
 * later plays them onto another canvas or works out the area they touch. The drawing methods all
 * go through add() and fill only the fields their kind uses; the rest keep their defaults, so
 * equal calls compare equal. replay() and reach() walk the commands in recorded order, which clips
 * depend on.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Soft edges reach half a pixel out, a thin line is widened to one: two logical pixels cover either at any
// output scale up to 4.
constexpr double FRINGE = 2;

// A negative size means the rectangle runs left or up from its origin: x 10 with width -4 becomes
// x 6 with width 4.
Rect2 normalized(const Rect2& r) {
    return {std::min(r.x, r.right()), std::min(r.y, r.bottom()), std::fabs(r.w), std::fabs(r.h)};
}

Rect2 united(const Rect2& a, const Rect2& b) {
    // Empty rectangles are left out, otherwise the empty starting value at 0, 0 would stretch the
    // union to the canvas corner.
    if (!a.has_area()) return b;
    if (!b.has_area()) return a;
    const double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

// Where a text lands, as the renderer places it: wrapped to its box, or aligned in the box's width.
Rect2 text_extent(const DrawCommand& c, Canvas& metrics) {
    // Wrapped text is measured at the box's width, not the style's wrap_width, which only switches
    // wrapping on here. The height comes from the measurement too, so text taller than its box is
    // covered.
    const bool wraps = c.style.wrap_width > 0 && c.rect.w > 0;
    const Vec2 size = metrics.measure_text(c.text, c.style, wraps ? c.rect.w : 0);
    double dx = 0;
    if (!wraps && c.rect.w > 0) {
        // A text 100 wide in a box of 300 starts 100 in when centred and 200 in when
        // right-aligned. Text wider than the box gets a negative shift and sticks out on the left.
        if (c.style.align == TextAlign::CENTER) dx = (c.rect.w - size.x) / 2;
        if (c.style.align == TextAlign::RIGHT) dx = c.rect.w - size.x;
    }
    // Outlines and shadows, and glyphs that stand out of their line.
    const double pad = 2 * std::fabs(c.style.effect_size) + c.style.size * 0.25;
    return Rect2{c.rect.x + dx, c.rect.y, size.x, size.y}.grown(pad);
}

Rect2 local_extent(const DrawCommand& c, Canvas& metrics) {
    using Kind = DrawCommand::Kind;
    switch (c.kind) {
        case Kind::RECT:
            // An outline is centred on the edge, so half its width falls outside; a filled shape
            // adds nothing.
            return normalized(c.rect).grown(c.filled ? 0 : c.line_width / 2);
        case Kind::ROUNDED_RECT:
        case Kind::TEXTURE:
        case Kind::NINE_PATCH:
            return normalized(c.rect);
        case Kind::CIRCLE: {
            const double r = c.size + (c.filled ? 0 : c.line_width / 2);
            return {c.from.x - r, c.from.y - r, 2 * r, 2 * r};
        }
        case Kind::LINE: {
            const double half = c.line_width / 2;
            // The box spans both ends in either direction; growing it by half the width gives a
            // level or upright line, flat until then, an area.
            return Rect2{std::min(c.from.x, c.to.x), std::min(c.from.y, c.to.y), std::fabs(c.to.x - c.from.x),
                         std::fabs(c.to.y - c.from.y)}
                .grown(half);
        }
        case Kind::TEXT:
            return text_extent(c, metrics);
        // Clips draw nothing themselves; reach() handles them before it asks for an extent.
        case Kind::PUSH_CLIP:
        case Kind::POP_CLIP:
            break;
    }
    return {};
}

}  // namespace

void DrawList::restart(Canvas& metrics) {
    // Transform and tint are reset along with the commands, so state left from the previous
    // recording cannot leak into the next and make equal drawings differ.
    metrics_ = &metrics;
    commands_.clear();
    transform_ = {};
    modulate_ = {};
}

// The reference points into the vector and holds only until the next add(), so callers fill it in
// at once.
DrawCommand& DrawList::add(DrawCommand::Kind kind) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = kind;
    c.transform = transform_;
    c.modulate = modulate_;
    return c;
}

void DrawList::push_clip(const Rect2& local_rect) { add(DrawCommand::Kind::PUSH_CLIP).rect = local_rect; }

void DrawList::pop_clip() { add(DrawCommand::Kind::POP_CLIP); }

void DrawList::draw_rect(const Rect2& rect, Color color, bool filled, double line_width) {
    DrawCommand& c = add(DrawCommand::Kind::RECT);
    c.rect = rect;
    c.color = color;
    c.filled = filled;
    c.line_width = line_width;
}

void DrawList::draw_rounded_rect(const Rect2& rect, double radius, Color fill, Color border, double border_width) {
    DrawCommand& c = add(DrawCommand::Kind::ROUNDED_RECT);
    c.rect = rect;
    c.size = radius;
    c.color = fill;
    c.border = border;
    c.line_width = border_width;
}

void DrawList::draw_circle(Vec2 center, double radius, Color color, bool filled, double line_width) {
    DrawCommand& c = add(DrawCommand::Kind::CIRCLE);
    c.from = center;
    c.size = radius;
    c.color = color;
    c.filled = filled;
    c.line_width = line_width;
}

void DrawList::draw_line(Vec2 from, Vec2 to, Color color, double width) {
    DrawCommand& c = add(DrawCommand::Kind::LINE);
    c.from = from;
    c.to = to;
    c.color = color;
    c.line_width = width;
}

void DrawList::draw_texture(std::string_view path, const Rect2& dest, Color tint, const TextureDraw& options) {
    DrawCommand& c = add(DrawCommand::Kind::TEXTURE);
    // Copies the path into the command's own string, as the caller's view may be gone by the time
    // of replay.
    c.text = path;
    c.rect = dest;
    c.color = tint;
    c.picture = options;
}

void DrawList::draw_nine_patch(std::string_view path, const Rect2& dest, const NinePatch& margins, Color tint) {
    DrawCommand& c = add(DrawCommand::Kind::NINE_PATCH);
    c.text = path;
    c.rect = dest;
    c.margins = margins;
    c.color = tint;
}

void DrawList::draw_text(std::string_view text, const TextStyle& style, const Rect2& box) {
    DrawCommand& c = add(DrawCommand::Kind::TEXT);
    c.text = text;
    c.style = style;
    c.rect = box;
}

void DrawList::replay(Canvas& canvas) const {
    using Kind = DrawCommand::Kind;
    for (const DrawCommand& c : commands_) {
        // Set before clips as well, because a clip rectangle is stored in the local coordinates of
        // its moment.
        canvas.set_transform(c.transform);
        canvas.set_modulate(c.modulate);
        switch (c.kind) {
            case Kind::RECT:
                canvas.draw_rect(c.rect, c.color, c.filled, c.line_width);
                break;
            case Kind::ROUNDED_RECT:
                canvas.draw_rounded_rect(c.rect, c.size, c.color, c.border, c.line_width);
                break;
            case Kind::CIRCLE:
                canvas.draw_circle(c.from, c.size, c.color, c.filled, c.line_width);
                break;
            case Kind::LINE:
                canvas.draw_line(c.from, c.to, c.color, c.line_width);
                break;
            case Kind::TEXTURE:
                canvas.draw_texture(c.text, c.rect, c.color, c.picture);
                break;
            case Kind::NINE_PATCH:
                canvas.draw_nine_patch(c.text, c.rect, c.margins, c.color);
                break;
            case Kind::TEXT:
                canvas.draw_text(c.text, c.style, c.rect);
                break;
            case Kind::PUSH_CLIP:
                canvas.push_clip(c.rect);
                break;
            case Kind::POP_CLIP:
                canvas.pop_clip();
                break;
        }
    }
}

Rect2 DrawList::reach(Canvas& metrics) const {
    Rect2 all;
    std::vector<Rect2> clips;
    for (const DrawCommand& c : commands_) {
        if (c.kind == DrawCommand::Kind::PUSH_CLIP) {
            const Rect2 r = bounding_box(c.transform, c.rect);
            // Each entry is already cut by the ones around it, so the top of the stack alone is
            // the clip in force. A rotated clip counts as its bounding box, which may be larger
            // than the clip but never smaller.
            clips.push_back(clips.empty() ? r : clips.back().intersection(r));
            continue;
        }
        if (c.kind == DrawCommand::Kind::POP_CLIP) {
            // A pop without a matching push is ignored.
            if (!clips.empty()) clips.pop_back();
            continue;
        }
        // The fringe is added after the transform, so it stays two canvas pixels however much the
        // node is scaled.
        Rect2 r = bounding_box(c.transform, local_extent(c, metrics)).grown(FRINGE);
        // Clipping comes after growing, so the fringe cannot reach past the clip.
        if (!clips.empty()) r = r.intersection(clips.back());
        all = united(all, r);
    }
    return all;
}

}  // namespace engine
