/*
 * Shows a graph map that can be panned and zoomed, and turns pointer events into node events.
 * Positions and radii are in graph units and pan_zoom_ converts between them and the view, so
 * input goes through to_graph() before hit testing and drawing runs under its transform.
 * gui_input() updates the pan, zoom, hover and selection that draw_control() reads on the next
 * draw. Nodes are never activated here: node_input reports the event, and its receiver decides
 * what follows.
 */
#include "engine/graph/graph_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/ui/gui.h"

namespace engine {

namespace {

// The sizes below, like the node radius, are drawn under the pan and zoom transform, so they grow
// and shrink with the map.
constexpr double LINK_WIDTH = 8;
constexpr double RIM_WIDTH = 4;
constexpr double NAME_GAP = 12;     // between a node and its name
constexpr double NAME_HEIGHT = 48;  // room a name takes below its node, for panning limits
constexpr double COST_RADIUS = 24;
constexpr double GLOW_PERIOD = 1.6;  // seconds of one breath of the "may be activated" glow

// Scales the alpha the colour already has: 0.5 with a factor of 0.6 becomes 0.3.
Color with_alpha(Color c, double a) { return {c.r, c.g, c.b, c.a * a}; }

}  // namespace

GraphView::GraphView() {
    set_mouse_filter(MouseFilter::STOP);
    set_clip_contents(true);
}

const ClassInfo& GraphView::static_class_info() {
    // Built on the first call. Properties are written through the setters, so their limits on
    // radius and zoom hold for values set by name as well.
    static const ClassInfo info =
        std::move(ClassInfo("GraphView", &Control::static_class_info())
                      .property("root_position", &GraphView::get_root_position, &GraphView::set_root_position)
                      .property("budget", &GraphView::get_budget, &GraphView::set_budget)
                      .property("node_radius", &GraphView::get_node_radius, &GraphView::set_node_radius)
                      .property("min_zoom", &GraphView::get_min_zoom, &GraphView::set_min_zoom)
                      .property("max_zoom", &GraphView::get_max_zoom, &GraphView::set_max_zoom)
                      .property("zoom", &GraphView::get_zoom, &GraphView::set_zoom)
                      .property("pan", &GraphView::get_pan, &GraphView::set_pan)
                      .property("budget_caption", &GraphView::get_budget_caption, &GraphView::set_budget_caption)
                      .property("show_budget", &GraphView::is_budget_shown, &GraphView::set_budget_shown));
    return info;
}

// Anything below 1 becomes 1, and so does NaN, because std::max returns its first argument when
// the comparison fails.
void GraphView::set_node_radius(double radius) { node_radius_ = std::max(1.0, radius); }

void GraphView::set_min_zoom(double zoom) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(zoom > 0)) return;
    min_zoom_ = zoom;
    // Raises the other limit when needed so that the minimum never exceeds it: with limits 0.5 and
    // 2, a new minimum of 3 makes both 3.
    max_zoom_ = std::max(max_zoom_, zoom);
    // Asks for the current zoom again, a factor of 1, so that zoom_at gets to apply the new
    // limits.
    set_zoom(pan_zoom_.zoom);
}

void GraphView::set_max_zoom(double zoom) {
    if (!(zoom > 0)) return;
    max_zoom_ = zoom;
    min_zoom_ = std::min(min_zoom_, zoom);
    set_zoom(pan_zoom_.zoom);
}

void GraphView::set_zoom(double zoom) {
    if (!(zoom > 0)) return;
    // zoom_at takes a factor, not a level: going from 0.5 to 1.5 passes 3. The middle of the view
    // is the fixed point.
    pan_zoom_.zoom_at(get_size() * 0.5, zoom / pan_zoom_.zoom, min_zoom_, max_zoom_);
}

void GraphView::zoom_steps(Vec2 view_point, double steps) {
    // Steps multiply, so one step in and one step out cancel unless a limit intervenes, and
    // fractional steps work too.
    pan_zoom_.zoom_at(view_point, std::pow(WHEEL_ZOOM_STEP, steps), min_zoom_, max_zoom_);
    hold_in_view();
}

void GraphView::center_on(int index) {
    const GraphNode* n = graph_.node(index);
    if (!n) return;
    // A graph point appears at point * zoom + offset; this solves for the offset that puts the
    // node in the middle of the view.
    pan_zoom_.offset = get_size() * 0.5 - n->position * pan_zoom_.zoom;
}

// An index that names no node clears the selection.
void GraphView::set_selected(int index) { selected_ = graph_.node(index) ? index : GraphMap::NONE; }

