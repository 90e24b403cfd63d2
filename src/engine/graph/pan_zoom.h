// PanZoom: how a graph view looks onto its graph — a zoom factor and an offset, graph point p showing at
// p × zoom + offset in the view. Zooming keeps the point under the pointer still; panning can be held so the
// content never leaves the view entirely. A plain value.
#pragma once

#include "engine/render/rect2.h"
#include "engine/scene/transform2d.h"

namespace engine {

struct PanZoom {
    Vec2 offset{0, 0};
    double zoom = 1;

    Vec2 to_view(Vec2 graph_point) const { return graph_point * zoom + offset; }
    Vec2 to_graph(Vec2 view_point) const { return (view_point - offset) * (1 / zoom); }
    Rect2 to_view(const Rect2& graph_rect) const;
    Transform2D transform() const { return Transform2D::make(offset, 0, {zoom, zoom}); }

    void pan(Vec2 by) { offset = offset + by; }
    // Multiplies the zoom by `factor`, held within [min_zoom, max_zoom], keeping the graph point under the view
    // point `anchor` where it is.
    void zoom_at(Vec2 anchor, double factor, double min_zoom, double max_zoom);
    // Moves the offset the least that keeps at least `keep` view units of `content` (graph units) inside a view
    // of `view_size` on each axis (all of it, when it is smaller than that).
    void keep_in_view(const Rect2& content, Vec2 view_size, double keep);
};

}  // namespace engine
