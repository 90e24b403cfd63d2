/*
 * Routes input to controls and keeps track of which one is hovered, pressed, focused or modal. The
 * tree hands events to handle_input(); pointer events find their target through collect(), which
 * ranks controls by drawing order, while keys go to the focused control or else the modal one.
 * deliver() then carries the event up the parent controls until one handles it or the walk ends.
 * Handlers may free controls or change the focus, so hovered_, captured_, focused_ and modals_ are
 * weak references and are read again after callbacks.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/text_input.h"

namespace engine {

// Ordered by layer, then z, then place in the tree, so the greatest hit is the one on top, and an
// ascending sort gives the order for moving the focus.
struct Gui::Hit {
    Control* control;
    int layer;
    int z;
    int order;
    bool operator<(const Hit& o) const { return std::tie(layer, z, order) < std::tie(o.layer, o.z, o.order); }
};

Gui::Gui(SceneTree& tree) : tree_(tree), text_input_(set_platform_text_input) {
    tree_.set_gui_input_handler([this](InputEvent& event) { handle_input(event); });
    tree_.process_frame.connect(*this, [this] { check_focus(); });
    // Nothing has focus yet: no on-screen keyboard until a field asks for one.
    text_input_(false);
}

// The handler captures this, so it has to be taken off before the Gui goes.
Gui::~Gui() { tree_.set_gui_input_handler({}); }

Transform2D Gui::screen_transform_of(const Node2D& node) const {
    if (canvas_layer_of(node)) return node.get_global_transform();
    return field_view(tree_) * node.get_global_transform();
}

// --- layout and hit tests

void Gui::set_theme(std::shared_ptr<const Theme> theme) {
    theme_ = std::move(theme);
    for (Node* child : tree_.get_root()->get_children()) {
        std::vector<Node*> stack{child};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            // Just the topmost control of a branch is told, and the walk does not go below it.
            if (auto* c = dynamic_cast<Control*>(n); c && !c->get_parent_control()) {
                c->theme_changed();
                continue;
            }
            for (std::size_t i = 0; i < n->get_child_count(); ++i) stack.push_back(n->get_child(i));
        }
    }
}

void Gui::update_layout() {
    if (!metrics_) return;
    std::vector<Node*> stack{tree_.get_root()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (auto* n2 = dynamic_cast<Node2D*>(n); n2 && !n2->is_visible()) continue;
        auto* c = dynamic_cast<Control*>(n);
        if (c && !c->get_parent_control()) c->layout(*metrics_);
        // Pushed in reverse so that the stack yields children in tree order. The walk also goes on
        // below a control it has laid out, which reaches controls further down that have no parent
        // control.
        for (std::size_t i = n->get_child_count(); i-- > 0;) stack.push_back(n->get_child(i));
    }
}

Gui::Walk Gui::walk_from(const Node& root) const {
    // Gives collect() the layer, view, transform and z it would have gathered on its way down to
    // this node, so a walk that starts at a modal control ranks and places it correctly. A
    // top-level node takes no transform or z from its parent.
    Walk w;
    const CanvasLayer* layer = canvas_layer_of(root);
    if (layer && layer != &root) w.layer = layer->get_layer();
    if (!layer) w.view = field_view(tree_);
    if (const auto* n2d = dynamic_cast<const Node2D*>(&root)) {
        if (const Node2D* parent = n2d->get_parent_2d(); parent && !n2d->is_top_level()) {
            w.global = parent->get_global_transform();
            w.z = parent->get_effective_z_index();
        }
    }
    return w;
}

void Gui::collect(Node* node, Walk in, Vec2 point, bool want_hits, std::vector<Hit>& out, int& order) const {
    // Numbered before its children, so at equal layer and z a child lies above its parent and a
    // later sibling above an earlier one.
    const int my_order = order++;
    if (auto* n2d = dynamic_cast<Node2D*>(node)) {
        if (!n2d->is_visible()) return;
        // Interface layers draw above the field (layer 0) and without its camera.
        if (const auto* layer = dynamic_cast<const CanvasLayer*>(n2d)) {
            in.layer = layer->get_layer();
            in.view = {};
        }
        in.global = n2d->is_top_level() ? n2d->get_transform() : in.global * n2d->get_transform();
        in.z = std::clamp(n2d->is_z_relative() ? in.z + n2d->get_z_index() : n2d->get_z_index(), Node2D::Z_MIN,
                          Node2D::Z_MAX);
        if (auto* c = dynamic_cast<Control*>(node)) {
            // Focus traversal ignores the point, the mouse filter and clipping: a control scrolled
            // out of sight can still be reached, and set_focus() then scrolls it into view.
            if (!want_hits) {
                out.push_back({c, in.layer, in.z, my_order});
            } else {
                const Vec2 local = (in.view * in.global).affine_inverse().xform(point);
                if (c->get_mouse_filter() != MouseFilter::IGNORE && c->has_point(local))
                    out.push_back({c, in.layer, in.z, my_order});
                // Children outside a clipping control cannot be seen, so they cannot be hit.
                if (c->is_clipping_contents() && !c->get_local_rect().contains(local)) return;
            }
        }
    }
    for (std::size_t i = 0; i < node->get_child_count(); ++i)
        collect(node->get_child(i), in, point, want_hits, out, order);
}

Node* Gui::input_root() const {
    if (Control* modal = get_modal()) return modal;
    return tree_.get_root();
}

Control* Gui::control_at(Vec2 canvas_point) const {
    std::vector<Hit> hits;
    int order = 0;
    Node* root = input_root();
    collect(root, walk_from(*root), canvas_point, true, hits, order);
    if (hits.empty()) return nullptr;
    return std::max_element(hits.begin(), hits.end())->control;
}

// --- routing

void Gui::handle_input(InputEvent& event) {
    check_focus();
    if (event.is_pointer())
        pointer_event(event);
    else
        key_event(event);
    // Under a modal control nothing goes on to the nodes.
    if (get_modal()) event.handled = true;
}

void Gui::push_modal(Control& control) {
    // Taking it out first means a repeated push moves the control to the top and leaves no second
    // entry.
    remove_modal(control);
    modals_.emplace_back(&control);
    // Whatever was held or focused outside it lets go.
    if (Control* focus = focused_.get(); focus && !control.is_ancestor_of(focus) && focus != &control) release_focus();
    if (Control* held = captured_.get(); held && !control.is_ancestor_of(held) && held != &control) {
        captured_.reset();
        held->pointer_cancelled();
    }
}

void Gui::remove_modal(const Control& control) {
    std::erase_if(modals_, [&control](const WeakRef<Control>& m) { return !m || m.get() == &control; });
}

Control* Gui::get_modal() const {
    // The newest usable entry wins. One that is hidden or outside the tree is skipped but kept, so
    // a control may be pushed before it is added and becomes modal once it is visible there.
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
        if (Control* c = it->get(); c && c->is_visible_in_tree() && c->get_tree() == &tree_) return c;
    return nullptr;
}

void Gui::deliver(Control* target, InputEvent& event) {
    const bool pointer = event.is_pointer();
    // Fetched before the walk, so the walk still ends at this control if a handler takes it off
    // the modal list.
    const Control* modal = get_modal();
    for (WeakRef<Control> c(target); c;) {
        Control* control = c.get();
        const MouseFilter filter = control->get_mouse_filter();
        if (!pointer || filter != MouseFilter::IGNORE) {
            // Each control gets its own copy in its local coordinates; just the handled flag
            // travels back to the caller's event.
            InputEvent local = event;
            local.handled = false;
            if (pointer) {
                const Transform2D inverse = screen_transform_of(*control).affine_inverse();
                local.position = inverse.xform(event.position);
                // A movement is a difference, so it is turned and scaled but not shifted. For a
                // control at x 100 with scale 2, position 140 becomes 20 and a movement of 10
                // becomes 5.
                local.relative = inverse.basis_xform(event.relative);
            }
            control->gui_input(local);
            if (local.handled) {
                event.handled = true;
                return;
            }
        }
        if (!c) return;  // it went away while handling the event
        // A wheel turn travels up until something scrolls; other pointer events end at a STOP control.
        if (pointer && filter == MouseFilter::STOP && event.kind != InputKind::WHEEL) {
            event.handled = true;
            return;
        }
        if (control == modal) return;  // nothing above a modal control hears it
        c = WeakRef<Control>(control->get_parent_control());
    }
}

void Gui::pointer_event(InputEvent& event) {
    // Presses and wheel turns act on what is on screen now; hover may use the last layout.
    if (event.kind != InputKind::MOUSE_MOTION) update_layout();
    pointer_position_ = event.position;
    Control* under = control_at(event.position);
    set_hovered(under);

    if (event.kind == InputKind::MOUSE_BUTTON) {
        if (event.pressed) {
            // The first button pressed captures the control under it. Until that button is
            // released, presses of other buttons go to the same control and leave the focus alone.
            if (!captured_) {
                captured_ = WeakRef<Control>(under);
                captured_button_ = event.button;
                press_position_ = event.position;
                // A press moves the focus to what it hit, or takes it away from a field it missed.
                Control* focus = focused_.get();
                if (under && can_focus(under, false))
                    set_focus(under);
                else if (focus && !(under && (under == focus || focus->is_ancestor_of(under))))
                    release_focus();
            }
            if (Control* target = captured_.get()) deliver(target, event);
            return;
        }
        if (captured_ && event.button == captured_button_) {
            // The capture ends before the release is delivered, so if the handler opens a modal
            // control, push_modal() finds nothing held and does not cancel the control that is
            // just being clicked.
            WeakRef<Control> target = captured_;
            captured_.reset();
            captured_button_ = MouseButton::NONE;
            if (target)
                deliver(target.get(), event);
            else
                event.handled = true;  // its control went away mid-press
            return;
        }
        if (Control* target = captured_ ? captured_.get() : under) deliver(target, event);
        return;
    }

    if (event.kind == InputKind::MOUSE_MOTION && captured_) {
        // A drag that started on a button inside a scroll becomes the scroll's once it has gone far enough.
        const Vec2 so_far = event.position - press_position_;
        for (Control* a = captured_->get_parent_control(); a; a = a->get_parent_control()) {
            if (a->intercepts_drag(so_far)) {
                Control* old = captured_.get();
                captured_ = WeakRef<Control>(a);
                old->pointer_cancelled();
                break;
            }
        }
        if (Control* target = captured_.get()) deliver(target, event);
        return;
    }
    // Motion without a capture ends up here, and so does a wheel turn, even while a button is
    // held.
    if (under) deliver(under, event);
}

void Gui::key_event(InputEvent& event) {
    if (Control* focus = focused_.get())
        deliver(focus, event);
    else if (Control* modal = get_modal())
        deliver(modal, event);
    if (event.handled || event.kind != InputKind::KEY || !event.pressed) return;
    // Tab can bring the focus in from nowhere; Up and Down move it just when a control already has
    // it, and otherwise stay unhandled here.
    if (event.key == "Tab" || (focused_ && event.key == "Down")) {
        event.handled = focus_next(true);
    } else if (focused_ && event.key == "Up") {
        event.handled = focus_next(false);
    }
}

void Gui::set_hovered(Control* control) {
    Control* old = hovered_.get();
    if (old == control) return;
    hovered_ = WeakRef<Control>(control);
    if (old) {
        old->hovered_ = false;
        old->hover_changed();
        old->emit_mouse_exited();
    }
    // The exit callbacks above may have moved the hover on or freed the control, in which case the
    // weak reference no longer matches.
    if (control && hovered_.get() == control) {
        control->hovered_ = true;
        control->hover_changed();
        control->emit_mouse_entered();
    }
}

// --- focus

bool Gui::can_focus(const Control* control, bool keyboard) const {
    if (!control || !control->is_visible_in_tree() || !control->is_input_enabled()) return false;
    if (control->get_tree() != &tree_) return false;
    if (const Control* modal = get_modal(); modal && modal != control && !modal->is_ancestor_of(control)) return false;
    // Keyboard traversal needs ALL; a press or a direct call is content with anything but NONE.
    return keyboard ? control->get_focus_mode() == FocusMode::ALL : control->get_focus_mode() != FocusMode::NONE;
}

Control* Gui::get_focus_owner() const { return focused_.get(); }

void Gui::set_focus(Control* control, bool from_keyboard) {
    if (!can_focus(control, false)) return;
    Control* old = focused_.get();
    if (old == control) {
        control->keyboard_focus_ = from_keyboard;
        return;
    }
    if (old) {
        // Cleared before the callbacks, so that the old control's handlers see no focus owner.
        focused_.reset();
        old->focused_ = false;
        old->keyboard_focus_ = false;
        old->focus_changed();
        old->emit_focus_exited();
    }
    focused_ = WeakRef<Control>(control);
    control->focused_ = true;
    control->keyboard_focus_ = from_keyboard;
    const bool wants_text = control->wants_text_input();
    // Switched on a change alone, so going from one text field to another does not close and
    // reopen the on-screen keyboard.
    if (wants_text != text_input_on_) {
        text_input_on_ = wants_text;
        text_input_(wants_text);
    }
    control->focus_changed();
    control->emit_focus_entered();
    // Keyboard navigation scrolls the control into view.
    if (from_keyboard)
        for (Control* a = control->get_parent_control(); a; a = a->get_parent_control())
            if (auto* scroll = dynamic_cast<ScrollContainer*>(a)) scroll->ensure_control_visible(*control);
}

void Gui::release_focus() {
    // Emptied before the callbacks run, and the text input is switched off even if the owner no
    // longer exists.
    WeakRef<Control> old = focused_;
    focused_.reset();
    if (text_input_on_) {
        text_input_on_ = false;
        text_input_(false);
    }
    if (Control* c = old.get()) {
        c->focused_ = false;
        c->keyboard_focus_ = false;
        c->focus_changed();
        c->emit_focus_exited();
    }
}

void Gui::check_focus() {
    const Control* focus = focused_.get();
    // An owner that is hidden, disabled, out of the tree or shut out by a modal loses the focus.
    // With no owner but text input still on, the field was destroyed while focused, and the
    // release turns the input off.
    if (focus ? !can_focus(focus, false) : text_input_on_) release_focus();
}

bool Gui::focus_next(bool forward) {
    std::vector<Hit> all;
    int order = 0;
    Node* root = input_root();
    collect(root, walk_from(*root), {0, 0}, false, all, order);
    // Filtered with the modal rule too, so traversal cannot leave a modal control.
    std::erase_if(all, [this](const Hit& h) { return !can_focus(h.control, true); });
    if (all.empty()) return false;
    std::sort(all.begin(), all.end());
    const Control* current = focused_.get();
    auto at = std::find_if(all.begin(), all.end(), [current](const Hit& h) { return h.control == current; });
    std::size_t index;
    if (at == all.end()) {
        index = forward ? 0 : all.size() - 1;
    } else {
        const std::size_t i = static_cast<std::size_t>(at - all.begin());
        // Wraps at both ends: of four controls, forward from 3 gives 4 % 4 = 0 and back from 0
        // gives (0 + 4 - 1) % 4 = 3. The size is added first because the index is unsigned.
        index = forward ? (i + 1) % all.size() : (i + all.size() - 1) % all.size();
    }
    set_focus(all[index].control, true);
    return true;
}

}  // namespace engine
