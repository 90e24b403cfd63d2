/*
 * Paints the ground straight from coordinates, with no stored tiles. draw() finds the visible
 * range of tiles, asks tile_color() for each colour and merges equal neighbours into runs, then
 * lays speckles and the border on top. noise() and the per-tile draws all go through hash() with
 * seed_, so the result doesn't depend on the order or the part drawn. Setters raise version_,
 * which tells the renderer that a kept picture is out of date.
 */
#include "game/field/map_ground.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace game {

namespace {

// A well-mixed 64-bit hash of a lattice point and the seed (splitmix64 finaliser).
std::uint64_t hash(std::int64_t x, std::int64_t y, std::int64_t seed, std::uint64_t salt) {
    // The casts come before the products because unsigned arithmetic wraps, where signed overflow
    // would be undefined. The salt gives each use its own sequence for the same tile.
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^
                      static_cast<std::uint64_t>(seed) * 0x165667B19E3779F9ull ^ salt;
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

// Uniform in [0, 1).
double unit(std::uint64_t h) { return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0); }

// Smoothstep for t in 0..1: the slope is zero at both ends, so neighbouring noise cells meet
// without a crease. For example 0.25 becomes 0.15625.
double smooth(double t) { return t * t * (3 - 2 * t); }

// How far, in canvas pixels, a tile reaches under its neighbours: one output pixel even at an eighth of the
// canvas's size.
constexpr double SEAM_CANVAS_PIXELS = 8;

// Entries that aren't colours are skipped, and a null list reads as an empty one.
std::vector<engine::Color> read_colors(const engine::ListPtr& list) {
    std::vector<engine::Color> out;
    if (!list) return out;
    for (const engine::Variant& v : list->items) {
        engine::Color c;
        if (engine::Color::from_variant(v, c)) out.push_back(c);
    }
    return out;
}

// The list is a new one, so editing it leaves the ground unchanged until it is passed to the
// setter.
engine::ListPtr write_colors(const std::vector<engine::Color>& colors) {
    auto list = engine::make_list();
    for (const engine::Color& c : colors) list->items.push_back(c.to_variant());
    return list;
}

// Alpha is kept; the clamp stops a bright palette colour from passing 1 when the jitter raises it.
engine::Color scaled(engine::Color c, double by) {
    return {std::clamp(c.r * by, 0.0, 1.0), std::clamp(c.g * by, 0.0, 1.0), std::clamp(c.b * by, 0.0, 1.0), c.a};
}

}  // namespace

// Values set by property name go through the same setters as code does, so they get the same
// limits and raise version_ too.
const engine::ClassInfo& MapGround::static_class_info() {
    using G = MapGround;
    static const engine::ClassInfo info =
        std::move(engine::ClassInfo("MapGround", &engine::Node2D::static_class_info())
                      .property("size", &G::get_size, &G::set_size)
                      .property("tile_size", &G::get_tile_size, &G::set_tile_size)
                      .property("noise_scale", &G::get_noise_scale, &G::set_noise_scale)
                      .property("jitter", &G::get_jitter, &G::set_jitter)
                      .property("levels", &G::get_levels, &G::set_levels)
                      .property("colors", &G::get_colors, &G::set_colors)
                      .property("speckle_colors", &G::get_speckle_colors, &G::set_speckle_colors)
                      .property("speckle_density", &G::get_speckle_density, &G::set_speckle_density)
                      .property("speckle_size", &G::get_speckle_size, &G::set_speckle_size)
                      .property("border_color", &G::get_border_color, &G::set_border_color)
                      .property("border_width", &G::get_border_width, &G::set_border_width)
                      .property("hole", &G::get_hole, &G::set_hole)
                      .property("seed", &G::get_seed, &G::set_seed));
    return info;
}

engine::ListPtr MapGround::get_colors() const { return write_colors(colors_); }

// A list without a readable colour leaves the old palette in place: tile_color() takes
// colors_.front() and relies on the palette never being empty.
void MapGround::set_colors(engine::ListPtr colors) {
    auto read = read_colors(colors);
    if (!read.empty()) colors_ = std::move(read);
    ++version_;
}

engine::ListPtr MapGround::get_speckle_colors() const { return write_colors(speckle_colors_); }

// Unlike the palette, this list may become empty, which turns speckles off.
void MapGround::set_speckle_colors(engine::ListPtr colors) {
    speckle_colors_ = read_colors(colors);
    ++version_;
}

