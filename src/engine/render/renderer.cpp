/*
 * Implements the canvas on an SDL renderer: shapes become triangles, while pictures and text go
 * out as direct copies where the transform allows and as textured triangles otherwise. A frame
 * runs begin_frame(), draw_tree() and present(), and local points reach the output through
 * output_, which joins the canvas fit with the current node transform. Two caches save redrawing:
 * one oversized picture for the leading static run, and one picture per kept run that has stopped
 * changing. Both are filled by swapping the render target, clips_ and to_output_, which must be
 * put back before screen drawing goes on.
 */
#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/draw_pass.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace engine {

namespace {

constexpr double PI = std::numbers::pi;
// Curves are cut into chords that stray at most this far (output pixels) from the true edge.
constexpr double CHORD_TOLERANCE = 0.25;
// A kept run is shown from its picture once it drew the same this many frames in a row: what changes every
// frame or two (a sweep, a sliding panel) is drawn directly rather than pictured anew each time.
constexpr int KEEP_AFTER = 2;

// Adding 0.5 rounds to nearest: 0.5 becomes 128. Values outside 0..1 are clamped first.
Uint8 to_byte(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

// A vector of almost no length gives (0, 0) instead of a division by zero; callers test for that
// result.
Vec2 normalized(Vec2 v) {
    const double len = v.length();
    return len > 1e-12 ? Vec2{v.x / len, v.y / len} : Vec2{0, 0};
}

int arc_segments(double radius_px, double angle) {
    if (radius_px <= CHORD_TOLERANCE) return 1;
    // A chord spanning an angle s strays r * (1 - cos(s / 2)) from its circle, solved here for s.
    // At a radius of 50 pixels s is about 0.2 radians, so a quarter turn takes ceil(7.85) = 8
    // chords.
    const double step = 2 * std::acos(std::max(-1.0, 1 - CHORD_TOLERANCE / radius_px));
    return std::clamp(static_cast<int>(std::ceil(angle / step)), 1, 128);
}

// Corners of a rectangle, clockwise on screen.
std::vector<Vec2> rect_points(const Rect2& r) {
    return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

std::vector<Vec2> ellipse_points(Vec2 c, double rx, double ry, int segments) {
    std::vector<Vec2> pts;
    pts.reserve(static_cast<std::size_t>(segments));
    // The first point is not repeated at the end; the fill functions close the outline themselves.
    for (int i = 0; i < segments; ++i) {
        const double a = 2 * PI * i / segments;
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return pts;
}

// A rounded rectangle's outline, clockwise, `per_corner` + 1 points per corner.
std::vector<Vec2> rounded_points(const Rect2& r, double radius, int per_corner) {
    radius = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<std::size_t>(4 * (per_corner + 1)));
    // Top right, bottom right, bottom left, top left. rounded_inside() and the RoundedCorners
    // centres depend on this order.
    const Vec2 centres[4] = {{r.right() - radius, r.y + radius},
                             {r.right() - radius, r.bottom() - radius},
                             {r.x + radius, r.bottom() - radius},
                             {r.x + radius, r.y + radius}};
    for (int c = 0; c < 4; ++c) {
        // With y pointing down, growing angles run clockwise: the first corner goes from -90
        // degrees (its top) to 0 (its right side).
        const double start = -PI / 2 + c * PI / 2;
        for (int i = 0; i <= per_corner; ++i) {
            // Divides by per_corner, which must be at least 1; arc_segments() never returns less.
            const double a = start + (PI / 2) * i / per_corner;
            pts.push_back({centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)});
        }
    }
    return pts;
}

// Outward unit normals at each point of a closed outline (either winding), mitred and capped at a corner.
std::vector<Vec2> outward_normals(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n];
        // The sign of this sum tells the winding: the square (0,0), (1,0), (1,1), (0,1) gives 2,
        // positive for clockwise on screen.
        area += a.x * b.y - b.x * a.y;
    }
    const double sign = area >= 0 ? 1.0 : -1.0;
    std::vector<Vec2> edge(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 e = normalized(p[(i + 1) % n] - p[i]);
        // For a clockwise outline the top edge (1, 0) gives (0, -1), which points up and out;
        // `sign` turns it round for the other winding.
        edge[i] = {e.y * sign, -e.x * sign};
    }
    std::vector<Vec2> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = edge[(i + n - 1) % n], b = edge[i];
        Vec2 m = normalized(a + b);
        // Two edges that double back on each other have normals that cancel, so the next edge's
        // normal is used alone.
        if (m.x == 0 && m.y == 0) m = b;
        const double d = m.x * b.x + m.y * b.y;
        // At a right angle d is about 0.707 and k about 1.414, so a unit offset moves both edges
        // out by exactly one. Sharper corners stop at a factor of 2.
        const double k = d > 0.5 ? 1.0 / d : 2.0;  // a miter, never longer than twice the fringe
        out[i] = {m.x * k, m.y * k};
    }
    return out;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Fonts& fonts, TextureCache& textures)
    : renderer_(renderer), fonts_(fonts), textures_(textures), text_cache_(renderer, fonts), ready_(renderer) {
    textures_.set_renderer(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // If the query fails both flags stay off, and everything is drawn directly without the caches
    // or ready copies.
    const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
    can_keep_ = known && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
    // SDL holds on to `this` until the destructor removes the watch, so the object must keep its
    // address.
    SDL_AddEventWatch(&Renderer::on_render_event, this);
    // Fills clips_ and the transforms, so clips_.front() and clips_.back() are valid before the
    // first real frame.
    begin_frame();
}

Renderer::~Renderer() {
    // Removed first, so that no event reaches the runs while they are being freed.
    SDL_DelEventWatch(&Renderer::on_render_event, this);
    drop_kept();
    for (auto& [key, run] : kept_runs_) drop_picture(run);
    if (scratch_) SDL_DestroyTexture(scratch_);
    textures_.set_renderer(nullptr);
}

// A lost device or lost render targets take the kept picture's pixels with them.
int Renderer::on_render_event(void* self, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        auto* renderer = static_cast<Renderer*>(self);
        // Both caches are only marked stale here and keep their textures. A run's unchanged count
        // survives, so a settled run is pictured again at its next draw.
        renderer->kept_.pieces.clear();
        for (auto& [key, run] : renderer->kept_runs_) run.pictured = false;
    }
    return 0;
}

