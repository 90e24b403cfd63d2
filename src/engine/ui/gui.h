// Gui: the interface's share of the input chain. It installs itself as the SceneTree's GUI handler and sends each
// pointer event to the topmost visible control under the pointer (honouring mouse filters), keys and text to the
// focused control; what no control takes goes on to the nodes (screens wire Esc there). It owns the hover,
// focus and pointer-capture state, all as weak references. A service: create it after the SceneTree, destroy it
// before (it uninstalls itself).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input_event.h"
#include "engine/render/rect2.h"
#include "engine/scene/node2d.h"
#include "engine/scene/transform2d.h"

namespace engine {

class Canvas;
class Control;
struct Theme;
class SceneTree;

class Gui : public Object {
public:
    // Canvas pixels a press may travel before a scroll around it takes the drag over.
    static constexpr double DRAG_THRESHOLD = 20;

    explicit Gui(SceneTree& tree);
    ~Gui() override;
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // Measures texts and pictures so that layout is fresh before each pointer event (the renderer, or a test's
    // canvas). Without one, layout follows the draw pass only.
    void set_metrics(Canvas* metrics) { metrics_ = metrics; }
    // Turns the platform's text input on and off (SDL by default); tests record it.
    using TextInputHook = std::function<void(bool active)>;
    void set_text_input_hook(TextInputHook hook) { text_input_ = std::move(hook); }

    // The theme of every control that has none of its own above it (nullptr: the standard one); setting it makes
    // every control measure again.
    const std::shared_ptr<const Theme>& get_theme() const { return theme_; }
    void set_theme(std::shared_ptr<const Theme> theme);

    // The tree's GUI handler.
    void handle_input(InputEvent& event);
    // Lays out every visible top-level control with the metrics (nothing without them).
    void update_layout();

    // The topmost control a pointer at this canvas point would hit, or nullptr.
    Control* control_at(Vec2 canvas_point) const;
    // Where a node sits on the canvas, as the draw pass puts it: through the field's camera, unless it is under
    // a CanvasLayer.
    Transform2D screen_transform_of(const Node2D& node) const;

    Control* get_focus_owner() const;
    // Focuses a control that can take focus (visible in the tree, focus mode not NONE, enabled).
    void set_focus(Control* control, bool from_keyboard = false);
    void release_focus();
    // Moves the focus to the next (or previous) control that takes keyboard focus, in drawing order, wrapping.
    bool focus_next(bool forward = true);
    Control* get_hovered() const { return hovered_.get(); }
    // Where the pointer was at its last event (a press, a release, a motion, a wheel turn); empty before any.
    std::optional<Vec2> last_pointer_position() const { return pointer_position_; }
    // A modal control (a dialogue balloon) holds back all other input while it is visible in the tree: pointer
    // events reach only it and its descendants, keys only its focused descendant (or itself), and nothing it
    // leaves goes on to the nodes. The last one pushed that is visible wins; gone ones drop out by themselves.
    void push_modal(Control& control);
    void remove_modal(const Control& control);
    Control* get_modal() const;
    // The control that took the current press, while the button is held.
    Control* get_pressed_control() const { return captured_.get(); }

private:
    struct Hit;
    // What a node inherits from above, composed as the draw pass composes it.
    struct Walk {
        Transform2D global;
        Transform2D view;
        int layer = 0;
        int z = 0;
    };
    Walk walk_from(const Node& root) const;
    // Controls under `node` in drawing order: those under the point (want_hits), or all of them.
    void collect(Node* node, Walk in, Vec2 point, bool want_hits, std::vector<Hit>& out, int& order) const;
    // Where hit tests and keyboard navigation look: the modal control, else the whole tree.
    Node* input_root() const;
    void deliver(Control* target, InputEvent& event);
    void pointer_event(InputEvent& event);
    void key_event(InputEvent& event);
    void set_hovered(Control* control);
    void check_focus();
    bool can_focus(const Control* control, bool keyboard) const;

    SceneTree& tree_;
    Canvas* metrics_ = nullptr;
    std::shared_ptr<const Theme> theme_;
    TextInputHook text_input_;
    WeakRef<Control> focused_;
    WeakRef<Control> hovered_;
    WeakRef<Control> captured_;
    std::vector<WeakRef<Control>> modals_;
    MouseButton captured_button_ = MouseButton::NONE;
    Vec2 press_position_{0, 0};
    std::optional<Vec2> pointer_position_;
    bool text_input_on_ = false;
};

}  // namespace engine
