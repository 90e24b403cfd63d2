/*
 * Turns anchors, offsets, minimum sizes and container slots into rectangles, and ties controls to
 * themes, focus and scene-file words. A change in what a control needs marks it and its ancestors
 * dirty; the next draw of a top-level control measures, anchors that control to the canvas and
 * arranges its subtree from the top down. Measuring has to precede placing, because both the
 * anchor step and the container step work from the combined minimum. Setters place the control at
 * once with the cached minimum, so its rectangle may change again at the next layout. Focus
 * requests go through the Gui service, which may be absent.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/canvas.h"
#include "engine/render/view.h"
#include "engine/ui/gui.h"

namespace engine {

namespace {

// Exact, case-sensitive lookup. An unknown word leaves `out` as it was, so callers can keep their
// old value.
template <class E, std::size_t N>
bool parse_word(std::string_view name, const std::array<std::pair<E, const char*>, N>& words, E& out) {
    for (const auto& [value, word] : words) {
        if (name == word) {
            out = value;
            return true;
        }
    }
    return false;
}

template <class E, std::size_t N>
const char* word_of(E value, const std::array<std::pair<E, const char*>, N>& words) {
    for (const auto& [v, word] : words)
        if (v == value) return word;
    // A value outside the table gets the first entry's word, so the order of the tables matters:
    // "stop", "none" and "begin" are the fallbacks.
    return words[0].second;
}

constexpr std::array<std::pair<MouseFilter, const char*>, 3> MOUSE_FILTERS{
    {{MouseFilter::STOP, "stop"}, {MouseFilter::PASS, "pass"}, {MouseFilter::IGNORE, "ignore"}}};
constexpr std::array<std::pair<FocusMode, const char*>, 3> FOCUS_MODES{
    {{FocusMode::NONE, "none"}, {FocusMode::CLICK, "click"}, {FocusMode::ALL, "all"}}};
constexpr std::array<std::pair<GrowDirection, const char*>, 3> GROW_DIRECTIONS{
    {{GrowDirection::BEGIN, "begin"}, {GrowDirection::END, "end"}, {GrowDirection::BOTH, "both"}}};

struct PresetInfo {
    LayoutPreset preset;
    const char* name;
    // Left, top, right, bottom, in the same order as Control::anchors_, which is filled by a
    // straight copy. Entries 0 and 2 span the x axis, 1 and 3 the y axis. An equal pair pins the
    // control to a point; a 0 and 1 pair stretches it with the parent.
    double anchors[4];
};
constexpr PresetInfo PRESETS[] = {
    {LayoutPreset::TOP_LEFT, "top_left", {0, 0, 0, 0}},
    {LayoutPreset::TOP_RIGHT, "top_right", {1, 0, 1, 0}},
    {LayoutPreset::BOTTOM_LEFT, "bottom_left", {0, 1, 0, 1}},
    {LayoutPreset::BOTTOM_RIGHT, "bottom_right", {1, 1, 1, 1}},
    {LayoutPreset::CENTER_LEFT, "center_left", {0, 0.5, 0, 0.5}},
    {LayoutPreset::CENTER_TOP, "center_top", {0.5, 0, 0.5, 0}},
    {LayoutPreset::CENTER_RIGHT, "center_right", {1, 0.5, 1, 0.5}},
    {LayoutPreset::CENTER_BOTTOM, "center_bottom", {0.5, 1, 0.5, 1}},
    {LayoutPreset::CENTER, "center", {0.5, 0.5, 0.5, 0.5}},
    {LayoutPreset::LEFT_WIDE, "left_wide", {0, 0, 0, 1}},
    {LayoutPreset::TOP_WIDE, "top_wide", {0, 0, 1, 0}},
    {LayoutPreset::RIGHT_WIDE, "right_wide", {1, 0, 1, 1}},
    {LayoutPreset::BOTTOM_WIDE, "bottom_wide", {0, 1, 1, 1}},
    {LayoutPreset::VCENTER_WIDE, "vcenter_wide", {0.5, 0, 0.5, 1}},
    {LayoutPreset::HCENTER_WIDE, "hcenter_wide", {0, 0.5, 1, 0.5}},
    {LayoutPreset::FULL_RECT, "full_rect", {0, 0, 1, 1}},
};

// Offsets along one axis that keep `length` for anchors (a0, a1), `margin` in from anchored edges.
void preset_axis(double a0, double a1, double length, double margin, double& o0, double& o1, GrowDirection& grow) {
    // `length` is ignored here, since the parent's size decides it. With margin 10 in a parent
    // 1080 wide the control spans 10 to 1070.
    if (a0 != a1) {  // stretched between the edges
        o0 = margin;
        o1 = -margin;
        grow = GrowDirection::BOTH;
    } else if (a0 == 0) {
        o0 = margin;
        o1 = margin + length;
        grow = GrowDirection::END;
    } else if (a0 == 1) {
        // Offsets from the far edge are negative: length 200 and margin 10 give -210 and -10, so
        // the control ends 10 short of the edge and grows back towards the start.
        o0 = -margin - length;
        o1 = -margin;
        grow = GrowDirection::BEGIN;
    } else {
        // Centred on the anchor, where the margin has no meaning: length 200 gives -100 and 100.
        o0 = -length / 2;
        o1 = length / 2;
        grow = GrowDirection::BOTH;
    }
}

// Widens [lo, hi] to at least `length` in the grow direction.
void grow_to(double& lo, double& hi, double length, GrowDirection grow) {
    // A range that is long enough stays untouched; this can widen but not shrink. A reversed
    // range, with hi below lo, has a negative length and is widened as well.
    if (hi - lo >= length) return;
    switch (grow) {
        case GrowDirection::END:
            hi = lo + length;
            break;
        case GrowDirection::BEGIN:
            lo = hi - length;
            break;
        case GrowDirection::BOTH: {
            // The middle stays put: [100, 140] widened to 100 has its centre at 120 and becomes
            // [70, 170].
            const double c = (lo + hi) / 2;
            lo = c - length / 2;
            hi = c + length / 2;
            break;
        }
    }
}

// Resizes [lo, hi] to exactly `length` in the grow direction.
void resize_to(double& lo, double& hi, double length, GrowDirection grow) {
    // Unlike grow_to this also shortens. END keeps lo, BEGIN keeps hi and BOTH keeps the middle.
    switch (grow) {
        case GrowDirection::END:
            hi = lo + length;
            break;
        case GrowDirection::BEGIN:
            lo = hi - length;
            break;
        case GrowDirection::BOTH: {
            const double c = (lo + hi) / 2;
            lo = c - length / 2;
            hi = c + length / 2;
            break;
        }
    }
}

ListPtr four(const double v[4]) { return make_list({v[0], v[1], v[2], v[3]}); }

bool read_four(const ListPtr& list, double out[4]) {
    if (!list || list->items.size() != 4) return false;
    // All four entries are checked before the first write, so a bad list cannot leave `out` half
    // changed.
    for (const Variant& v : list->items)
        if (!v.is_number()) return false;
    for (int i = 0; i < 4; ++i) out[i] = list->items[static_cast<std::size_t>(i)].to_real();
    return true;
}

}  // namespace

const char* mouse_filter_name(MouseFilter filter) { return word_of(filter, MOUSE_FILTERS); }
bool parse_mouse_filter(std::string_view name, MouseFilter& out) { return parse_word(name, MOUSE_FILTERS, out); }
const char* focus_mode_name(FocusMode mode) { return word_of(mode, FOCUS_MODES); }
bool parse_focus_mode(std::string_view name, FocusMode& out) { return parse_word(name, FOCUS_MODES, out); }
const char* grow_direction_name(GrowDirection d) { return word_of(d, GROW_DIRECTIONS); }
bool parse_grow_direction(std::string_view name, GrowDirection& out) { return parse_word(name, GROW_DIRECTIONS, out); }

const char* layout_preset_name(LayoutPreset preset) {
    for (const PresetInfo& p : PRESETS)
        if (p.preset == preset) return p.name;
    return "top_left";
}

bool parse_layout_preset(std::string_view name, LayoutPreset& out) {
    for (const PresetInfo& p : PRESETS) {
        if (name == p.name) {
            out = p.preset;
            return true;
        }
    }
    return false;
}

std::string size_flags_name(int flags) {
    // FILL and EXPAND together have a word of their own, used when no other bit is set. With
    // SHRINK_CENTER added, the result is "fill|expand|shrink_center".
    if (flags == size_flags::EXPAND_FILL) return "expand_fill";
    std::string out;
    auto add = [&out](const char* word) { out += out.empty() ? word : std::string("|") + word; };
    if (flags & size_flags::FILL) add("fill");
    if (flags & size_flags::EXPAND) add("expand");
    if (flags & size_flags::SHRINK_CENTER) add("shrink_center");
    if (flags & size_flags::SHRINK_END) add("shrink_end");
    // SHRINK_BEGIN is 0 and has no bit to test, so it is what remains when no word was added.
    return out.empty() ? "shrink_begin" : out;
}

bool parse_size_flags(std::string_view name, int& out) {
    int flags = 0;
    std::size_t start = 0;
    // The `<=` lets an empty last word through to the comparison, where it fails: both "" and
    // "fill|" are rejected. After the last word, start is size + 1 and the loop ends.
    while (start <= name.size()) {
        std::size_t end = name.find('|', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view word = name.substr(start, end - start);
        if (word == "fill")
            flags |= size_flags::FILL;
        else if (word == "expand")
            flags |= size_flags::EXPAND;
        else if (word == "expand_fill")
            flags |= size_flags::EXPAND_FILL;
        else if (word == "shrink_begin")
            flags |= size_flags::SHRINK_BEGIN;
        else if (word == "shrink_center")
            flags |= size_flags::SHRINK_CENTER;
        else if (word == "shrink_end")
            flags |= size_flags::SHRINK_END;
        else
            return false;
        start = end + 1;
    }
    // Written after every word was recognised, so one bad word discards the whole set and the
    // caller's value stays.
    out = flags;
    return true;
}

// --- Control

Control::Control() {
    // Both constructors make this connection, as neither delegates to the other. Without it,
    // hiding a control would neither remeasure its ancestors nor drop its focus.
    visibility_changed.connect(*this, [this] { visibility_noticed(); });
}

Control::Control(std::string name) : Node2D(std::move(name)) {
    visibility_changed.connect(*this, [this] { visibility_noticed(); });
}

const ClassInfo& Control::static_class_info() {
    // Built on the first call and shared afterwards. "position" is bound to Control::set_position,
    // not the Node2D one, so loading a position moves the offsets too. The enumerations, flags and
    // presets are registered through their text forms.
    static const ClassInfo info = std::move(
        ClassInfo("Control", &Node2D::static_class_info())
            .property("position", &Control::position_value, &Control::set_position)
            .property("size", &Control::get_size, &Control::set_size)
            .property("custom_minimum_size", &Control::get_custom_minimum_size, &Control::set_custom_minimum_size)
            .property("anchors_preset", &Control::get_preset_text, &Control::set_preset_text)
            .property("anchors", &Control::get_anchors_list, &Control::set_anchors_list)
            .property("offsets", &Control::get_offsets_list, &Control::set_offsets_list)
            .property("anchor_left", &Control::get_anchor_left, &Control::set_anchor_left)
            .property("anchor_top", &Control::get_anchor_top, &Control::set_anchor_top)
            .property("anchor_right", &Control::get_anchor_right, &Control::set_anchor_right)
            .property("anchor_bottom", &Control::get_anchor_bottom, &Control::set_anchor_bottom)
            .property("offset_left", &Control::get_offset_left, &Control::set_offset_left)
            .property("offset_top", &Control::get_offset_top, &Control::set_offset_top)
            .property("offset_right", &Control::get_offset_right, &Control::set_offset_right)
            .property("offset_bottom", &Control::get_offset_bottom, &Control::set_offset_bottom)
            .property("grow_horizontal", &Control::get_grow_h_text, &Control::set_grow_h_text)
            .property("grow_vertical", &Control::get_grow_v_text, &Control::set_grow_v_text)
            .property("size_flags_horizontal", &Control::get_h_flags_text, &Control::set_h_flags_text)
            .property("size_flags_vertical", &Control::get_v_flags_text, &Control::set_v_flags_text)
            .property("size_flags_stretch_ratio", &Control::get_stretch_ratio, &Control::set_stretch_ratio)
            .property("mouse_filter", &Control::get_mouse_filter_text, &Control::set_mouse_filter_text)
            .property("focus_mode", &Control::get_focus_mode_text, &Control::set_focus_mode_text)
            .property("clip_contents", &Control::is_clipping_contents, &Control::set_clip_contents)
            .property("keep_drawing", &Control::keeps_drawing, &Control::set_keep_drawing));
    return info;
}

// --- rectangle

Control* Control::get_parent_control() const { return dynamic_cast<Control*>(get_parent()); }

Vec2 Control::parent_size() const {
    if (const Control* p = get_parent_control()) return p->size_;
    return {CANVAS_WIDTH, CANVAS_HEIGHT};
}

void Control::set_rect_raw(const Rect2& rect) {
    // The position is set before the signal, so a `resized` listener sees the whole new rectangle.
    // A mere move emits nothing here.
    Node2D::set_position(rect.position());
    const Vec2 size{std::max(0.0, rect.w), std::max(0.0, rect.h)};
    if (size == size_) return;
    size_ = size;
    resized.emit();
}

// Each edge is anchor × parent size + offset, then widened to the minimum. In a parent 1080 wide,
// anchors 0.5 with offsets -100 and 100 give 440 to 640; a minimum of 300 growing BOTH ways makes
// that 390 to 690. The offsets are not rewritten, so the control returns to 440 to 640 once its
// minimum falls again.
void Control::apply_anchors(Vec2 ps, Vec2 minimum) {
    double l = anchors_[0] * ps.x + offsets_[0], r = anchors_[2] * ps.x + offsets_[2];
    double t = anchors_[1] * ps.y + offsets_[1], b = anchors_[3] * ps.y + offsets_[3];
    grow_to(l, r, minimum.x, grow_h_);
    grow_to(t, b, minimum.y, grow_v_);
    set_rect_raw({l, t, r - l, b - t});
}

void Control::set_size(Vec2 size) {
    // Uses the minimum from the last measurement; a pending change of content takes effect at the
    // next layout.
    size = {std::max(size.x, combined_minimum_.x), std::max(size.y, combined_minimum_.y)};
    const Control* parent = get_parent_control();
    // Under a container the anchors and offsets play no part, so the rectangle is set directly and
    // holds until the container places this child again.
    if (parent && parent->is_container()) {
        set_rect_raw({get_position().x, get_position().y, size.x, size.y});
        return;
    }
    const Vec2 ps = parent_size();
    double l = anchors_[0] * ps.x + offsets_[0], r = anchors_[2] * ps.x + offsets_[2];
    double t = anchors_[1] * ps.y + offsets_[1], b = anchors_[3] * ps.y + offsets_[3];
    resize_to(l, r, size.x, grow_h_);
    resize_to(t, b, size.y, grow_v_);
    // The new edges are turned back into offsets, otherwise the next anchor pass would undo the
    // size. Stretched over 1080 with offsets 0, a width of 500 growing END puts the right edge at
    // 500 and its offset at 500 - 1080 = -580.
    offsets_[0] = l - anchors_[0] * ps.x;
    offsets_[2] = r - anchors_[2] * ps.x;
    offsets_[1] = t - anchors_[1] * ps.y;
    offsets_[3] = b - anchors_[3] * ps.y;
    apply_anchors(ps, combined_minimum_);
}

void Control::set_position(Vec2 position) {
    const Control* parent = get_parent_control();
    if (parent && parent->is_container()) {
        Node2D::set_position(position);
        return;
    }
    const Vec2 ps = parent_size();
    // The move is measured from the anchored edge and added to both offsets of the axis, which
    // keeps the width and height they describe.
    const double dx = position.x - (anchors_[0] * ps.x + offsets_[0]);
    const double dy = position.y - (anchors_[1] * ps.y + offsets_[1]);
    offsets_[0] += dx;
    offsets_[2] += dx;
    offsets_[1] += dy;
    offsets_[3] += dy;
    apply_anchors(ps, combined_minimum_);
}

Rect2 Control::get_global_rect() const {
    const Transform2D t = get_global_transform();
    // All four corners are transformed because rotation can make any of them the extreme one: a
    // 100 × 50 control turned by 90 degrees has a box of 50 × 100.
    const Vec2 corners[4] = {t.xform({0, 0}), t.xform({size_.x, 0}), t.xform({0, size_.y}), t.xform(size_)};
    double l = corners[0].x, r = l, top = corners[0].y, b = top;
    for (const Vec2& c : corners) {
        l = std::min(l, c.x);
        r = std::max(r, c.x);
        top = std::min(top, c.y);
        b = std::max(b, c.y);
    }
    return {l, top, r - l, b - top};
}

void Control::set_anchor(int side, double value) {
    anchors_[side] = value;
    // Anchors set by hand may no longer match the preset, so its name is dropped and the
    // "anchors_preset" property reads empty. The offsets keep their numbers, so the control moves
    // with its anchor.
    preset_name_.clear();
    apply_anchors(parent_size(), combined_minimum_);
}

void Control::set_offset(int side, double value) {
    offsets_[side] = value;
    apply_anchors(parent_size(), combined_minimum_);
}

void Control::set_anchors_preset(LayoutPreset preset, double margin) {
    for (const PresetInfo& p : PRESETS) {
        if (p.preset != preset) continue;
        std::copy(std::begin(p.anchors), std::end(p.anchors), anchors_);
        // Needs the anchors copied just above, and takes the current size as the length to keep. A
        // preset applied while the size is still 0 therefore gives offsets for a zero length, and
        // the minimum size then widens the control in the preset's grow direction.
        preset_axis(anchors_[0], anchors_[2], size_.x, margin, offsets_[0], offsets_[2], grow_h_);
        preset_axis(anchors_[1], anchors_[3], size_.y, margin, offsets_[1], offsets_[3], grow_v_);
        preset_name_ = p.name;
        apply_anchors(parent_size(), combined_minimum_);
        return;
    }
}

// --- minimum size

void Control::set_custom_minimum_size(Vec2 size) {
    if (size == custom_minimum_size_) return;
    custom_minimum_size_ = size;
    update_minimum_size();
}

void Control::update_minimum_size() {
    minimum_dirty_ = true;
    // Ancestors are marked because their own minimum may be built from this one. Nothing is
    // measured here; that waits for a canvas at the next layout.
    for (Control* p = get_parent_control(); p; p = p->get_parent_control()) p->minimum_dirty_ = true;
}

Vec2 Control::measure_minimum_size(Canvas& metrics) {
    // The cached value holds until something marks this control dirty. A subclass whose content
    // changes has to call update_minimum_size(), or the old size stays.
    if (!minimum_dirty_) return combined_minimum_;
    const Vec2 content = compute_minimum_size(metrics);
    const Vec2 combined{std::max(content.x, custom_minimum_size_.x), std::max(content.y, custom_minimum_size_.y)};
    // Cleared before the signal, so that a listener calling update_minimum_size() leaves the
    // control dirty for another measurement.
    minimum_dirty_ = false;
    if (combined != combined_minimum_) {
        combined_minimum_ = combined;
        minimum_size_changed.emit();
    }
    return combined_minimum_;
}

// --- layout

void Control::layout(Canvas& metrics) {
    if (!is_visible()) return;
    const Vec2 minimum = measure_minimum_size(metrics);
    // A control with a parent control already had its rectangle set by that parent, so just the
    // top-level one anchors itself.
    if (!get_parent_control()) apply_anchors(parent_size(), minimum);
    layout_subtree(metrics);
}

void Control::layout_subtree(Canvas& metrics) {
    // Parents go first: children are placed from this control's size, and their own children from
    // theirs. Hidden children are skipped together with everything below them.
    arrange_children(metrics);
    for (std::size_t i = 0; i < get_child_count(); ++i)
        if (auto* c = dynamic_cast<Control*>(get_child(i)); c && c->is_visible()) c->layout_subtree(metrics);
}

void Control::arrange_children(Canvas& metrics) {
    for (std::size_t i = 0; i < get_child_count(); ++i)
        if (auto* c = dynamic_cast<Control*>(get_child(i)); c && c->is_visible())
            c->apply_anchors(size_, c->measure_minimum_size(metrics));
}

std::vector<Control*> Control::visible_child_controls() const {
    std::vector<Control*> out;
    for (std::size_t i = 0; i < get_child_count(); ++i)
        if (auto* c = dynamic_cast<Control*>(get_child(i)); c && c->is_visible()) out.push_back(c);
    return out;
}

Vec2 Control::largest_child_minimum(Canvas& metrics) {
    Vec2 largest{0, 0};
    for (Control* c : visible_child_controls()) {
        const Vec2 m = c->measure_minimum_size(metrics);
        largest = {std::max(largest.x, m.x), std::max(largest.y, m.y)};
    }
    return largest;
}

void Control::fit_children(const Rect2& rect) {
    for (Control* c : visible_child_controls()) fit_child_in_rect(*c, rect);
}

void Control::fit_child_in_rect(Control& child, const Rect2& rect) {
    // Reads the cached minimum without measuring, so the container has to have measured the child
    // earlier in the pass.
    const Vec2 minimum = child.combined_minimum_;
    Rect2 r = rect;
    auto place = [](int flags, double start, double room, double need, double& pos, double& len) {
        // FILL wins over the shrink flags, and EXPAND is not looked at here. With start 10, room
        // 200 and need 80, FILL gives 10 to 210, SHRINK_CENTER starts at 70, SHRINK_END at 130 and
        // no flag at 10. When the need exceeds the room, a filling child keeps its minimum and
        // runs past the end.
        if (flags & size_flags::FILL) {
            pos = start;
            len = std::max(room, need);
            return;
        }
        len = need;
        if (flags & size_flags::SHRINK_CENTER)
            pos = start + (room - need) / 2;
        else if (flags & size_flags::SHRINK_END)
            pos = start + room - need;
        else
            pos = start;
    };
    place(child.h_flags_, rect.x, rect.w, minimum.x, r.x, r.w);
    place(child.v_flags_, rect.y, rect.h, minimum.y, r.y, r.h);
    child.set_rect_raw(r);
}

void Control::set_h_size_flags(int flags) {
    h_flags_ = flags;
    update_minimum_size();
}

void Control::set_v_size_flags(int flags) {
    v_flags_ = flags;
    update_minimum_size();
}

// Negative ratios become 0.
void Control::set_stretch_ratio(double ratio) { stretch_ratio_ = std::max(0.0, ratio); }

// --- input and focus

void Control::set_focus_mode(FocusMode mode) {
    focus_mode_ = mode;
    // A control that can no longer take focus must not keep it.
    if (mode == FocusMode::NONE && focused_) release_focus();
}

void Control::grab_focus() {
    if (focus_mode_ == FocusMode::NONE) return;
    Gui* gui = Services::exists() ? Services::current().find<Gui>() : nullptr;
    if (!gui) {
        log_warn("控件 {} 无法获得焦点: 没有 Gui", get_name());
        return;
    }
    gui->set_focus(this);
}

void Control::release_focus() {
    // Without this check, a control that is not focused would take the focus away from another
    // one.
    if (!focused_) return;
    if (Gui* gui = Services::exists() ? Services::current().find<Gui>() : nullptr) gui->release_focus();
}

std::optional<Rect2> Control::children_clip_rect() const {
    // No value means the descendants are not clipped, which differs from an empty rectangle.
    if (!clip_contents_) return std::nullopt;
    return get_local_rect();
}

bool Control::shows_focus_ring() const { return focused_ && keyboard_focus_; }

// --- theme and drawing

namespace {
// The interface's own theme (the player's text size), else the standard one.
const std::shared_ptr<const Theme>& interface_theme() {
    if (const Gui* gui = Services::exists() ? Services::current().find<Gui>() : nullptr; gui && gui->get_theme())
        return gui->get_theme();
    return Theme::standard_ref();
}
}  // namespace

std::shared_ptr<const Theme> Control::get_theme_ptr() const {
    // Walks over every node, so a theme also reaches controls below a plain node, although layout
    // treats those as top-level.
    for (const Node* n = this; n; n = n->get_parent())
        if (const auto* c = dynamic_cast<const Control*>(n); c && c->theme_) return c->theme_;
    return interface_theme();
}

const Theme& Control::get_theme() const {
    for (const Node* n = this; n; n = n->get_parent())
        if (const auto* c = dynamic_cast<const Control*>(n); c && c->theme_) return *c->theme_;
    return *interface_theme();
}

void Control::set_theme(std::shared_ptr<const Theme> theme) {
    theme_ = std::move(theme);
    theme_changed();
}

void Control::theme_changed() {
    // Every control below measures again with the new sizes.
    std::vector<Node*> stack{this};
    // An explicit stack visits the whole subtree, plain nodes included, so controls beneath them
    // are marked too.
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (auto* c = dynamic_cast<Control*>(n)) c->minimum_dirty_ = true;
        for (std::size_t i = 0; i < n->get_child_count(); ++i) stack.push_back(n->get_child(i));
    }
    // Ancestors are marked as well, since this control's new minimum may change theirs.
    update_minimum_size();
}

void Control::draw(Canvas& canvas) {
    if (!get_parent_control()) {
        // A top-level control lays its tree out just before it is drawn; the canvas follows if it moved.
        const Transform2D before = get_transform();
        layout(canvas);
        const Transform2D after = get_transform();
        // The canvas already carries the transform from before the layout. Multiplying by its
        // inverse takes that out and `after` puts the new one in: parent × before × before⁻¹ ×
        // after = parent × after. Without this, the frame in which a control moves would be drawn
        // at its old place.
        if (!(before == after)) canvas.set_transform(canvas.get_transform() * before.affine_inverse() * after);
    }
    draw_control(canvas);
    if (shows_focus_ring()) get_theme().focus_ring.draw(canvas, get_local_rect().grown(4));
}

// --- tree notices

void Control::engine_enter_tree() { update_minimum_size(); }

void Control::engine_exit_tree() {
    if (Control* p = get_parent_control()) p->update_minimum_size();
}

void Control::visibility_noticed() {
    // Ancestors measure again because hidden children do not count in largest_child_minimum() or
    // in the layout.
    update_minimum_size();
    if (!is_visible() && focused_) release_focus();
}

// --- scene-file forms

namespace {
// A word of a scene file read by `parse` and handed to `apply`; an unknown word is logged with the property.
template <class T, class Parse, class Apply>
void apply_word(const Control& control, const char* property, const std::string& word, Parse parse, Apply apply) {
    T value{};
    // On an unknown word `apply` is not called, so the property keeps its earlier value and the
    // warning names the control, the property and the word.
    if (parse(word, value)) {
        apply(value);
    } else {
        log_warn("控件 {}: 未知的 {} \"{}\"", control.get_name(), property, word);
    }
}
}  // namespace

void Control::set_mouse_filter_text(std::string name) {
    apply_word<MouseFilter>(*this, "mouse_filter", name, parse_mouse_filter,
                            [this](MouseFilter f) { mouse_filter_ = f; });
}

void Control::set_focus_mode_text(std::string name) {
    // Goes through set_focus_mode() so that "none" also releases a focus being held.
    apply_word<FocusMode>(*this, "focus_mode", name, parse_focus_mode, [this](FocusMode m) { set_focus_mode(m); });
}

void Control::set_grow_h_text(std::string name) {
    apply_word<GrowDirection>(*this, "grow_horizontal", name, parse_grow_direction,
                              [this](GrowDirection d) { grow_h_ = d; });
}

void Control::set_grow_v_text(std::string name) {
    apply_word<GrowDirection>(*this, "grow_vertical", name, parse_grow_direction,
                              [this](GrowDirection d) { grow_v_ = d; });
}

void Control::set_preset_text(std::string name) {
    apply_word<LayoutPreset>(*this, "anchors_preset", name, parse_layout_preset,
                             [this](LayoutPreset p) { set_anchors_preset(p); });
}

void Control::set_h_flags_text(std::string name) {
    apply_word<int>(*this, "size_flags_horizontal", name, parse_size_flags, [this](int f) { set_h_size_flags(f); });
}

void Control::set_v_flags_text(std::string name) {
    apply_word<int>(*this, "size_flags_vertical", name, parse_size_flags, [this](int f) { set_v_size_flags(f); });
}

ListPtr Control::get_anchors_list() const { return four(anchors_); }

void Control::set_anchors_list(ListPtr list) {
    // read_four() writes straight into the member, which is sound because it changes nothing
    // unless the whole list is valid.
    if (!read_four(list, anchors_)) {
        log_warn("控件 {}: anchors 要四个数 [左, 上, 右, 下]", get_name());
        return;
    }
    preset_name_.clear();
    apply_anchors(parent_size(), combined_minimum_);
}

ListPtr Control::get_offsets_list() const { return four(offsets_); }

void Control::set_offsets_list(ListPtr list) {
    if (!read_four(list, offsets_)) {
        log_warn("控件 {}: offsets 要四个数 [左, 上, 右, 下]", get_name());
        return;
    }
    // The preset name stays, as offsets do not alter which anchors are in use.
    apply_anchors(parent_size(), combined_minimum_);
}

}  // namespace engine