void Renderer::drop_kept() {
    if (kept_.texture) SDL_DestroyTexture(kept_.texture);
    // Size and corner are reset along with the texture, so the next keep_static() sees a mismatch
    // and creates a new one.
    kept_ = {};
}

// --- frames

void Renderer::begin_frame() {
    int w = 0, h = 0;
    // A failed query counts as a zero-sized output.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
    letterbox_ = fit_canvas(w, h);
    const SDL_Rect canvas{static_cast<int>(letterbox_.viewport.x), static_cast<int>(letterbox_.viewport.y),
                          static_cast<int>(letterbox_.viewport.w), static_cast<int>(letterbox_.viewport.h)};
    // Only the bars around the canvas need the black; the canvas itself gets its background when drawing starts.
    if (canvas.x > 0 || canvas.y > 0 || canvas.w < w || canvas.h < h) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    background_due_ = true;
    // Advanced before both sweeps: a run drawn in the previous frame then has frame + 1 equal to
    // frame_ and is kept.
    ++frame_;
    drop_unused_runs();
    ready_.next_frame();
    // The bottom entry is the whole canvas in output pixels. Other code reads it through
    // clips_.front(), and pop_clip() never removes it.
    clips_.assign(1, canvas);
    apply_clip();
    // Must precede set_transform(), which multiplies it into output_.
    to_output_ = letterbox_.transform();
    modulate_ = {};
    set_transform({});
}

// Deferred to the first drawing of a frame: a kept static run that covers the canvas makes it needless.
void Renderer::paint_background() {
    if (!background_due_) return;
    // Cleared before painting, so the fill happens at most once for each time it falls due.
    background_due_ = false;
    // The bottom clip rather than the current one: the first drawing may be clipped, but the
    // background has to fill the canvas.
    const SDL_Rect& canvas = clips_.front();
    SDL_RenderSetClipRect(renderer_, &canvas);
    // An opaque fill needs no blending, which the software renderer would do pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
    SDL_RenderFillRect(renderer_, &canvas);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    apply_clip();
}

void Renderer::draw_tree(SceneTree& tree) {
    if (before_draw_) before_draw_();
    draw_scene(tree, *this);
}

void Renderer::present() {
    // Covers a frame in which nothing was drawn and the background is still due.
    paint_background();
    SDL_RenderPresent(renderer_);
}

void Renderer::draw_frame(SceneTree& tree) {
    begin_frame();
    draw_tree(tree);
    present();
}

