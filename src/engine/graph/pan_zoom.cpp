#include "engine/graph/pan_zoom.h"

#include <algorithm>

namespace engine {

namespace {

// The offset along one axis that keeps [lo, lo + length] (view units, offset excluded) overlapping [0, view]
// by at least `keep`.
double held(double offset, double lo, double length, double view, double keep) {
    const double overlap = std::min(keep, std::min(length, view));
    const double min_offset = overlap - lo - length;    // the content's far edge at `overlap`
    const double max_offset = view - overlap - lo;      // its near edge at view - `overlap`
    return std::clamp(offset, min_offset, max_offset);  // min <= max, as overlap <= min(length, view)
}

}  // namespace

Rect2 PanZoom::to_view(const Rect2& graph_rect) const {
    const Vec2 p = to_view(graph_rect.position());
    return {p.x, p.y, graph_rect.w * zoom, graph_rect.h * zoom};
}

void PanZoom::zoom_at(Vec2 anchor, double factor, double min_zoom, double max_zoom) {
    if (!(factor > 0)) return;
    const double next = std::clamp(zoom * factor, min_zoom, max_zoom);
    const Vec2 under = to_graph(anchor);
    zoom = next;
    offset = anchor - under * zoom;
}

void PanZoom::keep_in_view(const Rect2& content, Vec2 view_size, double keep) {
    const Rect2 r{content.x * zoom, content.y * zoom, content.w * zoom, content.h * zoom};
    offset = {held(offset.x, r.x, r.w, view_size.x, keep), held(offset.y, r.y, r.h, view_size.y, keep)};
}

}  // namespace engine
