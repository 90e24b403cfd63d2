/*
 * Keeps a region's shapes in local coordinates and turns them into a global graph on demand. The
 * typed setters check their input and mark the region dirty; a refused value is logged and leaves
 * the old state as it was. The list setters parse scene values and hand them to the typed ones, so
 * both routes share the same checks. get_graph is the one place that bakes and raises the
 * revision.
 */
#include "engine/navigation/navigation_region_2d.h"

#include <cmath>
#include <optional>

#include "engine/core/log.h"

namespace engine {

namespace {

// All or nothing: one item that is not a point rejects the whole list. An empty list succeeds with
// no points, which differs from nullopt and lets a scene clear the outline.
std::optional<std::vector<Vec2>> read_points(const Variant& value) {
    const ListPtr list = value.as_list();
    if (!list) return std::nullopt;
    std::vector<Vec2> points;
    for (const Variant& item : list->items) {
        Variant point;
        if (!fit_variant_to_kind(item, VariantKind::VEC2, point)) return std::nullopt;
        points.push_back(point.to_vec2());
    }
    return points;
}

ListPtr points_list(const std::vector<Vec2>& points) {
    std::vector<Variant> items(points.begin(), points.end());
    return make_list(std::move(items));
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool all_finite(const std::vector<Vec2>& points) {
    for (Vec2 p : points)
        if (!finite(p)) return false;
    return true;
}

}  // namespace

NavigationRegion2D::NavigationRegion2D() { add_to_group(GROUP); }

NavigationRegion2D::NavigationRegion2D(std::string name) : Node2D(std::move(name)) { add_to_group(GROUP); }

const ClassInfo& NavigationRegion2D::static_class_info() {
    static const ClassInfo info = std::move(
        ClassInfo("NavigationRegion2D", &Node2D::static_class_info())
            .property("outline", &NavigationRegion2D::get_outline_list, &NavigationRegion2D::set_outline_list)
            .property("obstacles", &NavigationRegion2D::get_obstacle_list, &NavigationRegion2D::set_obstacle_list)
            .property("agent_radius", &NavigationRegion2D::get_agent_radius, &NavigationRegion2D::set_agent_radius));
    return info;
}

void NavigationRegion2D::set_outline(std::vector<Vec2> outline) {
    // An empty outline is valid and removes the bound; one or two points enclose nothing and are
    // refused.
    if (!all_finite(outline) || (!outline.empty() && outline.size() < 3)) {
        log_warn("导航区域 {} 的边界无效 ({} 个点)", get_name(), outline.size());
        return;
    }
    outline_ = std::move(outline);
    dirty_ = true;
}

void NavigationRegion2D::add_obstacle_polygon(std::vector<Vec2> polygon) {
    if (polygon.size() < 3 || !all_finite(polygon)) {
        log_warn("导航区域 {} 的障碍多边形无效 ({} 个点)", get_name(), polygon.size());
        return;
    }
    polygons_.push_back(std::move(polygon));
    dirty_ = true;
}

void NavigationRegion2D::add_obstacle_rect(const Rect2& rect) {
    // The corner order is free, since the graph rewinds each polygon when baking. A rectangle
    // without area passes the checks here but is dropped by the bake.
    add_obstacle_polygon(
        {rect.position(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}});
}

void NavigationRegion2D::add_obstacle_circle(Vec2 center, double radius) {
    // Written as !(radius > 0) so that NaN is refused as well; `radius <= 0` would be false for
    // it.
    if (!finite(center) || !(radius > 0) || !std::isfinite(radius)) {
        log_warn("导航区域 {} 的圆形障碍无效 (半径 {})", get_name(), radius);
        return;
    }
    circles_.push_back({center, radius});
    dirty_ = true;
}

void NavigationRegion2D::clear_obstacles() {
    // The outline and the agent radius stay.
    polygons_.clear();
    circles_.clear();
    dirty_ = true;
}

void NavigationRegion2D::set_agent_radius(double radius) {
    // Zero is accepted, unlike for circles: the graph raises it to its minimum clearance. The
    // negated comparison also catches NaN.
    if (!(radius >= 0) || !std::isfinite(radius)) {
        log_warn("导航区域 {} 的角色半径无效: {}", get_name(), radius);
        return;
    }
    agent_radius_ = radius;
    dirty_ = true;
}

ListPtr NavigationRegion2D::get_outline_list() const { return points_list(outline_); }

void NavigationRegion2D::set_outline_list(ListPtr points) {
    if (auto read = read_points(Variant(points))) {
        set_outline(std::move(*read));
        return;
    }
    log_warn("导航区域 {} 的边界不是点的列表", get_name());
}

// Writes polygons first and circles after them, whatever order they were added in. Rectangles were
// stored as polygons and come back in that form.
ListPtr NavigationRegion2D::get_obstacle_list() const {
    auto list = make_list();
    for (const auto& polygon : polygons_) {
        auto m = make_map();
        m->set("polygon", points_list(polygon));
        list->items.emplace_back(m);
    }
    for (const NavCircle& circle : circles_) {
        auto m = make_map();
        m->set("center", circle.center);
        m->set("radius", circle.radius);
        list->items.emplace_back(m);
    }
    return list;
}

void NavigationRegion2D::set_obstacle_list(ListPtr obstacles) {
    // The list replaces the old obstacles, so a null list simply clears them.
    clear_obstacles();
    if (!obstacles) return;
    // Forms are tried in the order polygon, rect, circle. An item with a "polygon" key is never
    // tried as another form, even when its points do not read, while an unreadable "rect" still
    // falls through to the circle test. A bad item does not stop the ones after it.
    for (const Variant& item : obstacles->items) {
        const MapPtr m = item.as_map();
        Rect2 rect;
        Variant center;
        if (!m) {
            log_warn("导航区域 {} 的障碍不是对象: {}", get_name(), item.describe());
        } else if (const Variant* polygon = m->find("polygon")) {
            if (auto points = read_points(*polygon))
                add_obstacle_polygon(std::move(*points));
            else
                log_warn("导航区域 {} 的障碍多边形不是点的列表", get_name());
        } else if (const Variant* r = m->find("rect"); r && Rect2::from_variant(*r, rect)) {
            add_obstacle_rect(rect);
        } else if (const Variant* c = m->find("center"), *radius = m->find("radius");
                   c && radius && radius->is_number() && fit_variant_to_kind(*c, VariantKind::VEC2, center)) {
            add_obstacle_circle(center.to_vec2(), radius->to_real());
        } else {
            log_warn("导航区域 {} 的障碍无法识别: {}", get_name(), item.describe());
        }
    }
}

NavShapes NavigationRegion2D::global_shapes() const {
    const Transform2D t = get_global_transform();
    // Takes its points by value, so the stored local shapes stay untouched.
    auto to_global = [&t](std::vector<Vec2> points) {
        for (Vec2& p : points) p = t.xform(p);
        return points;
    };
    NavShapes shapes;
    shapes.outline = to_global(outline_);
    for (const auto& polygon : polygons_) shapes.polygons.push_back(to_global(polygon));
    // The determinant is the factor by which areas grow, so its root is the factor for lengths: a
    // scale of 2 by 2 gives 4 and doubles the radius. The absolute value covers mirrored
    // transforms.
    const double scale = std::sqrt(std::fabs(t.determinant()));
    for (const NavCircle& circle : circles_) shapes.circles.push_back({t.xform(circle.center), circle.radius * scale});
    return shapes;
}

const NavigationGraph& NavigationRegion2D::get_graph() {
    const Transform2D now = get_global_transform();
    // The transform is compared on each query because moving the node or a parent does not set
    // `dirty_`.
    if (dirty_ || now != baked_transform_) {
        graph_ = NavigationGraph(global_shapes(), agent_radius_);
        baked_transform_ = now;
        dirty_ = false;
        // The revision moves only here, so read it after get_graph to get the number of the graph
        // in use. The returned reference shows the new graph after a later bake.
        ++revision_;
    }
    return graph_;
}

}  // namespace engine