// Draws a frame of its own and reads it back without presenting it. Each failure is logged and
// returned as false.
bool Renderer::screenshot(SceneTree& tree, const std::filesystem::path& file) {
    begin_frame();
    draw_tree(tree);
    paint_background();
    // Just the canvas area, so the bars around it are left out of the picture.
    const SDL_Rect area = clips_.front();
    if (area.w <= 0 || area.h <= 0) {
        log_error("截图失败: 画面大小为零");
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        log_error("截图失败: {}", SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) log_error("截图失败，无法读取画面: {}", SDL_GetError());
    if (ok) {
        std::error_code ec;
        // The error code is not examined, as a folder that could not be made shows up as a failed
        // save just below.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
        if (!ok) log_error("截图失败，无法写入 {}: {}", file.string(), IMG_GetError());
    }
    SDL_FreeSurface(shot);
    return ok;
}

// --- state

void Renderer::set_transform(const Transform2D& transform) {
    transform_ = transform;
    // output_ is a cached product, so a to_output_ swapped in by the picture code takes effect at
    // the next call of this method.
    output_ = to_output_ * transform_;
}

// The square root of the area factor: a transform that scales 2 by 8 counts as 4.
double Renderer::output_scale() const { return std::sqrt(std::fabs(output_.determinant())); }

// An exact test for zero; a quarter turn does not pass, although its edges are upright too.
bool Renderer::axis_aligned() const { return output_.x.y == 0 && output_.y.x == 0; }

SDL_Color Renderer::vertex_color(Color c) const {
    const Color m = c * modulate_;
    return {to_byte(m.r), to_byte(m.g), to_byte(m.b), to_byte(m.a)};
}

void Renderer::apply_clip() { SDL_RenderSetClipRect(renderer_, &clips_.back()); }

void Renderer::push_clip(const Rect2& local_rect) {
    double l = 1e18, t = 1e18, r = -1e18, b = -1e18;
    // All four corners are mapped, so a turned rectangle clips to the upright box around it.
    for (const Vec2 p : rect_points(local_rect)) {
        const Vec2 o = out(p);
        l = std::min(l, o.x), t = std::min(t, o.y), r = std::max(r, o.x), b = std::max(b, o.y);
    }
    const SDL_Rect& top = clips_.back();
    // Edges round to the nearest pixel and are held within the current clip: in a clip 100 wide
    // starting at 0, a rectangle from 90.4 to 130 becomes x = 90 and w = 10.
    const int x0 = std::max(top.x, static_cast<int>(std::lround(l)));
    const int y0 = std::max(top.y, static_cast<int>(std::lround(t)));
    const int x1 = std::min(top.x + top.w, static_cast<int>(std::lround(r)));
    const int y1 = std::min(top.y + top.h, static_cast<int>(std::lround(b)));
    // Rectangles that do not overlap push a zero-sized clip instead of nothing, so that each push
    // still has its pop.
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    apply_clip();
}

void Renderer::pop_clip() {
    // The canvas entry stays even when pops outnumber pushes, so clips_.back() remains valid.
    if (clips_.size() <= 1) {
        log_warn("裁剪区域出栈次数多于入栈");
        return;
    }
    clips_.pop_back();
    apply_clip();
}

// --- the static run

void Renderer::draw_static(std::span<const StaticPiece> pieces, const std::function<void(std::size_t)>& paint) {
    const SDL_Rect view = clips_.front();
    if (!can_keep_ || view.w <= 0 || view.h <= 0) {
        Canvas::draw_static(pieces, paint);
        return;
    }
    std::vector<StaticPiece> now(pieces.begin(), pieces.end());
    // Compared in output pixels, so a resized output counts as a change just as a moved node does.
    for (StaticPiece& piece : now) piece.transform = to_output_ * piece.transform;
    // Whole pixels: the picture is copied texel for pixel, as sharp as when it was drawn.
    SDL_Point at = kept_.corner;
    // A shift shared by the pieces moves the kept picture instead of redrawing it. It is measured
    // from the pieces as they were pictured, which are not updated here, so rounding does not
    // build up from frame to frame.
    if (const std::optional<Vec2> slide = common_slide(kept_.pieces, now)) {
        at.x += static_cast<int>(std::lround(slide->x));
        at.y += static_cast<int>(std::lround(slide->y));
    } else {
        // Starting right of the view's left edge makes the `covers` test fail.
        at = {view.x + kept_.w, view.y};  // nothing to show: drawn anew below
    }
    const bool covers =
        at.x <= view.x && at.y <= view.y && at.x + kept_.w >= view.x + view.w && at.y + kept_.h >= view.y + view.h;
    // The opaque picture covers the canvas, background and all.
    const bool background_was_due = std::exchange(background_due_, false);
    if (!covers) {
        if (!keep_static(pieces, paint, view)) {
            // The picture failed, so the background is owed again before the pieces are drawn
            // straight to the screen.
            background_due_ = background_was_due;
            Canvas::draw_static(pieces, paint);
            return;
        }
        // Recorded only after success, so kept_.pieces describes what the texture really shows.
        kept_.pieces = std::move(now);
        at = kept_.corner;
    }
    // With the view at 0 and the corner at -256 the source starts at texel 256; after a slide of
    // -10 it starts at 266.
    const SDL_Rect source{view.x - at.x, view.y - at.y, view.w, view.h};
    SDL_RenderCopy(renderer_, kept_.texture, &source, &view);
}

bool Renderer::keep_static(std::span<const StaticPiece> pieces, const std::function<void(std::size_t)>& paint,
                           const SDL_Rect& view) {
    // A margin of a quarter of the canvas (at most 256 pixels) on every side: the camera walks a while before
    // the picture must be drawn again.
    const int mx = std::min(view.w / 4, 256), my = std::min(view.h / 4, 256);
    const int w = view.w + 2 * mx, h = view.h + 2 * my;
    if (!kept_.texture || kept_.w != w || kept_.h != h) {
        drop_kept();
        kept_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!kept_.texture) {
            log_warn("无法创建静态画面缓存 ({} × {}): {}", w, h, SDL_GetError());
            // Also turns off the pictures of kept runs. Drawing goes on directly, and the failed
            // creation is not repeated each frame.
            can_keep_ = false;
            return false;
        }
        SDL_SetTextureBlendMode(kept_.texture, SDL_BLENDMODE_NONE);  // opaque: the background is in it
        kept_.w = w;
        kept_.h = h;
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, kept_.texture) != 0) {
        log_warn("无法绘制静态画面缓存: {}", SDL_GetError());
        drop_kept();
        can_keep_ = false;
        return false;
    }
    // The output pixel that texel (0, 0) stands for; it lies above and to the left of the view by
    // the margins.
    kept_.corner = {view.x - mx, view.y - my};
    SDL_SetRenderDrawColor(renderer_, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
    SDL_RenderClear(renderer_);
    // The whole stack is set aside, so that clips_.front() means the texture's area while the
    // pieces are painted.
    std::vector<SDL_Rect> screen_clips = std::move(clips_);
    clips_.assign(1, SDL_Rect{0, 0, w, h});
    apply_clip();
    const Transform2D screen_output = to_output_;
    // The shift is on the left, so it applies after the canvas scale and in whole output pixels:
    // the corner lands on texel (0, 0).
    to_output_ =
        Transform2D::make({-static_cast<double>(kept_.corner.x), -static_cast<double>(kept_.corner.y)}, 0, {1, 1}) *
        screen_output;
    // The texture's extent in canvas units, margins included, becomes the drawing area while the
    // pieces paint. It goes back to the plain canvas right after.
    const Vec2 a = letterbox_.to_canvas({static_cast<double>(kept_.corner.x), static_cast<double>(kept_.corner.y)});
    const Vec2 b =
        letterbox_.to_canvas({static_cast<double>(kept_.corner.x + w), static_cast<double>(kept_.corner.y + h)});
    drawing_area_ = {a.x, a.y, b.x - a.x, b.y - a.y};
    Canvas::draw_static(pieces, paint);
    drawing_area_ = {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
    to_output_ = screen_output;
    SDL_SetRenderTarget(renderer_, screen);
    clips_ = std::move(screen_clips);
    apply_clip();
    return true;
}

// --- kept runs

void Renderer::draw_kept(const void* id, int part, const std::function<void(Canvas&)>& paint) {
    // The drawing calls are recorded first rather than drawn, so they can be compared with the
    // last frame's before choosing between replaying them and showing the picture.
    recording_.restart(*this);
    paint(recording_);
    // `id` serves only as a key and is not dereferenced. The part number keeps separate runs of
    // one keeper apart.
    KeptRun& run = kept_runs_.try_emplace({id, part}, *this).first->second;
    // The run must also have been drawn in the frame just before. The count is 0 at the first
    // drawing and 1 at the second, so a picture is first used at the third identical one.
    if (run.frame + 1 == frame_ && recording_ == run.drawing) {
        ++run.unchanged;
    } else {
        // Swapping hands the old recording to recording_, which restart() prepares again at the
        // next call.
        run.drawing.swap(recording_);
        run.unchanged = 0;
        run.pictured = false;
    }
    run.frame = frame_;
    // The picture is made of output pixels, so a changed canvas fit makes it useless even though
    // the recording is the same.
    if (run.pictured && !(run.fitted == letterbox_)) run.pictured = false;
    // make_picture() runs only for a settled run without a valid picture. If it fails, the
    // recording is replayed, so the run still appears.
    const bool shown = run.unchanged >= KEEP_AFTER && (run.pictured || make_picture(run));
    if (!shown) {
        run.drawing.replay(*this);
        return;
    }
    // A pictured run without a texture is one that touches nothing on the canvas. The clip test is
    // needed because this copy bypasses flush().
    if (!run.picture || clips_.back().w <= 0 || clips_.back().h <= 0) return;
    paint_background();
    SDL_RenderCopy(renderer_, run.picture, nullptr, &run.place);
}

bool Renderer::make_picture(KeptRun& run) {
    const SDL_Rect canvas = clips_.front();
    if (!can_keep_ || canvas.w <= 0 || canvas.h <= 0) return false;
    // Whole output pixels around what the run can touch, within the canvas.
    const Rect2 reach = run.drawing.reach(*this);
    const Vec2 a = to_output_.xform(reach.position()), b = to_output_.xform({reach.right(), reach.bottom()});
    // Rounded outwards, so partly covered edge pixels are included, then limited to the canvas.
    const int x0 = std::max(canvas.x, static_cast<int>(std::floor(std::min(a.x, b.x))));
    const int y0 = std::max(canvas.y, static_cast<int>(std::floor(std::min(a.y, b.y))));
    const int x1 = std::min(canvas.x + canvas.w, static_cast<int>(std::ceil(std::max(a.x, b.x))));
    const int y1 = std::min(canvas.y + canvas.h, static_cast<int>(std::ceil(std::max(a.y, b.y))));
    run.fitted = letterbox_;
    // Set ahead of the early return, so an empty run counts as done and is not measured again each
    // frame. The failure paths below take it back.
    run.pictured = true;
    if (!reach.has_area() || x1 <= x0 || y1 <= y0) {
        drop_picture(run);  // it draws nothing on the canvas
        return true;
    }
    const int w = x1 - x0, h = y1 - y0;
    int sw = 0, sh = 0;
    if (scratch_) SDL_QueryTexture(scratch_, nullptr, nullptr, &sw, &sh);
    // Sized for the whole canvas, so runs of different sizes can share one scratch target.
    if (!scratch_ || sw < canvas.w || sh < canvas.h) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, canvas.w, canvas.h);
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    if (!scratch_ || SDL_SetRenderTarget(renderer_, scratch_) != 0) {
        log_warn("无法绘制界面画面缓存: {}", SDL_GetError());
        can_keep_ = false;
        run.pictured = false;
        return false;
    }
    // Fully transparent, because the picture must carry only what the run itself draws.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    std::vector<SDL_Rect> screen_clips = std::move(clips_);
    clips_.assign(1, SDL_Rect{0, 0, w, h});
    apply_clip();
    const Transform2D screen_output = to_output_;
    // Moves output pixel (x0, y0) to the scratch's top-left corner; the clip above confines
    // drawing to the w by h part that is read back.
    to_output_ = Transform2D::make({-static_cast<double>(x0), -static_cast<double>(y0)}, 0, {1, 1}) * screen_output;
    // Otherwise the first shape of the replay would paint the opaque background into the picture.
    const bool background_was_due = std::exchange(background_due_, false);
    run.drawing.replay(*this);
    // Blending onto a clear picture leaves colours multiplied by their cover; they are divided back so the
    // picture blends over the screen as the run's own drawing would have.
    scratch_pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const SDL_Rect area{0, 0, w, h};
    const bool read =
        SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, scratch_pixels_.data(), w * 4) == 0;
    // Screen state is restored before the read is checked, so the failure path needs no cleanup of
    // its own.
    background_due_ = background_was_due;
    to_output_ = screen_output;
    SDL_SetRenderTarget(renderer_, screen);
    clips_ = std::move(screen_clips);
    apply_clip();
    if (!read) {
        log_warn("无法读取界面画面缓存: {}", SDL_GetError());
        can_keep_ = false;
        run.pictured = false;
        return false;
    }
    for (Uint32& p : scratch_pixels_) {
        const Uint32 alpha = p >> 24;
        // Alpha 0 would divide by zero, and at 255 the colour is already right.
        if (alpha == 0 || alpha == 255) continue;
        // Half of alpha is added to round: a colour of 128 drawn at alpha 128 is stored as 64, and
        // (64 * 255 + 64) / 128 gives 128 back. The cap catches rounding that would pass 255.
        auto undo = [alpha](Uint32 c) { return std::min<Uint32>(255, (c * 255 + alpha / 2) / alpha); };
        p = alpha << 24 | undo(p >> 16 & 255) << 16 | undo(p >> 8 & 255) << 8 | undo(p & 255);
    }
    int pw = 0, ph = 0;
    if (run.picture) SDL_QueryTexture(run.picture, nullptr, nullptr, &pw, &ph);
    // A picture of unchanged size keeps its texture and only gets new pixels.
    if (!run.picture || pw != w || ph != h) {
        drop_picture(run);
        run.picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!run.picture) {
            // can_keep_ stays on here, so a later draw of the run tries again.
            run.pictured = false;
            return false;
        }
        SDL_SetTextureBlendMode(run.picture, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(run.picture, nullptr, scratch_pixels_.data(), w * 4);
    run.place = {x0, y0, w, h};
    return true;
}

