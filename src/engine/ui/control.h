// Control: the base of every interface element. A Node2D whose position is its rectangle's top-left corner in the
// parent's space, with a size, a minimum size, anchors and offsets (inside a plain parent) or a place given by a
// container, size flags, a mouse filter, focus and a theme. Owned like any node; the Gui (gui.h) routes input.
// Layout is recomputed from the top-level control down whenever the tree is drawn or the Gui looks at input.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/rect2.h"
#include "engine/scene/node2d.h"
#include "engine/ui/theme.h"

namespace engine {

class Gui;
struct InputEvent;

// STOP takes pointer events and ends them; PASS takes them and lets its parents see them too; IGNORE is never hit.
enum class MouseFilter { STOP, PASS, IGNORE };
// CLICK: a press focuses it; ALL: a press or keyboard navigation.
enum class FocusMode { NONE, CLICK, ALL };
// Which way a control grows when its minimum size or a new size needs more room than its offsets give.
enum class GrowDirection { BEGIN, END, BOTH };
enum class LayoutPreset {
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
    CENTER_LEFT,
    CENTER_TOP,
    CENTER_RIGHT,
    CENTER_BOTTOM,
    CENTER,
    LEFT_WIDE,
    TOP_WIDE,
    RIGHT_WIDE,
    BOTTOM_WIDE,
    VCENTER_WIDE,
    HCENTER_WIDE,
    FULL_RECT
};

// How a child uses the room its container gives it (a bit set).
namespace size_flags {
constexpr int SHRINK_BEGIN = 0;
constexpr int FILL = 1;
constexpr int EXPAND = 2;
constexpr int EXPAND_FILL = 3;
constexpr int SHRINK_CENTER = 4;
constexpr int SHRINK_END = 8;
}  // namespace size_flags

// Scene files name these by word: "stop", "full_rect", "expand_fill" (flags also as "fill|expand").
const char* mouse_filter_name(MouseFilter filter);
bool parse_mouse_filter(std::string_view name, MouseFilter& out);
const char* focus_mode_name(FocusMode mode);
bool parse_focus_mode(std::string_view name, FocusMode& out);
const char* grow_direction_name(GrowDirection direction);
bool parse_grow_direction(std::string_view name, GrowDirection& out);
const char* layout_preset_name(LayoutPreset preset);
bool parse_layout_preset(std::string_view name, LayoutPreset& out);
std::string size_flags_name(int flags);
bool parse_size_flags(std::string_view name, int& out);

class Control : public Node2D, public ClipsChildren, public KeepsDrawing {
public:
    Control();
    explicit Control(std::string name);

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    // --- the rectangle (parent's space)
    Vec2 get_size() const { return size_; }
    // Inside a plain parent this moves the offsets too, growing as grow_horizontal / grow_vertical say.
    void set_size(Vec2 size);
    // Hides Node2D::set_position so that the offsets follow (call it on a Control, not through a Node2D*).
    void set_position(Vec2 position);
    Rect2 get_rect() const { return {get_position().x, get_position().y, size_.x, size_.y}; }
    Rect2 get_local_rect() const { return {0, 0, size_.x, size_.y}; }
    // Bounding box in global (canvas) coordinates.
    Rect2 get_global_rect() const;

    // --- minimum size: the larger of the custom one and what the content needs
    Vec2 get_custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(Vec2 size);
    // As of the last layout pass.
    Vec2 get_combined_minimum_size() const { return combined_minimum_; }
    // The content changed its needs: this control and its ancestors measure again.
    void update_minimum_size();
    // The minimum size measured now (children first); cached until update_minimum_size().
    Vec2 measure_minimum_size(Canvas& metrics);