// Value noise: hashed values on a lattice of noise_scale, blended with a smoothstep, in [0, 1).
double MapGround::noise(double x, double y) const {
    const double gx = x / noise_scale_, gy = y / noise_scale_;
    // floor, not truncation, keeps the fraction in 0..1 for negative coordinates as well. With a
    // scale of 720, x = 900 gives gx 1.25, cell 1 and a blend weight of 0.15625.
    const auto x0 = static_cast<std::int64_t>(std::floor(gx)), y0 = static_cast<std::int64_t>(std::floor(gy));
    const double tx = smooth(gx - static_cast<double>(x0)), ty = smooth(gy - static_cast<double>(y0));
    auto at = [&](std::int64_t i, std::int64_t j) { return unit(hash(i, j, seed_, 0x6E6F697365ull)); };
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

// The noise is sampled once, at the tile's centre, so a tile has one flat colour.
engine::Color MapGround::tile_color(std::int64_t column, std::int64_t row) const {
    const double cx = (static_cast<double>(column) + 0.5) * tile_size_;
    const double cy = (static_cast<double>(row) + 0.5) * tile_size_;
    // Two octaves: broad patches with a little finer grain on top.
    double n = std::clamp(0.75 * noise(cx, cy) + 0.25 * noise(cx * 3.1 + 977, cy * 3.1 + 331), 0.0, 0.999);
    // With 4 levels, n = 0.6 falls in step 2 and becomes 2/3 * 0.999 = 0.666, so the steps span
    // the whole palette. The max() avoids a division by zero at one level, where every tile takes
    // the first colour.
    if (levels_ > 0) n = std::floor(n * levels_) / std::max(1, levels_ - 1) * 0.999;
    engine::Color c = colors_.front();
    if (colors_.size() > 1) {
        // The palette is a gradient: with three colours, n = 0.75 gives 1.5, halfway between the
        // second and the third.
        const double at = n * static_cast<double>(colors_.size() - 1);
        const auto i = static_cast<std::size_t>(at);
        c = colors_[i].lerp(colors_[std::min(i + 1, colors_.size() - 1)], at - static_cast<double>(i));
    }
    if (jitter_ <= 0) return c;
    // A jitter of 0.05 scales the brightness by 0.95 to 1.05.
    const double j = (unit(hash(column, row, seed_, 0x6A6974ull)) * 2 - 1) * jitter_;
    return scaled(c, 1 + j);
}

// All four corners are mapped back because a rotated view turns the canvas area into a slanted
// shape; the box around them may take in a few tiles too many but misses none.
engine::Rect2 MapGround::visible_part(const engine::Transform2D& to_canvas, const engine::Rect2& shown) const {
    const engine::Transform2D to_local = to_canvas.affine_inverse();
    const engine::Vec2 corners[] = {to_local.xform({shown.x, shown.y}), to_local.xform({shown.right(), shown.y}),
                                    to_local.xform({shown.x, shown.bottom()}),
                                    to_local.xform({shown.right(), shown.bottom()})};
    double l = corners[0].x, t = corners[0].y, r = l, b = t;
    for (const engine::Vec2& p : corners) {
        l = std::min(l, p.x), r = std::max(r, p.x);
        t = std::min(t, p.y), b = std::max(b, p.y);
    }
    return engine::Rect2{l, t, r - l, b - t}.intersection({0, 0, size_.x, size_.y});
}

void MapGround::draw_speckles(engine::Canvas& canvas, std::int64_t column, std::int64_t row) const {
    // The empty check also protects the modulo by the number of colours below.
    if (speckle_colors_.empty() || speckle_density_ <= 0) return;
    // Whole speckles per tile, plus one more with the fractional chance.
    const double want = speckle_density_ + unit(hash(column, row, seed_, 0x636E74ull));
    // A density of 1.4 gives a value from 1.4 up to 2.4, so about 40% of the tiles get two
    // speckles and the rest one.
    const int count = static_cast<int>(want);
    for (int k = 0; k < count; ++k) {
        // Each speckle has its own salt, and the XORs below split it into separate draws for
        // position, size and colour.
        const std::uint64_t salt = 0x73706Bull + static_cast<std::uint64_t>(k) * 0x1000193ull;
        const double u = unit(hash(column, row, seed_, salt));
        const double v = unit(hash(column, row, seed_, salt ^ 0xFFull));
        const double s = unit(hash(column, row, seed_, salt ^ 0xF0F0ull));
        const std::uint64_t pick = hash(column, row, seed_, salt ^ 0xABCDull);
        const engine::Color c = speckle_colors_[pick % speckle_colors_.size()];
        // From 0.6 to 1.4 times the set size.
        const double size = speckle_size_ * (0.6 + 0.8 * s);
        const double x = (static_cast<double>(column) + u) * tile_size_;
        const double y = (static_cast<double>(row) + v) * tile_size_;
        // Thin upright dashes: blades of grass, cracks, glints; cheap upright rectangles on every renderer.
        const bool tall = (pick >> 20) % 3 != 0;
        const double w = tall ? size * 0.35 : size, h = tall ? size : size * 0.35;
        // The min() pulls speckles back from the right and lower edges of the ground.
        canvas.draw_rect({std::min(x, size_.x - w), std::min(y, size_.y - h), w, h}, c);
    }
}

void MapGround::draw(engine::Canvas& canvas) {
    const engine::Rect2 part = visible_part(canvas.get_transform(), canvas.drawing_area());
    if (!part.has_area()) return;
    const auto first_column = static_cast<std::int64_t>(std::floor(part.x / tile_size_));
    const auto first_row = static_cast<std::int64_t>(std::floor(part.y / tile_size_));
    // The end is exclusive: with tiles of 120, a part ending at 250 gives 3, so columns up to 2
    // are drawn.
    const auto last_column = static_cast<std::int64_t>(std::ceil(part.right() / tile_size_));
    const auto last_row = static_cast<std::int64_t>(std::ceil(part.bottom() / tile_size_));
    const engine::Transform2D& to_canvas = canvas.get_transform();
    // Converts canvas pixels to ground units: at a scale of 0.5 the overlap is 16 units.
    const double seam = SEAM_CANVAS_PIXELS / std::max(1e-9, engine::Vec2{to_canvas.x.x, to_canvas.x.y}.length());
    // A tile only partly inside the hole is still drawn whole.
    auto hidden = [this](const engine::Rect2& tile) { return hole_.has_area() && hole_.intersection(tile) == tile; };
    for (std::int64_t row = first_row; row < last_row; ++row) {
        // Neighbouring tiles of one colour go out as one rectangle.
        engine::Rect2 run;
        engine::Color run_color;
        auto flush = [&] {
            // Each run reaches a little under its right and lower neighbours, which are drawn after it: edges
            // at fractional pixels never leave a seam of background between them.
            if (run.has_area())
                canvas.draw_rect(
                    {run.x, run.y, std::min(run.w + seam, size_.x - run.x), std::min(run.h + seam, size_.y - run.y)},
                    run_color);
            run = {};
        };
        for (std::int64_t column = first_column; column < last_column; ++column) {
            const double x = static_cast<double>(column) * tile_size_, y = static_cast<double>(row) * tile_size_;
            // Tiles at the far edges are cut to the ground's size.
            const engine::Rect2 tile{x, y, std::min(tile_size_, size_.x - x), std::min(tile_size_, size_.y - y)};
            if (!tile.has_area() || hidden(tile)) {
                // The run has to end here, or it would be drawn across the gap.
                flush();
                continue;
            }
            const engine::Color color = tile_color(column, row);
            // The area test matters after a flush, when run_color still holds the previous run's
            // colour.
            if (run.has_area() && color == run_color && run.right() == tile.x) {
                run.w += tile.w;
                continue;
            }
            flush();
            run = tile;
            run_color = color;
        }
        flush();
    }
    // Speckles wait until all tiles are down, since they may stick out of their tile and a
    // neighbour drawn later would cover them.
    for (std::int64_t row = first_row; row < last_row; ++row) {
        for (std::int64_t column = first_column; column < last_column; ++column) {
            const double x = static_cast<double>(column) * tile_size_, y = static_cast<double>(row) * tile_size_;
            if (!hidden({x, y, tile_size_, tile_size_})) draw_speckles(canvas, column, row);
        }
    }
    if (border_width_ > 0 && border_color_.a > 0) {
        const double b = border_width_;
        canvas.draw_rect({0, 0, size_.x, b}, border_color_);
        canvas.draw_rect({0, size_.y - b, size_.x, b}, border_color_);
        // The sides fit between the top and bottom strips, so a translucent border isn't darker at
        // the corners.
        canvas.draw_rect({0, b, b, size_.y - 2 * b}, border_color_);
        canvas.draw_rect({size_.x - b, b, b, size_.y - 2 * b}, border_color_);
    }
}

}  // namespace game