void Renderer::drop_picture(KeptRun& run) {
    if (run.picture) SDL_DestroyTexture(run.picture);
    // Cleared so that a second call, or the null test in draw_kept(), does not meet a destroyed
    // texture.
    run.picture = nullptr;
}

// A run not drawn in the last frame is gone (its node hidden or freed).
void Renderer::drop_unused_runs() {
    for (auto it = kept_runs_.begin(); it != kept_runs_.end();) {
        if (it->second.frame + 1 >= frame_) {
            ++it;
            continue;
        }
        drop_picture(it->second);
        it = kept_runs_.erase(it);
    }
}

// --- geometry

void Renderer::flush(SDL_Texture* texture, bool keep_vertices) {
    // An empty clip draws nothing (SDL would read a zero-sized clip as none).
    if (!indices_.empty() && clips_.back().w > 0 && clips_.back().h > 0) {
        // The deferred background has to be down before the first triangles, or it would later
        // cover them.
        paint_background();
        // Opaque shapes are copied rather than blended: the software renderer blends pixel by pixel.
        const bool opaque = !texture && std::all_of(indices_.begin(), indices_.end(), [this](int i) {
            return vertices_[static_cast<std::size_t>(i)].color.a == 255;
        });
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        // Blending is the mode the other drawing code expects, so it is restored at once.
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    // Keeping the vertices lets fill_convex() send a second set of indices over the same points.
    if (!keep_vertices) vertices_.clear();
    indices_.clear();
}

// Takes points already in output pixels, so the soft edge is about one pixel wide at any scale.
void Renderer::fill_convex(const Points& p, SDL_Color color, bool soft_edge, const RoundedCorners* corners) {
    const int n = static_cast<int>(p.size());
    if (n < 3 || color.a == 0) return;
    auto put = [this](Vec2 v, SDL_Color c) {
        vertices_.push_back({{static_cast<float>(v.x), static_cast<float>(v.y)}, c, {0, 0}});
    };
    if (!soft_edge) {
        for (const Vec2 v : p) put(v, color);
        // A fan from point 0, which is right only for a convex outline: five points give three
        // triangles.
        for (int i = 1; i + 1 < n; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
        flush(nullptr);
        return;
    }
    const std::vector<Vec2> normals = outward_normals(p);
    SDL_Color clear = color;
    clear.a = 0;
    // Points 0..n-1 form a solid ring half a pixel inside the outline, and n..2n-1 a transparent
    // one half a pixel outside. The colour fades between them and is about half strength on the
    // true edge.
    for (int i = 0; i < n; ++i) put(p[static_cast<std::size_t>(i)] - normals[static_cast<std::size_t>(i)] * 0.5, color);
    for (int i = 0; i < n; ++i) put(p[static_cast<std::size_t>(i)] + normals[static_cast<std::size_t>(i)] * 0.5, clear);
    if (corners) {
        // Appended after both rings, at 2n..2n+3, where rounded_inside() looks for them.
        for (const Vec2 c : corners->centres) put(c, color);
        rounded_inside(n, corners->per_corner);
    } else {
        for (int i = 1; i + 1 < n; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    }
    // An opaque inside is copied on its own; only the fringe needs blending.
    if (color.a == 255) flush(nullptr, true);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // Two triangles join each inner edge to the outer one; `j` wraps round to close the
        // fringe.
        indices_.insert(indices_.end(), {i, j, n + j, i, n + j, n + i});
    }
    flush(nullptr);
}

// The inside of a rounded rectangle's outline (points 0..n-1, `per_corner` + 1 per corner, clockwise from the
// top-right corner's top; its corner centres at 2n..2n+3): a fan over each corner and three bands between them.
// Each triangle's bounding box stays small; the software rasteriser walks the whole box of every triangle.
void Renderer::rounded_inside(int n, int per_corner) {
    // Corner c owns points c * k to c * k + k - 1. With per_corner 3, k is 4, n is 16 and the
    // centres sit at 32 to 35.
    const int k = per_corner + 1;
    const int centre = 2 * n;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < per_corner; ++i) indices_.insert(indices_.end(), {centre + c, c * k + i, c * k + i + 1});
    auto quad = [this](int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); };
    const int tr = centre, br = centre + 1, bl = centre + 2, tl = centre + 3;
    quad(4 * k - 1, 0, tr, tl);             // top: between the top corners
    quad(3 * k, per_corner, k, 3 * k - 1);  // middle: the full width between the corners' rows
    quad(bl, br, 2 * k - 1, 2 * k);         // bottom: between the bottom corners
}

