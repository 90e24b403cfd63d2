// DrawList: a Canvas that writes down what is drawn on it instead of drawing it, so a run of drawing can be
// compared with the one of the last frame, played onto another canvas, and shown from a kept picture while it
// stays the same. Sizes for layout and the drawing area are asked of the canvas it stands in for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/canvas.h"

namespace engine {

struct DrawCommand {
    enum class Kind : std::uint8_t { RECT, ROUNDED_RECT, CIRCLE, LINE, TEXTURE, NINE_PATCH, TEXT, PUSH_CLIP, POP_CLIP };
    Kind kind = Kind::RECT;
    Transform2D transform;
    Color modulate;
    Rect2 rect;  // the shape, the picture's destination, the text's box or the clip
    Vec2 from;   // a circle's centre, a line's ends
    Vec2 to;
    Color color;  // fill, line or tint
    Color border;
    double size = 0;        // a rounded rectangle's or circle's radius
    double line_width = 0;  // an outline's or line's width, a rounded rectangle's border
    bool filled = true;
    std::string text;  // the picture's path or the text
    TextStyle style;
    TextureDraw picture;
    NinePatch margins;
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

class DrawList final : public Canvas {
public:
    // `metrics` answers the size queries and the drawing area while this list records.
    explicit DrawList(Canvas& metrics) : metrics_(&metrics) {}

    // Empty again, recording for `metrics`, transform and tint reset.
    void restart(Canvas& metrics);
    // Trades recordings with `other` (no copy); each keeps its metrics.
    void swap(DrawList& other) noexcept { commands_.swap(other.commands_); }
    // Draws every command onto `canvas` as it was drawn here; the canvas is left with the last transform and
    // tint.
    void replay(Canvas& canvas) const;
    // What the commands can touch, in canvas coordinates (within their clips), with room for soft edges and
    // text outlines; empty when they draw nothing. Texts are measured through `metrics`.
    Rect2 reach(Canvas& metrics) const;
    friend bool operator==(const DrawList& a, const DrawList& b) { return a.commands_ == b.commands_; }

    // --- Canvas
    void set_transform(const Transform2D& transform) override { transform_ = transform; }
    const Transform2D& get_transform() const override { return transform_; }
    void set_modulate(Color modulate) override { modulate_ = modulate; }
    Color get_modulate() const override { return modulate_; }
    void push_clip(const Rect2& local_rect) override;
    void pop_clip() override;
    void draw_rect(const Rect2& rect, Color color, bool filled = true, double line_width = 1) override;
    void draw_rounded_rect(const Rect2& rect, double radius, Color fill, Color border = {0, 0, 0, 0},
                           double border_width = 0) override;
    void draw_circle(Vec2 center, double radius, Color color, bool filled = true, double line_width = 1) override;
    void draw_line(Vec2 from, Vec2 to, Color color, double width = 1) override;
    void draw_texture(std::string_view path, const Rect2& dest, Color tint = {},
                      const TextureDraw& options = {}) override;
    void draw_nine_patch(std::string_view path, const Rect2& dest, const NinePatch& margins, Color tint = {}) override;
    void draw_text(std::string_view text, const TextStyle& style, const Rect2& box) override;
    Rect2 drawing_area() const override { return metrics_->drawing_area(); }
    Vec2 texture_size(std::string_view path) override { return metrics_->texture_size(path); }
    Vec2 measure_text(std::string_view text, const TextStyle& style, double wrap_width = 0) override {
        return metrics_->measure_text(text, style, wrap_width);
    }

private:
    DrawCommand& add(DrawCommand::Kind kind);

    Canvas* metrics_;
    Transform2D transform_;
    Color modulate_;
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