    // --- anchors (fractions of the parent's size) and offsets (pixels from the anchors): left, top, right, bottom
    double get_anchor_left() const { return anchors_[0]; }
    double get_anchor_top() const { return anchors_[1]; }
    double get_anchor_right() const { return anchors_[2]; }
    double get_anchor_bottom() const { return anchors_[3]; }
    void set_anchor_left(double v) { set_anchor(0, v); }
    void set_anchor_top(double v) { set_anchor(1, v); }
    void set_anchor_right(double v) { set_anchor(2, v); }
    void set_anchor_bottom(double v) { set_anchor(3, v); }
    double get_offset_left() const { return offsets_[0]; }
    double get_offset_top() const { return offsets_[1]; }
    double get_offset_right() const { return offsets_[2]; }
    double get_offset_bottom() const { return offsets_[3]; }
    void set_offset_left(double v) { set_offset(0, v); }
    void set_offset_top(double v) { set_offset(1, v); }
    void set_offset_right(double v) { set_offset(2, v); }
    void set_offset_bottom(double v) { set_offset(3, v); }
    // Anchors, offsets and grow directions of a preset; the current size is kept (FULL_RECT and the wide presets
    // fill along their long side), `margin` pixels in from the anchored edges.
    void set_anchors_preset(LayoutPreset preset, double margin = 0);
    GrowDirection get_grow_horizontal() const { return grow_h_; }
    void set_grow_horizontal(GrowDirection d) { grow_h_ = d; }
    GrowDirection get_grow_vertical() const { return grow_v_; }
    void set_grow_vertical(GrowDirection d) { grow_v_ = d; }

    // --- inside containers
    int get_h_size_flags() const { return h_flags_; }
    void set_h_size_flags(int flags);
    int get_v_size_flags() const { return v_flags_; }
    void set_v_size_flags(int flags);
    double get_stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(double ratio);
    // True for controls that place their children (the container classes).
    virtual bool is_container() const { return false; }

    // --- input
    MouseFilter get_mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
    FocusMode get_focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode mode);
    // Local point inside the control (its rectangle unless a subclass says otherwise).
    virtual bool has_point(Vec2 local) const { return get_local_rect().contains(local); }
    // Input that the Gui routed here, with the pointer position in this control's coordinates. Set
    // event.handled to consume it.
    virtual void gui_input(InputEvent& /*event*/) {}
    // While a pointer drags from a press on a descendant: true takes the rest of the drag over (scrolling).
    virtual bool intercepts_drag(Vec2 /*drag_so_far*/) { return false; }
    bool is_hovered() const { return hovered_; }
    bool has_focus() const { return focused_; }
    // Through the Gui of the service registry; nothing without one or for a control that cannot take focus.
    void grab_focus();
    void release_focus();
    // Controls that take part in input: visible in the tree; buttons and fields add their own enabled state.
    virtual bool is_input_enabled() const { return true; }
    // True for text fields: the platform's text input (on-screen keyboard, input method) runs while it has focus.
    virtual bool wants_text_input() const { return false; }

    // --- drawing
    bool is_clipping_contents() const { return clip_contents_; }
    void set_clip_contents(bool clip) { clip_contents_ = clip; }
    // A panel that looks the same most frames keeps its subtree's drawing: the renderer shows it from a picture
    // while it draws the same (Canvas::draw_kept).
    bool keeps_drawing() const override { return keep_drawing_; }
    void set_keep_drawing(bool keep) { keep_drawing_ = keep; }
    // The draw pass clips the descendants of a clipping control to its rectangle.
    std::optional<Rect2> children_clip_rect() const override;
    // The nearest theme among this control and its ancestors, else the standard one.
    const Theme& get_theme() const;
    std::shared_ptr<const Theme> get_theme_ptr() const;
    void set_theme(std::shared_ptr<const Theme> theme);
    // The theme this control follows changed (its own, an ancestor's or the interface's): it and everything below
    // measure again.
    void theme_changed();
    // Lays the tree out first when this is a top-level control, then draws through draw_control().
    void draw(Canvas& canvas) final;

    // --- layout
    // The parent control, or nullptr for a top-level control (under a plain node, or the root).
    Control* get_parent_control() const;
    // Lays out this control's subtree: a top-level control first takes its rectangle from its anchors over the
    // 1080 × 1920 canvas. `metrics` measures texts and pictures.
    void layout(Canvas& metrics);

