// Renderer: the Canvas over an SDL_Renderer. It fits the 1080 × 1920 logical canvas into the output (letterbox,
// black bars), draws the scene tree's frame, rasterises text and SVGs at the real output scale so both stay
// crisp, and writes screenshots. Owned next to the window (created after it, destroyed before it); it borrows
// the Fonts and the TextureCache, and takes its textures back from the cache when it dies.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/render/ready_copies.h"
#include "engine/render/texture_cache.h"
#include "engine/render/view.h"
#include "engine/text/text_cache.h"

namespace engine {

class Fonts;
class SceneTree;

class Renderer final : public Canvas {
public:
    // The deep night blue behind everything on the canvas.
    static constexpr SDL_Color BACKGROUND{0x0E, 0x12, 0x24, 0xFF};

    Renderer(SDL_Renderer* renderer, Fonts& fonts, TextureCache& textures);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output (bars black, canvas in the background colour) and fits the canvas to its current size.
    void begin_frame();
    // The tree's draw pass, between begin_frame() and present(). The before-draw hook runs first (the interface
    // lays itself out there, so a screen built this frame is drawn in place).
    void draw_tree(SceneTree& tree);
    void set_before_draw(std::function<void()> hook) { before_draw_ = std::move(hook); }
    void present();
    // begin_frame, draw_tree, present.
    void draw_frame(SceneTree& tree);
    // Draws the tree now and writes the canvas part of the output as a PNG, at output resolution; the frame is
    // not shown. False (and a log line) when the pixels cannot be read or the file cannot be written.
    bool screenshot(SceneTree& tree, const std::filesystem::path& file);

    const Letterbox& letterbox() const { return letterbox_; }
    TextCache& text_cache() { return text_cache_; }
    const ReadyCopies& ready_copies() const { return ready_; }
    SDL_Renderer* sdl_renderer() const { return renderer_; }

    // --- Canvas
    void set_transform(const Transform2D& transform) override;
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
    // Keeps the run as a picture a little larger than the canvas and copies it while the run only slides; drawn
    // anew when it changed or slid past the picture's margin.
    void draw_static(std::span<const StaticPiece> pieces, const std::function<void(std::size_t)>& paint) override;
    // Records the run and compares it with what it drew the frame before; a run that drew the same for a few
    // frames is shown from a picture of it (drawn once, copied after), any other is drawn as recorded.
    void draw_kept(const void* id, int part, const std::function<void(Canvas&)>& paint) override;
    Rect2 drawing_area() const override { return drawing_area_; }
    Vec2 texture_size(std::string_view path) override;
    Vec2 measure_text(std::string_view text, const TextStyle& style, double wrap_width = 0) override;

private:
    using Points = std::vector<Vec2>;

    SDL_Color vertex_color(Color c) const;
    Vec2 out(Vec2 local) const { return output_.xform(local); }
    // Output pixels per local unit (the geometric mean of the two axes).
    double output_scale() const;
    bool axis_aligned() const;
    void apply_clip();
    // A rounded rectangle's corner centres (output pixels; top-right, bottom-right, bottom-left, top-left).
    struct RoundedCorners {
        Vec2 centres[4];
        int per_corner = 0;
    };
    // Convex polygon (output pixels) with a one-pixel soft edge; a rounded rectangle's outline names its corners.
    void fill_convex(const Points& outline, SDL_Color color, bool soft_edge, const RoundedCorners* corners = nullptr);
    void rounded_inside(int points, int per_corner);
    // The band between two outlines with the same number of points (output pixels), soft on both sides.
    void fill_band(const Points& outer, const Points& inner, SDL_Color color);
    void draw_textured_grid(SDL_Texture* texture, const double* xs, const double* ys, const double* us,
                            const double* vs, int columns, int rows, Color tint);
    // Draws the triangles gathered; `keep_vertices` leaves the vertices for more triangles over them.
    void flush(SDL_Texture* texture, bool keep_vertices = false);
    // `path` and `silhouette` name what the texture shows (for its ready copies).
    bool copy_picture(SDL_Texture* texture, Vec2 natural, const Rect2& source, const Rect2& dest, Color tint,
                      const TextureDraw& options, std::string_view path, bool silhouette);
    // Draws the run into the kept picture, placed around the canvas `view` (output pixels); false when the
    // renderer cannot draw into a texture.
    bool keep_static(std::span<const StaticPiece> pieces, const std::function<void(std::size_t)>& paint,
                     const SDL_Rect& view);
    void drop_kept();
    // A kept run: what it drew last, for how many frames in a row it drew that, and its picture once made.
    struct KeptRun {
        explicit KeptRun(Canvas& metrics) : drawing(metrics) {}
        DrawList drawing;
        int unchanged = 0;
        std::uint64_t frame = 0;  // the last frame it was drawn in
        bool pictured = false;    // the picture below shows `drawing` (an empty place: it draws nothing)
        SDL_Texture* picture = nullptr;
        SDL_Rect place{};  // output pixels
        Letterbox fitted;  // the output the picture was made for
    };
    // Draws the run's recording into its picture; false when the renderer cannot draw into a texture.
    bool make_picture(KeptRun& run);
    void drop_picture(KeptRun& run);
    void drop_unused_runs();
    void paint_background();
    static int on_render_event(void* self, SDL_Event* event);

    SDL_Renderer* renderer_;
    std::function<void()> before_draw_;
    Fonts& fonts_;
    TextureCache& textures_;
    TextCache text_cache_;
    Letterbox letterbox_;
    Transform2D transform_;
    Transform2D to_output_;  // canvas → output pixels: the letterbox (and, into the kept picture, its offset)
    Transform2D output_;     // to_output_ · transform
    Rect2 drawing_area_{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
    // The static run as last drawn: its pieces in output pixels and where the picture's corner was then.
    struct Kept {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        SDL_Point corner{};
        std::vector<StaticPiece> pieces;
    } kept_;
    ReadyCopies ready_;  // software renderer only
    std::map<std::pair<const void*, int>, KeptRun> kept_runs_;
    DrawList recording_{*this};
    SDL_Texture* scratch_ = nullptr;  // the canvas's size, where pictures of runs are drawn before they are read
    std::vector<Uint32> scratch_pixels_;
    std::uint64_t frame_ = 0;
    bool can_keep_ = true;
    bool software_ = false;
    bool background_due_ = false;  // the canvas's background is not painted yet this frame
    Color modulate_{};
    std::vector<SDL_Rect> clips_;  // output pixels; the first is the canvas
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
