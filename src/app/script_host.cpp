/*
 * Turns script actions into events on the scene tree and passes time one frame at a time. Clicks,
 * text and keys are built as input events and pushed into the tree. Actions that can fail return
 * an empty string on success, otherwise a message saying why. Both ways of waiting run through
 * frame(), which stops being called once the tree has been asked to quit. The host keeps
 * references to the engine and game objects, so they must outlive it.
 */
#include "app/script_host.h"

#include <SDL.h>

#include <cmath>
#include <string_view>

#include "engine/input/input_event.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"

namespace app {

namespace {

constexpr double FRAME = engine::SceneTree::PHYSICS_STEP;

// Only a MOUSE_BUTTON event names the left button; a motion carries NONE.
engine::InputEvent pointer(engine::InputKind kind, engine::Vec2 at, bool pressed) {
    engine::InputEvent e;
    e.kind = kind;
    e.position = at;
    e.button = kind == engine::InputKind::MOUSE_BUTTON ? engine::MouseButton::LEFT : engine::MouseButton::NONE;
    e.pressed = pressed;
    return e;
}

}  // namespace

ScriptHost::ScriptHost(engine::SceneTree& tree, engine::Gui& gui, engine::Renderer& renderer, engine::Window* window,
                       game::Master& master, game::EventBus& bus)
    : tree_(tree), gui_(gui), renderer_(renderer), window_(window), master_(master), bus_(bus) {}

engine::Node* ScriptHost::script_root() { return tree_.get_root(); }

std::string ScriptHost::click(engine::Node& target) {
    auto* control = dynamic_cast<engine::Control*>(&target);
    if (!control) return target.get_name() + " 不是界面控件，无法点击";
    // Size and screen position are read below, so pending layout changes are applied first.
    gui_.update_layout();
    if (!control->is_visible_in_tree()) return target.get_name() + " 不可见，无法点击";
    const engine::Vec2 size = control->get_size();
    // The centre in the control's own coordinates, mapped to the screen: a control of 80 by 20 is
    // hit at its local point (40, 10).
    const engine::Vec2 at = gui_.screen_transform_of(*control).xform({size.x / 2, size.y / 2});
    if (gui_.control_at(at) == nullptr) return target.get_name() + " 被遮挡或在屏幕之外";
    // The pointer moves to the spot before the press and the release, in the order a real mouse
    // gives them.
    for (auto e :
         {pointer(engine::InputKind::MOUSE_MOTION, at, false), pointer(engine::InputKind::MOUSE_BUTTON, at, true),
          pointer(engine::InputKind::MOUSE_BUTTON, at, false)})
        tree_.push_input(e);
    return {};
}

std::string ScriptHost::type_text(engine::Node& target, const std::string& text) {
    // The text event names no target, so the click has to come first; if it fails, no text is
    // sent.
    if (std::string error = click(target); !error.empty()) return error;
    engine::InputEvent e;
    e.kind = engine::InputKind::TEXT_INPUT;
    e.text = text;
    tree_.push_input(e);
    return {};
}

std::string ScriptHost::press_key(const std::string& name) {
    // SDL only checks the name here; the event carries the name itself, not the key code.
    if (SDL_GetKeyFromName(name.c_str()) == SDLK_UNKNOWN) return "未知按键 " + name;
    for (const bool pressed : {true, false}) {
        engine::InputEvent e;
        e.kind = engine::InputKind::KEY;
        e.key = name;
        e.pressed = pressed;
        tree_.push_input(e);
    }
    return {};
}

void ScriptHost::frame() {
    if (!window_) {
        tree_.step_physics(1);
        return;
    }
    const Uint64 start = SDL_GetTicks64();
    // Window events go into the tree before it advances, so this frame already sees them.
    window_->pump_events(&tree_);
    tree_.advance(FRAME);
    renderer_.draw_frame(tree_);
    const Uint64 spent = SDL_GetTicks64() - start;
    const auto budget = static_cast<Uint64>(FRAME * 1000);
    // The values are unsigned, so the comparison also keeps the subtraction from wrapping when a
    // frame overran its budget.
    if (spent < budget) SDL_Delay(static_cast<Uint32>(budget - spent));
}

void ScriptHost::advance(double seconds) {
    // Rounds up to whole frames. The small subtraction keeps a quotient that floating point lifts
    // just above a whole number, such as 6.0000000000000009, from costing a seventh frame.
    const auto frames = static_cast<long>(std::ceil(seconds / FRAME - 1e-9));
    for (long i = 0; i < frames && !tree_.quit_requested(); ++i) frame();
}

void ScriptHost::step(int physics_steps) {
    for (int i = 0; i < physics_steps && !tree_.quit_requested(); ++i) frame();
}

std::string ScriptHost::screenshot(const std::string& file) {
    return renderer_.screenshot(tree_, file) ? std::string{} : "无法写入截图 " + file;
}

std::string ScriptHost::set_value(const std::string& name, const engine::Variant& value) {
    constexpr std::string_view prefix = "master.";
    // The prefix is cut off, so "master.coins" reaches Master as "coins"; its answer is returned
    // unchanged.
    if (name.starts_with(prefix)) return master_.set_field_by_name(name.substr(prefix.size()), value);
    return "无法设置 " + name + "（只能设置 master.字段）";
}

std::string ScriptHost::emit_signal(const std::string& name, const std::vector<engine::Variant>& args) {
    return bus_.emit_by_name(name, args) ? std::string{} : "无法发出信号 " + name + "（名称或参数不对）";
}

// Works on any node whose class has a "text" property; otherwise returns false and leaves `out` as
// it was.
bool ScriptHost::text_of(engine::Node& node, std::string& out) {
    const engine::Property* text = node.class_info().find("text");
    if (!text) return false;
    out = text->get(node).to_text();
    return true;
}

bool ScriptHost::is_shown(engine::Node& node) {
    // Nodes that are not Node2D have no visibility to ask for, so being in the tree counts as
    // shown.
    if (auto* node2d = dynamic_cast<engine::Node2D*>(&node)) return node2d->is_visible_in_tree();
    return node.is_inside_tree();
}

void ScriptHost::quit() { tree_.quit(0); }

bool ScriptHost::quit_requested() { return tree_.quit_requested(); }

}  // namespace app