// The outlines must match point for point, since both the thickness and the triangles pair equal
// indices. Outlines of different length draw nothing.
void Renderer::fill_band(const Points& outer, const Points& inner, SDL_Color color) {
    const int n = static_cast<int>(outer.size());
    if (n < 3 || inner.size() != outer.size() || color.a == 0) return;
    // A band thinner than a pixel is drawn one pixel wide and fainter.
    double thickness = 0;
    for (int i = 0; i < n; ++i)
        thickness += (outer[static_cast<std::size_t>(i)] - inner[static_cast<std::size_t>(i)]).length();
    thickness /= n;
    const double fringe = 0.5;
    // Below one pixel the two solid edges move in by half the thickness and meet in the middle
    // instead of crossing.
    const double shrink = std::min(fringe, thickness / 2);
    // The missing width turns into transparency: at a thickness of 0.4 an alpha of 255 becomes
    // 102.
    if (thickness < 1) color.a = static_cast<Uint8>(color.a * std::max(thickness, 0.0));
    const std::vector<Vec2> on = outward_normals(outer);
    const std::vector<Vec2> in = outward_normals(inner);
    SDL_Color clear = color;
    clear.a = 0;
    auto put = [this](Vec2 v, SDL_Color c) {
        vertices_.push_back({{static_cast<float>(v.x), static_cast<float>(v.y)}, c, {0, 0}});
    };
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Four vertices per outline point: clear, solid, solid, clear. The inner outline's normals
        // point into the band, so adding them moves into it and subtracting moves into the hole.
        put(outer[k] + on[k] * fringe, clear);
        put(outer[k] - on[k] * shrink, color);
        put(inner[k] + in[k] * shrink, color);
        put(inner[k] - in[k] * fringe, clear);
    }
    for (int i = 0; i < n; ++i) {
        const int a = 4 * i, b = 4 * ((i + 1) % n);
        // Three strips between neighbouring groups of four: the outer fringe, the solid body and
        // the inner fringe.
        for (int r = 0; r < 3; ++r)
            indices_.insert(indices_.end(), {a + r, b + r, b + r + 1, a + r, b + r + 1, a + r + 1});
    }
    flush(nullptr);
}

