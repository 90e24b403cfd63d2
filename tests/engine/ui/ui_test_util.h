// Helpers shared by the interface tests: a canvas that records what is drawn and measures text with fixed
// widths, and a fixture with a service registry, a scene tree and its Gui.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/utf8.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"

namespace ui_test {

// Text is half its size wide per ASCII character and its full size per other character (Chinese); a line is
// size × line_spacing tall. Pictures are 64 × 64 unless sized.
class RecordingCanvas : public engine::Canvas {
public:
    // One recorded call. The rectangle is stored as it was passed, untransformed, beside the
    // transform in force at that moment, so a test that wants canvas positions has to apply the
    // transform itself.
    struct Call {
        std::string kind;  // "rect", "rounded", "circle", "line", "texture", "nine", "text", "clip", "unclip"
        engine::Rect2 rect;
        std::string text;  // the text, or the picture's path
        engine::Color color;
        engine::Transform2D transform;
    };
    // In call order, which lets a test check what is drawn over what. Nothing in this class
    // empties it, so a test that draws twice clears it in between or sees both passes.
    std::vector<Call> calls;
    std::map<std::string, engine::Vec2> texture_sizes;

    // Leaves no record of its own; note() copies the current transform into the calls that follow.
    void set_transform(const engine::Transform2D& t) override { transform_ = t; }
    const engine::Transform2D& get_transform() const override { return transform_; }
    // Kept only so that it can be read back. Recorded colours are the ones passed in, not
    // multiplied by it.
    void set_modulate(engine::Color c) override { modulate_ = c; }
    engine::Color get_modulate() const override { return modulate_; }
    void push_clip(const engine::Rect2& r) override { note("clip", r); }
    void pop_clip() override { note("unclip", {}); }
    // The unnamed bool and double are dropped, so calls that differ only in those leave identical
    // records.
    void draw_rect(const engine::Rect2& r, engine::Color c, bool, double) override { note("rect", r, {}, c); }
    void draw_rounded_rect(const engine::Rect2& r, double, engine::Color fill, engine::Color, double) override {
        // Only the fill colour is kept; the corner radius, the second colour and the last number
        // are not recorded.
        note("rounded", r, {}, fill);
    }
    void draw_circle(engine::Vec2 c, double radius, engine::Color color, bool, double) override {
        // Stored as the square around the circle: centre (50, 40) with radius 10 becomes {40, 30,
        // 20, 20}.
        note("circle", {c.x - radius, c.y - radius, 2 * radius, 2 * radius}, {}, color);
    }
    void draw_line(engine::Vec2 a, engine::Vec2 b, engine::Color c, double) override {
        // The start point and the signed way to the end, so the size can be negative: (10, 10) to
        // (4, 30) becomes {10, 10, -6, 20}.
        note("line", {a.x, a.y, b.x - a.x, b.y - a.y}, {}, c);
    }
    void draw_texture(std::string_view path, const engine::Rect2& dest, engine::Color tint,
                      const engine::TextureDraw&) override {
        note("texture", dest, std::string(path), tint);
    }
    void draw_nine_patch(std::string_view path, const engine::Rect2& dest, const engine::NinePatch&,
                         engine::Color tint) override {
        note("nine", dest, std::string(path), tint);
    }
    void draw_text(std::string_view text, const engine::TextStyle& style, const engine::Rect2& box) override {
        // Of the style only the colour survives in the record.
        note("text", box, std::string(text), style.color);
    }
    engine::Vec2 texture_size(std::string_view path) override {
        auto it = texture_sizes.find(std::string(path));
        // Looked up with find, not with [], so asking for an unknown picture adds no entry to the
        // map.
        return it == texture_sizes.end() ? engine::Vec2{64, 64} : it->second;
    }
    engine::Vec2 measure_text(std::string_view text, const engine::TextStyle& style, double wrap_width) override {
        double width = 0, widest = 0;
        int lines = 1;
        // Decoded first, so a character of several bytes is measured once and not once per byte.
        for (char32_t c : engine::utf8_decode(text)) {
            if (c == '\n') {
                ++lines;
                width = 0;
                continue;
            }
            const double advance = c < 0x80 ? style.size * 0.5 : style.size;
            // Breaks between characters, not words, and only when wrap_width is above zero. At
            // size 20 and wrap width 50, "abcdef" advances 10 a letter: five letters fill the line
            // exactly, the sixth starts a second. The test for width > 0 keeps a character wider
            // than the limit on the line it is on instead of leaving an empty line before it.
            if (wrap_width > 0 && width + advance > wrap_width && width > 0) {
                ++lines;
                width = 0;
            }
            width += advance;
            widest = std::max(widest, width);
        }
        // Empty text is zero wide but still one line tall, and a trailing newline adds a line.
        return {widest, lines * style.size * style.line_spacing};
    }