double GraphView::hit_radius() const {
    // A node never becomes a smaller target than the touch minimum, however far the map is zoomed out.
    return std::max(node_radius_, get_theme().touch_target / 2 / pan_zoom_.zoom);
}

int GraphView::node_at(Vec2 view_point) const {
    const Vec2 p = pan_zoom_.to_graph(view_point);
    const double reach = hit_radius();
    int best = GraphMap::NONE;
    double best_distance = reach;
    for (const GraphNode& n : graph_.nodes()) {
        const double d = (n.position - p).length();
        // best_distance starts at the reach, so a point exactly on the edge still hits. On a tie
        // the later node wins, which is also the one drawn on top.
        if (d <= best_distance) {
            best = n.index;
            best_distance = d;
        }
    }
    return best;
}

Rect2 GraphView::content_rect() const {
    const Rect2 b = graph_.bounds();
    // Extra height is added only at the bottom, where names hang. A lone root at the origin with
    // radius 40 gives x and y of -40, width 80 and height 80 + 12 + 48 = 140.
    return {b.x - node_radius_, b.y - node_radius_, b.w + 2 * node_radius_,
            b.h + 2 * node_radius_ + NAME_GAP + NAME_HEIGHT};
}

void GraphView::hold_in_view() {
    // Before layout the view has no size, and there is nothing to hold the map against.
    if (get_size().x > 0 && get_size().y > 0) pan_zoom_.keep_in_view(content_rect(), get_size(), KEEP_IN_SIGHT);
}

// --- input

void GraphView::gui_input(InputEvent& event) {
    switch (event.kind) {
        case InputKind::WHEEL:
            if (event.wheel.y == 0) return;
            zoom_steps(event.position, event.wheel.y);
            event.handled = true;
            return;
        case InputKind::MOUSE_BUTTON: {
            // Worked out before panning_ is cleared below; otherwise the release that ends a drag
            // would also reach the node under the pointer.
            const bool ends_pan = event.button == MouseButton::LEFT && !event.pressed && panning_;
            if (event.button == MouseButton::LEFT) {
                armed_ = event.pressed;
                if (event.pressed) press_at_ = event.position;
                if (!event.pressed) panning_ = false;
            }
            event.handled = true;
            if (ends_pan) return;
            const int index = node_at(event.position);
            if (index == GraphMap::NONE) return;
            // Selected before the signal goes out, so a handler already sees the new selection.
            // Releases and other buttons are reported without selecting.
            if (event.pressed && event.button == MouseButton::LEFT) selected_ = index;
            // For the root the record passed here is null.
            node_input.emit(event, index, graph_.node(index)->data);
            return;
        }
        case InputKind::MOUSE_MOTION:
            // Hover follows the pointer even when no button is held, so it is updated before the
            // armed_ test.
            hovered_node_ = node_at(event.position);
            if (!armed_) return;
            if (!panning_ && (event.position - press_at_).length() > Gui::DRAG_THRESHOLD) {
                panning_ = true;
                // The motion so far moves the map too, so it does not lag behind the finger.
                pan_zoom_.pan(event.position - press_at_ - event.relative);
            }
            // The motion that crosses the threshold runs both blocks. If the pointer is 12 from
            // the press and this event moved it by 8, the block above pans 4 and this one 8, 12 in
            // all.
            if (panning_) {
                pan_zoom_.pan(event.relative);
                hold_in_view();
            }
            event.handled = true;
            return;
        default:
            return;
    }
}

void GraphView::process(double delta) {
    // Wrapping at one full period keeps the value small and shows no jump, because the glow's
    // cosine repeats there.
    time_ = std::fmod(time_ + delta, GLOW_PERIOD);
    // Motion outside the view may not arrive here, so the highlight is dropped when the control is
    // no longer hovered.
    if (!is_hovered()) hovered_node_ = GraphMap::NONE;
}

// --- drawing

GraphView::Look GraphView::look_of(const GraphNode& node) const {
    if (node.index == GraphMap::ROOT) return Look::ROOT;
    if (node.active) return Look::ACTIVE;
    if (graph_.can_activate(node.index)) return Look::AVAILABLE;
    const GraphNode* link = graph_.node(node.link_to);
    // The link is active here only if the cost is what stands in the way, which tells REACHABLE
    // from LOCKED.
    return link && link->active ? Look::REACHABLE : Look::LOCKED;
}