// xs and us need columns + 1 entries, ys and vs rows + 1. Positions are local and pass through
// output_ here, so callers must not transform them first.
void Renderer::draw_textured_grid(SDL_Texture* texture, const double* xs, const double* ys, const double* us,
                                  const double* vs, int columns, int rows, Color tint) {
    const SDL_Color c = vertex_color(tint);
    if (c.a == 0) return;
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            const Vec2 o = out({xs[i], ys[j]});
            vertices_.push_back({{static_cast<float>(o.x), static_cast<float>(o.y)},
                                 c,
                                 {static_cast<float>(us[i]), static_cast<float>(vs[j])}});
        }
    }
    const int stride = columns + 1;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // Cells without width or height get no triangles, but their vertices stay so that the
            // index arithmetic holds.
            if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
            const int a = j * stride + i;
            indices_.insert(indices_.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
        }
    }
    flush(texture);
}

// --- shapes

void Renderer::draw_rect(const Rect2& rect, Color color, bool filled, double line_width) {
    const SDL_Color c = vertex_color(color);
    // Edges that run along the pixel axes are drawn hard; any other transform gets the soft
    // fringe.
    const bool soft = !axis_aligned();
    if (filled) {
        if (!rect.has_area()) return;
        Points p;
        for (const Vec2 v : rect_points(rect)) p.push_back(out(v));
        fill_convex(p, c, soft);
        return;
    }
    const double half = line_width / 2;
    // The line is centred on the edge: width 2 on {0, 0, 10, 10} fills between {-1, -1, 12, 12}
    // and {1, 1, 8, 8}.
    const Rect2 outer = rect.grown(half);
    const Rect2 inner = rect.grown(-half);
    Points po, pi;
    for (const Vec2 v : rect_points(outer)) po.push_back(out(v));
    // The line is wide enough to leave no hole, so the outer rectangle is simply filled.
    if (!inner.has_area()) {
        fill_convex(po, c, soft);
        return;
    }
    for (const Vec2 v : rect_points(inner)) pi.push_back(out(v));
    fill_band(po, pi, c);
}

void Renderer::draw_rounded_rect(const Rect2& rect, double radius, Color fill, Color border, double border_width) {
    if (!rect.has_area()) return;
    radius = std::clamp(radius, 0.0, std::min(rect.w, rect.h) / 2);
    // Chosen for the size on the output and used for both outlines, which gives fill_band() the
    // equal point counts it needs.
    const int per_corner = arc_segments(radius * output_scale(), PI / 2);
    Points outer;
    for (const Vec2 v : rounded_points(rect, radius, per_corner)) outer.push_back(out(v));
    // The centres follow the corner order of rounded_points() and are mapped to output pixels like
    // the outline.
    const RoundedCorners corners{
        {out({rect.right() - radius, rect.y + radius}), out({rect.right() - radius, rect.bottom() - radius}),
         out({rect.x + radius, rect.bottom() - radius}), out({rect.x + radius, rect.y + radius})},
        per_corner};
    fill_convex(outer, vertex_color(fill), true, &corners);
    if (border_width <= 0 || border.a <= 0) return;
    // The border lies inside the shape, as a panel's frame does.
    const Rect2 inner_rect = rect.grown(-border_width);
    if (!inner_rect.has_area()) {
        fill_convex(outer, vertex_color(border), true, &corners);
        return;
    }
    Points inner;
    // Radius 10 with a border of 4 leaves 6, so both arcs share a centre. Once the border reaches
    // the radius the inner corners are square, yet still have the same number of points.
    for (const Vec2 v : rounded_points(inner_rect, std::max(0.0, radius - border_width), per_corner))
        inner.push_back(out(v));
    fill_band(outer, inner, vertex_color(border));
}

void Renderer::draw_circle(Vec2 center, double radius, Color color, bool filled, double line_width) {
    if (radius <= 0) return;
    const double outer_r = filled ? radius : radius + line_width / 2;
    const double sx = Vec2{output_.x.x, output_.x.y}.length(), sy = Vec2{output_.y.x, output_.y.y}.length();
    // The larger axis scale decides the smoothness, as a stretched circle needs its chords for the
    // longer side. Small circles still get 12.
    const int segments = std::max(12, arc_segments(outer_r * std::max(sx, sy), 2 * PI));
    Points po;
    for (const Vec2 v : ellipse_points(center, outer_r, outer_r, segments)) po.push_back(out(v));
    const SDL_Color c = vertex_color(color);
    const double inner_r = radius - line_width / 2;
    // An outline whose width reaches the centre has no hole and is filled like a disc.
    if (filled || inner_r <= 0) {
        fill_convex(po, c, true);
        return;
    }
    Points pi;
    for (const Vec2 v : ellipse_points(center, inner_r, inner_r, segments)) pi.push_back(out(v));
    fill_band(po, pi, c);
}

void Renderer::draw_line(Vec2 from, Vec2 to, Color color, double width) {
    const Vec2 d = normalized(to - from);
    // A line without length has no direction to be widened across, so it draws nothing.
    if (d.x == 0 && d.y == 0) return;
    // Half the width, at right angles: from (0, 0) to (10, 0) with width 4, n is (0, 2).
    const Vec2 n{-d.y * width / 2, d.x * width / 2};
    const Points p{out(from + n), out(to + n), out(to - n), out(from - n)};
    // Hard edges need both a local line along an axis and a transform that keeps it there.
    const bool straight = axis_aligned() && (from.x == to.x || from.y == to.y);
    fill_convex(p, vertex_color(color), !straight);
}

// --- pictures