    Signal<Control> resized;
    Signal<Control> minimum_size_changed;
    Signal<Control> mouse_entered;
    Signal<Control> mouse_exited;
    Signal<Control> focus_entered;
    Signal<Control> focus_exited;

protected:
    // What the content needs (text, picture, children of a container); the custom minimum is applied on top.
    virtual Vec2 compute_minimum_size(Canvas& /*metrics*/) { return {0, 0}; }
    // Places the children once this control's rectangle is known: by their anchors here, by rule in containers.
    virtual void arrange_children(Canvas& metrics);
    // Draws the control in its local rectangle; the focus ring comes after.
    virtual void draw_control(Canvas& /*canvas*/) {}
    // Notices from the Gui.
    virtual void hover_changed() {}
    virtual void focus_changed() {}
    // A press this control took was handed to an ancestor (a scroll) or its control went away.
    virtual void pointer_cancelled() {}
    // Whether the focus ring shows (only after keyboard navigation).
    bool shows_focus_ring() const;

    // Places a child of a container: the child keeps its minimum size and aligns by its size flags where it does
    // not FILL.
    static void fit_child_in_rect(Control& child, const Rect2& rect);
    // The visible Control children, in order: what containers place.
    std::vector<Control*> visible_child_controls() const;
    // The largest minimum size among them (measured now).
    Vec2 largest_child_minimum(Canvas& metrics);
    // Every visible child fitted into the same rectangle.
    void fit_children(const Rect2& rect);
    // Sets the rectangle outright (containers and the anchor pass).
    void set_rect_raw(const Rect2& rect);
    void engine_enter_tree() override;
    void engine_exit_tree() override;

private:
    friend class Gui;

    // The Gui tracks hover and focus; the control raises what it reports.
    void emit_mouse_entered() { mouse_entered.emit(); }
    void emit_mouse_exited() { mouse_exited.emit(); }
    void emit_focus_entered() { focus_entered.emit(); }
    void emit_focus_exited() { focus_exited.emit(); }

    void set_anchor(int side, double value);
    void set_offset(int side, double value);
    Vec2 parent_size() const;
    void apply_anchors(Vec2 parent_size, Vec2 minimum);
    void layout_subtree(Canvas& metrics);
    void visibility_noticed();

    // Scene-file forms of the enumerations and of the four-sided values.
    Vec2 position_value() const { return get_position(); }
    std::string get_mouse_filter_text() const { return mouse_filter_name(mouse_filter_); }
    void set_mouse_filter_text(std::string name);
    std::string get_focus_mode_text() const { return focus_mode_name(focus_mode_); }
    void set_focus_mode_text(std::string name);
    std::string get_grow_h_text() const { return grow_direction_name(grow_h_); }
    void set_grow_h_text(std::string name);
    std::string get_grow_v_text() const { return grow_direction_name(grow_v_); }
    void set_grow_v_text(std::string name);
    std::string get_preset_text() const { return preset_name_; }
    void set_preset_text(std::string name);
    std::string get_h_flags_text() const { return size_flags_name(h_flags_); }
    void set_h_flags_text(std::string name);
    std::string get_v_flags_text() const { return size_flags_name(v_flags_); }
    void set_v_flags_text(std::string name);
    ListPtr get_anchors_list() const;
    void set_anchors_list(ListPtr list);
    ListPtr get_offsets_list() const;
    void set_offsets_list(ListPtr list);

    Vec2 size_{0, 0};
    Vec2 custom_minimum_size_{0, 0};
    Vec2 combined_minimum_{0, 0};
    bool minimum_dirty_ = true;
    double anchors_[4] = {0, 0, 0, 0};
    double offsets_[4] = {0, 0, 0, 0};
    GrowDirection grow_h_ = GrowDirection::END;
    GrowDirection grow_v_ = GrowDirection::END;
    std::string preset_name_;
    int h_flags_ = size_flags::FILL;
    int v_flags_ = size_flags::FILL;
    double stretch_ratio_ = 1;
    MouseFilter mouse_filter_ = MouseFilter::STOP;
    FocusMode focus_mode_ = FocusMode::NONE;
    bool clip_contents_ = false;
    bool keep_drawing_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    bool keyboard_focus_ = false;
    std::shared_ptr<const Theme> theme_;
};

}  // namespace engine
