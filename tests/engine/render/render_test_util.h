// Helpers shared by the drawing tests: a canvas that records what nodes draw, and a software renderer drawing
// into a memory surface (no window needed) whose pixels the tests read back.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/canvas.h"

namespace render_test {

struct Call {
    std::string what;  // "rect", "texture", "text", "circle", "line", "clip", "unclip", ...
    engine::Transform2D transform;
    engine::Color modulate;
    engine::Rect2 rect;
    engine::Color color;
    std::string path;
    engine::TextureDraw options;
};

class RecordingCanvas : public engine::Canvas {
public:
    std::vector<Call> calls;
    std::map<std::string, engine::Vec2> texture_sizes;  // answers texture_size(); (0, 0) otherwise

    void set_transform(const engine::Transform2D& t) override { transform_ = t; }
    const engine::Transform2D& get_transform() const override { return transform_; }
    void set_modulate(engine::Color m) override { modulate_ = m; }
    engine::Color get_modulate() const override { return modulate_; }
    void push_clip(const engine::Rect2& r) override { record("clip", r); }
    void pop_clip() override { record("unclip", {}); }
    void draw_rect(const engine::Rect2& r, engine::Color c, bool, double) override { record("rect", r, c); }
    void draw_rounded_rect(const engine::Rect2& r, double, engine::Color c, engine::Color, double) override {
        record("rounded", r, c);
    }
    void draw_circle(engine::Vec2 center, double radius, engine::Color c, bool, double) override {
        record("circle", {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, c);
    }
    void draw_line(engine::Vec2 a, engine::Vec2 b, engine::Color c, double) override {
        record("line", {a.x, a.y, b.x - a.x, b.y - a.y}, c);
    }
    void draw_texture(std::string_view path, const engine::Rect2& dest, engine::Color tint,
                      const engine::TextureDraw& options) override {
        record("texture", dest, tint, std::string(path), options);
    }
    void draw_nine_patch(std::string_view path, const engine::Rect2& dest, const engine::NinePatch&,
                         engine::Color tint) override {
        record("nine", dest, tint, std::string(path));
    }
    void draw_text(std::string_view text, const engine::TextStyle& style, const engine::Rect2& box) override {
        record("text", box, style.color, std::string(text));
    }
    // A kept run is drawn as it comes, between "kept" and "unkept" calls that name it (path: the part).
    void draw_kept(const void* id, int part, const std::function<void(engine::Canvas&)>& paint) override {
        kept_ids.push_back(id);
        record("kept", {}, {}, std::to_string(part));
        paint(*this);
        record("unkept", {});
    }
    std::vector<const void*> kept_ids;
    engine::Vec2 texture_size(std::string_view path) override {
        auto it = texture_sizes.find(std::string(path));
        return it == texture_sizes.end() ? engine::Vec2{0, 0} : it->second;
    }
    engine::Vec2 measure_text(std::string_view text, const engine::TextStyle& style, double) override {
        return {static_cast<double>(text.size()) * style.size / 2, static_cast<double>(style.size)};
    }

private:
    void record(std::string what, const engine::Rect2& r, engine::Color c = {}, std::string path = {},
                engine::TextureDraw options = {}) {
        calls.push_back({std::move(what), transform_, modulate_, r, c, std::move(path), options});
    }
    engine::Transform2D transform_;
    engine::Color modulate_;
};

// A software renderer over an ARGB surface of the given output size.
class SurfaceTarget {
public:
    SurfaceTarget(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~SurfaceTarget() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SurfaceTarget(const SurfaceTarget&) = delete;
    SurfaceTarget& operator=(const SurfaceTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    // 0xRRGGBB of an output pixel.
    Uint32 rgb(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
    }

    // Every output pixel (0xRRGGBB), row by row.
    std::vector<Uint32> pixels() const {
        std::vector<Uint32> all;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) all.push_back(rgb(x, y));
        return all;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// The largest difference of one colour channel between two screens of the same size.
inline int largest_difference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = static_cast<int>(a[i] >> shift & 255) - static_cast<int>(b[i] >> shift & 255);
            most = std::max(most, d < 0 ? -d : d);
        }
    }
    return most;
}

}  // namespace render_test