void Renderer::draw_texture(std::string_view path, const Rect2& dest, Color tint, const TextureDraw& options) {
    // Only zero sizes are refused; a negative width or height is allowed and mirrors the picture.
    if (dest.w == 0 || dest.h == 0 || path.empty()) return;
    const Vec2 natural = textures_.natural_size(path);
    Rect2 src = options.source.value_or(Rect2{0, 0, natural.x, natural.y});
    if (natural.x <= 0 || natural.y <= 0 || !src.has_area()) return;
    const double sx = Vec2{output_.x.x, output_.x.y}.length(), sy = Vec2{output_.y.x, output_.y.y}.length();
    // Output pixels per natural unit on the more demanding axis: a source 64 wide, drawn 128 wide
    // at an output scale of 1.5, asks for 3.
    const double scale = std::max(sx * std::fabs(dest.w) / src.w, sy * std::fabs(dest.h) / src.h);
    const Picture* picture = textures_.get(path, scale);
    if (!picture || !picture->texture) return;
    // The requested source describes the real picture, so a placeholder is shown whole instead.
    if (picture->placeholder) src = {0, 0, picture->natural.x, picture->natural.y};
    const double xs[2] = {dest.x, dest.right()}, ys[2] = {dest.y, dest.bottom()};
    // Fractions of the natural size, so they hold whatever resolution the texture has.
    double us[2] = {src.x / picture->natural.x, src.right() / picture->natural.x};
    double vs[2] = {src.y / picture->natural.y, src.bottom() / picture->natural.y};
    // The white silhouette goes over the picture, its alpha scaled by a flash of at most 1.
    const Color flash_tint{tint.r, tint.g, tint.b, tint.a * std::min(options.flash, 1.0)};
    const bool flash = options.flash > 0 && !picture->placeholder;
    if (copy_picture(picture->texture, picture->natural, src, dest, tint, options, path, false)) {
        if (!flash) return;
        if (const Picture* white = textures_.get(path, scale, true); white && white->texture)
            copy_picture(white->texture, picture->natural, src, dest, flash_tint, options, path, true);
        return;
    }
    // Reached when the direct copy declined. Here a flip swaps texture coordinates, and a negative
    // size mirrors by itself because the corners come in reverse order.
    if (options.flip_h) std::swap(us[0], us[1]);
    if (options.flip_v) std::swap(vs[0], vs[1]);
    draw_textured_grid(picture->texture, xs, ys, us, vs, 1, 1, tint);
    if (!flash) return;
    if (const Picture* white = textures_.get(path, scale, true); white && white->texture)
        draw_textured_grid(white->texture, xs, ys, us, vs, 1, 1, flash_tint);
}