void GraphView::draw_control(Canvas& canvas) {
    const Rect2 area = get_local_rect();
    canvas.push_clip(area);
    // Kept so that the budget can be drawn in view coordinates afterwards, unmoved by pan and
    // zoom.
    const Transform2D base = canvas.get_transform();
    canvas.set_transform(base * pan_zoom_.transform());

    // What the view shows, in graph units, with room for a node's glow and name.
    const Vec2 top_left = pan_zoom_.to_graph({0, 0});
    const Vec2 bottom_right = pan_zoom_.to_graph(area.size());
    // Nodes are culled by their centre alone, so the margin must cover what they draw around it. A
    // radius of 40 gives 128, against 58 for the widest glow and 100 for the space a name takes.
    const Rect2 visible = Rect2{top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y}.grown(
        node_radius_ * 2 + NAME_HEIGHT);

    // Links go first so that nodes cover them.
    draw_links(canvas, visible);
    for (const GraphNode& n : graph_.nodes()) {
        if (!visible.contains(n.position)) continue;
        if (n.index == GraphMap::ROOT)
            draw_root(canvas, n);
        else
            draw_node(canvas, n);
    }

    canvas.set_transform(base);
    if (show_budget_) draw_budget(canvas);
    canvas.pop_clip();
}

void GraphView::draw_links(Canvas& canvas, const Rect2& visible) const {
    const Theme& theme = get_theme();
    for (const GraphNode& n : graph_.nodes()) {
        const GraphNode* from = graph_.node(n.link_to);
        // The root links to NONE, which finds no node, so it draws no link.
        if (!from) continue;
        if (!visible.contains(n.position) && !visible.contains(from->position)) continue;
        // Links run between the rims, so translucent looks never show a line through a node.
        const Vec2 d = n.position - from->position;
        const double length = d.length();
        // Rims that touch or overlap leave no room for a line; this also keeps coincident nodes
        // from dividing by zero below. Centres 100 apart with radius 40 leave a line of 20.
        if (length <= 2 * node_radius_) continue;
        const Vec2 unit = d * (1 / length);
        const Vec2 a = from->position + unit * node_radius_;
        const Vec2 b = n.position - unit * node_radius_;
        Color color = with_alpha(theme.text_disabled, 0.6);
        if (n.active)
            color = theme.gold;
        else if (from->active)
            color = with_alpha(theme.gold, 0.45);
        canvas.draw_line(a + Vec2{0, 4}, b + Vec2{0, 4}, Color{0, 0, 0, 0.3}, LINK_WIDTH);  // shadow
        canvas.draw_line(a, b, color, LINK_WIDTH);
    }
}

void GraphView::draw_node(Canvas& canvas, const GraphNode& node) const {
    const Theme& theme = get_theme();
    const Look look = look_of(node);
    const Vec2 c = node.position;
    const double r = node_radius_;
    const bool hovered = node.index == hovered_node_;

    // Breathing glow behind a node the budget can buy now.
    if (look == Look::AVAILABLE) {
        // Runs from 0 at the start of the period to 1 at 0.8 s and back, so the glow's radius
        // swings between r + 10 and r + 18 and its alpha between 0.12 and 0.28.
        const double breath = 0.5 - 0.5 * std::cos(time_ / GLOW_PERIOD * 2 * std::numbers::pi);
        canvas.draw_circle(c, r + 10 + 8 * breath, with_alpha(theme.gold, 0.12 + 0.16 * breath));
    }
    canvas.draw_circle(c + Vec2{0, 6}, r + 2, Color{0, 0, 0, 0.35});  // shadow, light from the top left
    Color body = look == Look::ACTIVE ? Color::from_hex("2E3B6B") : theme.panel_raised;
    if (look == Look::LOCKED) body = theme.panel;
    if (hovered) body = body.lerp(Color{1, 1, 1, 1}, 0.08);
    canvas.draw_circle(c, r, body);
    canvas.draw_circle(c - Vec2{r * 0.22, r * 0.22}, r * 0.62, Color{1, 1, 1, 0.05});  // soft highlight

    // Never null here: add_node() refuses a node without a record, and draw_control() sends the
    // root, which has none, to draw_root().
    const GraphNodeData& data = *node.data;
    const double side = r * 1.2;
    Color tint{1, 1, 1, 1};
    if (look == Look::REACHABLE) tint = {0.75, 0.75, 0.78, 1};
    if (look == Look::LOCKED) tint = {0.45, 0.45, 0.5, 1};
    if (!data.icon.empty()) canvas.draw_texture(data.icon, {c.x - side / 2, c.y - side / 2, side, side}, tint);

    Color rim = theme.text_disabled;
    if (look == Look::ACTIVE) rim = theme.gold;
    if (look == Look::AVAILABLE) rim = theme.gold_hover;
    if (look == Look::REACHABLE) rim = with_alpha(theme.gold, 0.5);
    // Drawn half a rim width inside r, so that a stroke centred on this radius ends at the node's
    // edge.
    canvas.draw_circle(c, r - RIM_WIDTH / 2, rim, false, RIM_WIDTH);
    if (node.index == selected_) canvas.draw_circle(c, r + 12, theme.gold_hover, false, 3);

    TextStyle name = theme.text_style(TextRole::SMALL);
    name.align = TextAlign::CENTER;
    name.color = look == Look::ACTIVE ? theme.text : look == Look::LOCKED ? theme.text_disabled : theme.text_dim;
    const Vec2 name_size = canvas.measure_text(data.name, name);
    canvas.draw_text(data.name, name, {c.x - name_size.x / 2, c.y + r + NAME_GAP, name_size.x, name_size.y});

    // The price, until it is paid; red while the budget does not cover it.
    if (look == Look::ACTIVE) return;
    // 0.72 along both axes is about 1.02 r from the centre, which places the badge on the lower
    // right rim.
    const Vec2 badge = c + Vec2{r * 0.72, r * 0.72};
    canvas.draw_circle(badge, COST_RADIUS, theme.background);
    canvas.draw_circle(badge, COST_RADIUS - 1, theme.gold, false, 2);
    TextStyle cost = theme.text_style(TextRole::SMALL);
    cost.size = 26;
    cost.weight = FontWeight::BOLD;
    // Compares the budget only, so a locked node can show its price in the affordable colour.
    cost.color = graph_.get_budget() >= data.cost ? theme.gold_hover : theme.bad;
    const std::string text = std::to_string(data.cost);
    const Vec2 size = canvas.measure_text(text, cost);
    canvas.draw_text(text, cost, {badge.x - size.x / 2, badge.y - size.y / 2, size.x, size.y});
}