    // The pointers lead into calls, so they hold only until the next recorded call, which may move
    // the vector's storage, or until the list is cleared.
    std::vector<const Call*> of_kind(const std::string& kind) const {
        std::vector<const Call*> out;
        for (const Call& c : calls)
            if (c.kind == kind) out.push_back(&c);
        return out;
    }

private:
    void note(const char* kind, const engine::Rect2& r, std::string text = {}, engine::Color c = {}) {
        calls.push_back({kind, r, std::move(text), c, transform_});
    }
    engine::Transform2D transform_;
    engine::Color modulate_;
};

// A registry with a tree and a Gui; controls go under `screen`, a full-canvas top-level control.
class GuiFixture {
public:
    GuiFixture() {
        // The tree comes first because the Gui is built on it. The registry owns both; the
        // fixture's pointers are borrowed.
        tree = &services.emplace<engine::SceneTree>();
        gui = &services.emplace<engine::Gui>(*tree);
        gui->set_metrics(&canvas);
        // Logs the on and off requests in order. The hook captures this, so a fixture must stay
        // where it was built.
        gui->set_text_input_hook([this](bool on) { text_input.push_back(on); });
        auto root = std::make_unique<engine::Control>("Screen");
        // The screen covers the whole canvas, so without this it could be found under the mouse
        // where a test expects no control.
        root->set_mouse_filter(engine::MouseFilter::IGNORE);
        root->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
        screen = static_cast<engine::Control*>(tree->get_root()->add_child(std::move(root)));
    }

    template <class T>
    T* add(std::unique_ptr<T> node, engine::Node* parent = nullptr) {
        // Ownership passes to the parent, or to the screen when none is given; the returned
        // pointer is for access only.
        return static_cast<T*>((parent ? parent : screen)->add_child(std::move(node)));
    }
    // None of the helpers here lays out by itself, so call it after adding or changing controls
    // and before reading rectangles or aiming the mouse.
    void layout() { gui->update_layout(); }

    engine::InputEvent mouse(bool pressed, engine::Vec2 at, engine::MouseButton button = engine::MouseButton::LEFT) {
        engine::InputEvent e;
        e.kind = engine::InputKind::MOUSE_BUTTON;
        e.button = button;
        e.pressed = pressed;
        e.position = at;
        tree->push_input(e);
        return e;
    }
    // The relative motion is whatever the caller gives; it is not worked out from earlier
    // positions.
    engine::InputEvent move(engine::Vec2 to, engine::Vec2 relative = {0, 0}) {
        engine::InputEvent e;
        e.kind = engine::InputKind::MOUSE_MOTION;
        e.position = to;
        e.relative = relative;
        tree->push_input(e);
        return e;
    }
    // Press and release at one point.
    void click(engine::Vec2 at) {
        mouse(true, at);
        mouse(false, at);
    }
    // Sends a single event. A full key stroke takes a second call with pressed set to false.
    engine::InputEvent key(const char* name, bool pressed = true) {
        engine::InputEvent e;
        e.kind = engine::InputKind::KEY;
        e.key = name;
        e.pressed = pressed;
        tree->push_input(e);
        return e;
    }
    // The caller picks the kind of text event, and the caret travels in edit_start.
    engine::InputEvent text(engine::InputKind kind, const std::string& typed, int caret = 0) {
        engine::InputEvent e;
        e.kind = kind;
        e.text = typed;
        e.edit_start = caret;
        tree->push_input(e);
        return e;
    }

    RecordingCanvas canvas;  // outlives the Gui that measures with it
    engine::Services services;
    engine::SceneTree* tree = nullptr;
    engine::Gui* gui = nullptr;
    engine::Control* screen = nullptr;
    std::vector<bool> text_input;
};

// A control of a given size at a given place in its parent.
template <class T = engine::Control>
std::unique_ptr<T> boxed(const char* name, engine::Rect2 rect) {
    // Needs a T that can be made without arguments, hence the name set afterwards. The caller owns
    // the result until it is handed to a parent, for example through GuiFixture::add.
    auto c = std::make_unique<T>();
    c->set_name(name);
    c->set_position(rect.position());
    c->set_size(rect.size());
    return c;
}

}  // namespace ui_test