// A picture through the renderer's own (rotated) copy, which the software renderer draws for a fraction of what
// general triangles cost. Only for a transform without shear and a source on whole texels; false (nothing drawn)
// otherwise.
bool Renderer::copy_picture(SDL_Texture* texture, Vec2 natural, const Rect2& src, const Rect2& dest, Color tint,
                            const TextureDraw& options, std::string_view path, bool silhouette) {
    // The images of the two local axes: their lengths are the scales, and their dot product shows
    // any shear.
    const Vec2 ax{output_.x.x, output_.x.y}, ay{output_.y.x, output_.y.y};
    const double sx = ax.length(), sy = ay.length();
    if (sx <= 0 || sy <= 0) return false;
    // A slight shear (a rig part under a parent scaled unevenly) is drawn as the nearest turn: the far edge lands
    // less than half a pixel from where the sheared triangles would put it.
    if (std::fabs(ax.x * ay.x + ax.y * ay.y) / sx * std::fabs(dest.h) > 0.5) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    const double kx = tw / natural.x, ky = th / natural.y;
    const double texels[4] = {src.x * kx, src.y * ky, src.w * kx, src.h * ky};
    SDL_Rect source;
    int* fields[4] = {&source.x, &source.y, &source.w, &source.h};
    for (int i = 0; i < 4; ++i) {
        const double whole = std::round(texels[i]);
        // SDL's copies take whole-texel sources, so a part starting at texel 10.5 falls back to
        // triangles. The tolerance absorbs rounding in the division above.
        if (std::fabs(texels[i] - whole) > 1e-3) return false;
        *fields[i] = static_cast<int>(whole);
    }
    const SDL_Color c = vertex_color(tint);
    // True means handled: an invisible picture needs no fallback either.
    if (c.a == 0) return true;
    // These copies bypass flush(), so the deferred background has to be painted here.
    paint_background();
    // A mirroring transform is a turn of the picture flipped upside down.
    const bool mirrored = output_.determinant() < 0;
    int flip = SDL_FLIP_NONE;
    // Comparing with != lets two mirrorings cancel: flip_h together with a negative width shows
    // the picture unflipped.
    if (options.flip_h != (dest.w < 0)) flip |= SDL_FLIP_HORIZONTAL;
    if (options.flip_v != ((dest.h < 0) != mirrored)) flip |= SDL_FLIP_VERTICAL;
    // SDL turns the target about its middle when no centre is given, so the unturned rectangle is
    // laid around the mapped centre.
    const Vec2 centre = out({dest.x + dest.w / 2, dest.y + dest.h / 2});
    const float w = static_cast<float>(std::fabs(dest.w) * sx), h = static_cast<float>(std::fabs(dest.h) * sy);
    const SDL_FRect target{static_cast<float>(centre.x) - w / 2, static_cast<float>(centre.y) - h / 2, w, h};
    const double degrees = std::atan2(ax.y, ax.x) * 180 / PI;
    // The tint is set on the shared texture and reset to white at the end, so the next user does
    // not inherit it.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (clips_.back().w > 0 && clips_.back().h > 0) {
        const bool upright = flip == SDL_FLIP_NONE && ax.y == 0 && ay.x == 0 && ax.x > 0;
        // SDL's software copy lands on the whole pixels its rectangle truncates to.
        const int out_w = static_cast<int>(target.w), out_h = static_cast<int>(target.h);
        // An unscaled, untinted upright copy is already the cheap case. The bytes joined by &
        // equal 255 only if each of them does.
        const bool plain = upright && out_w == source.w && out_h == source.h && (c.r & c.g & c.b & c.a) == 255;
        SDL_Texture* ready = nullptr;
        if (software_ && !plain && ax.y == 0 && ay.x == 0) {
            // Flips come from the signs of the axes rather than from `flip`, because a ready copy
            // is shown without the turn: a half turn has to be baked in as two mirrorings.
            ready = ready_.get({.path = path,
                                .silhouette = silhouette,
                                .texture = texture,
                                .source = source,
                                .width = out_w,
                                .height = out_h,
                                .tint = c,
                                .flip_h = options.flip_h != ((dest.w < 0) != (ax.x < 0)),
                                .flip_v = options.flip_v != ((dest.h < 0) != (ay.y < 0)),
                                .nearest = !upright});
            // Making a copy removes the clip and switches render targets, so the clip is set again
            // whether or not one was made.
            apply_clip();
        }
        if (ready) {
            // Size, tint and mirroring are already in the ready copy, so the whole texture is
            // shown as it is.
            SDL_RenderCopyF(renderer_, ready, nullptr, &target);
        } else if (upright) {
            SDL_RenderCopyF(renderer_, texture, &source, &target);
        } else if (!software_) {
            SDL_RenderCopyExF(renderer_, texture, &source, &target, degrees, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        } else {
            // The software renderer's smooth turn resamples twice into a blur; its triangles took the nearest
            // texel, and so does this copy (the queued copy reads the mode when it runs: flushed before it is
            // put back).
            SDL_ScaleMode mode = SDL_ScaleModeLinear;
            SDL_GetTextureScaleMode(texture, &mode);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
            SDL_RenderCopyExF(renderer_, texture, &source, &target, degrees, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            SDL_RenderFlush(renderer_);
            SDL_SetTextureScaleMode(texture, mode);
        }
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void Renderer::draw_nine_patch(std::string_view path, const Rect2& dest, const NinePatch& m, Color tint) {
    if (!dest.has_area() || path.empty()) return;
    const Vec2 natural = textures_.natural_size(path);
    if (natural.x <= 0 || natural.y <= 0) return;
    const double sx = Vec2{output_.x.x, output_.x.y}.length(), sy = Vec2{output_.y.x, output_.y.y}.length();
    // Corners keep their natural size, so the picture is rasterised at the canvas scale.
    const Picture* picture = textures_.get(path, std::max(sx, sy));
    if (!picture || !picture->texture) return;
    // Margins larger than the destination shrink evenly so the corners never overlap.
    const double kx = m.left + m.right > dest.w ? dest.w / (m.left + m.right) : 1.0;
    // Margins of 20 and 20 in a height of 30 give 0.75: 15 each, with no middle row left, which
    // draw_textured_grid() skips.
    const double ky = m.top + m.bottom > dest.h ? dest.h / (m.top + m.bottom) : 1.0;
    const double xs[4] = {dest.x, dest.x + m.left * kx, dest.right() - m.right * kx, dest.right()};
    const double ys[4] = {dest.y, dest.y + m.top * ky, dest.bottom() - m.bottom * ky, dest.bottom()};
    const Vec2 n = picture->natural;
    // Uses the unshrunk margins, so a corner that had to shrink is squeezed whole rather than cut.
    const double us[4] = {0, m.left / n.x, 1 - m.right / n.x, 1};
    const double vs[4] = {0, m.top / n.y, 1 - m.bottom / n.y, 1};
    draw_textured_grid(picture->texture, xs, ys, us, vs, 3, 3, tint);
}

Vec2 Renderer::texture_size(std::string_view path) { return textures_.natural_size(path); }

// --- text

void Renderer::draw_text(std::string_view text, const TextStyle& style, const Rect2& box) {
    if (text.empty()) return;
    TextStyle s = style;
    // The box width replaces the style's wrap width, but only for text that wraps already.
    if (s.wrap_width > 0 && box.w > 0) s.wrap_width = box.w;
    const double scale = output_scale();
    // The picture is asked for at output scale. Its sizes are in output pixels and are divided by
    // `scale` to get local units.
    const TextPicture* picture = text_cache_.get(text, s, scale);
    if (!picture) return;
    double dx = 0;
    if (s.wrap_width <= 0 && box.w > 0) {
        // Negative when the text is wider than the box: centred text then hangs over evenly on
        // both sides, and right-aligned text on the left.
        const double room = box.w - picture->box_width / scale;
        if (s.align == TextAlign::CENTER)
            dx = room / 2;
        else if (s.align == TextAlign::RIGHT)
            dx = room;
    }
    const double pad = picture->pad / scale;
    // Moves back by the picture's padding, so that the text itself rather than the padding starts
    // at the box.
    const Vec2 top_left{box.x + dx - pad, box.y - pad};
    double xs[2], ys[2];
    if (axis_aligned() && output_.x.x > 0 && output_.y.y > 0) {
        // Upright text lands on whole pixels at one texel per pixel: the crispest it can be.
        const Transform2D inverse = output_.affine_inverse();
        const Vec2 o = out(top_left);
        const Vec2 snapped{std::round(o.x), std::round(o.y)};
        const Vec2 a = inverse.xform(snapped);
        // Untinted, it is a plain copy of the picture.
        if (const SDL_Color c = vertex_color(Color{}); (c.r & c.g & c.b & c.a) == 255) {
            // This copy does not go through flush(), so the background and the empty clip are
            // dealt with here.
            paint_background();
            const SDL_Rect target{static_cast<int>(snapped.x), static_cast<int>(snapped.y), picture->width,
                                  picture->height};
            if (clips_.back().w > 0 && clips_.back().h > 0)
                SDL_RenderCopy(renderer_, picture->texture, nullptr, &target);
            return;
        }
        // The snapped corners go back to local space because draw_textured_grid() will apply
        // output_ again and land on the same pixels.
        const Vec2 b =
            inverse.xform(snapped + Vec2{static_cast<double>(picture->width), static_cast<double>(picture->height)});
        xs[0] = a.x, xs[1] = b.x, ys[0] = a.y, ys[1] = b.y;
    } else {
        // Turned or mirrored text is placed without snapping, at its size in local units.
        xs[0] = top_left.x, xs[1] = top_left.x + picture->width / scale;
        ys[0] = top_left.y, ys[1] = top_left.y + picture->height / scale;
    }
    const double us[2] = {0, 1}, vs[2] = {0, 1};
    draw_textured_grid(picture->texture, xs, ys, us, vs, 1, 1, Color{});
}

Vec2 Renderer::measure_text(std::string_view text, const TextStyle& style, double wrap_width) {
    // Without a width of its own the call measures with the style's wrapping. The engine:: prefix
    // is needed because this method hides the free function of the same name.
    if (wrap_width <= 0) return engine::measure_text(fonts_, text, style);
    TextStyle s = style;
    s.wrap_width = wrap_width;
    return engine::measure_text(fonts_, text, s);
}

}  // namespace engine