void GraphView::draw_root(Canvas& canvas, const GraphNode& node) const {
    const Theme& theme = get_theme();
    const Vec2 c = node.position;
    // Smaller than an ordinary node, while links and hit testing still use the full radius. At a
    // radius of 40 the disc is 32 and links stop at 40, within the glow of 50.
    const double r = node_radius_ * 0.8;
    canvas.draw_circle(c, r + 18, with_alpha(theme.gold, 0.18));
    canvas.draw_circle(c + Vec2{0, 6}, r, Color{0, 0, 0, 0.35});
    canvas.draw_circle(c, r, theme.gold);
    canvas.draw_circle(c, r * 0.62, theme.text);
    canvas.draw_circle(c - Vec2{r * 0.18, r * 0.18}, r * 0.3, Color{1, 1, 1, 0.6});
    if (node.index == selected_) canvas.draw_circle(c, r + 12, theme.gold_hover, false, 3);
}

void GraphView::draw_budget(Canvas& canvas) const {
    const Theme& theme = get_theme();
    TextStyle caption = theme.text_style(TextRole::SMALL);
    caption.color = theme.text_dim;
    TextStyle number = theme.text_style(TextRole::BODY);
    number.weight = FontWeight::BOLD;
    number.color = theme.gold_hover;
    const std::string value = std::to_string(graph_.get_budget());
    const Vec2 caption_size = budget_caption_.empty() ? Vec2{0, 0} : canvas.measure_text(budget_caption_, caption);
    const Vec2 number_size = canvas.measure_text(value, number);
    // With no caption the gap goes too, so the number alone sits evenly between the paddings.
    const double gap = budget_caption_.empty() ? 0 : theme.gap;
    const double inner_w = caption_size.x + gap + number_size.x;
    const double inner_h = std::max(caption_size.y, number_size.y);
    const StyleBox& box = theme.panel_raised_box;
    const double w = inner_w + 2 * theme.padding;
    const double h = std::max(theme.touch_target * 0.75, inner_h + theme.gap);
    // Anchored to the right edge, so a longer number widens the pill to the left.
    const Rect2 r{get_size().x - theme.padding - w, theme.padding, w, h};
    // A copy, because the rounded radius must not change the theme's own box.
    StyleBox pill = box;
    pill.radius = h / 2;
    pill.draw(canvas, r);
    double x = r.x + theme.padding;
    if (!budget_caption_.empty()) {
        canvas.draw_text(budget_caption_, caption, {x, r.y + (h - caption_size.y) / 2, caption_size.x, caption_size.y});
        x += caption_size.x + gap;
    }
    canvas.draw_text(value, number, {x, r.y + (h - number_size.y) / 2, number_size.x, number_size.y});
}

}  // namespace engine
