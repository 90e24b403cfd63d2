// MapGround: the ground layer of a battle map. It covers a rectangle (from its position, `size` units) with
// square tiles whose colours come from the map's palette through value noise, so the ground reads as soil, sand
// or snow in patches rather than as a checkerboard; small speckles (grass blades, grains, glints) give it texture,
// an optional border marks the edge of the walkable field and a hole leaves out what other ground covers.
// Everything is drawn from hashes of the tile and `seed`, so a map looks the same every time, and only the tiles
// the camera shows are drawn. It changes only when a property is set, so the renderer may keep it as a picture
// (StaticDrawing). Owned like any node by its map.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/rect2.h"
#include "engine/render/static_drawing.h"
#include "engine/scene/node2d.h"

namespace game {

class MapGround : public engine::Node2D, public engine::StaticDrawing {
public:
    MapGround() = default;
    explicit MapGround(std::string name) : Node2D(std::move(name)) {}

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    engine::Vec2 get_size() const { return size_; }
    void set_size(engine::Vec2 size) {
        size_ = size;
        ++version_;
    }
    double get_tile_size() const { return tile_size_; }
    void set_tile_size(double units) {
        tile_size_ = units < 8 ? 8 : units;
        ++version_;
    }
    // The span of one noise cell: larger gives broader patches.
    double get_noise_scale() const { return noise_scale_; }
    void set_noise_scale(double units) {
        noise_scale_ = units < 1 ? 1 : units;
        ++version_;
    }
    // Per-tile brightness jitter, 0..1.
    double get_jitter() const { return jitter_; }
    void set_jitter(double share) {
        jitter_ = share < 0 ? 0 : share > 1 ? 1 : share;
        ++version_;
    }
    // Steps the noise is rounded to (0: smooth). With steps and no jitter the ground is flat patches, and a run of
    // tiles of one colour is drawn as one rectangle.
    int get_levels() const { return levels_; }
    void set_levels(int levels) {
        levels_ = levels < 0 ? 0 : levels;
        ++version_;
    }
    engine::ListPtr get_colors() const;  // the palette, low noise to high
    void set_colors(engine::ListPtr colors);
    engine::ListPtr get_speckle_colors() const;
    void set_speckle_colors(engine::ListPtr colors);
    // Speckles per tile on average (0 for none).
    double get_speckle_density() const { return speckle_density_; }
    void set_speckle_density(double per_tile) {
        speckle_density_ = per_tile < 0 ? 0 : per_tile;
        ++version_;
    }
    double get_speckle_size() const { return speckle_size_; }
    void set_speckle_size(double units) {
        speckle_size_ = units < 1 ? 1 : units;
        ++version_;
    }
    engine::Color get_border_color() const { return border_color_; }
    void set_border_color(engine::Color color) {
        border_color_ = color;
        ++version_;
    }
    double get_border_width() const { return border_width_; }  // 0: no border
    void set_border_width(double units) {
        border_width_ = units < 0 ? 0 : units;
        ++version_;
    }
    // A part, in its own coordinates, that other ground covers: tiles wholly inside it are not drawn (the wilds
    // around the field). Empty: none.
    const engine::Rect2& get_hole() const { return hole_; }
    void set_hole(const engine::Rect2& hole) {
        hole_ = hole;
        ++version_;
    }
    int get_seed() const { return seed_; }
    void set_seed(int seed) {
        seed_ = seed;
        ++version_;
    }

    // The colour of the tile at (column, row), as drawn.
    engine::Color tile_color(std::int64_t column, std::int64_t row) const;
    // The part of the ground, in its own coordinates, that the canvas area `shown` shows under this transform.
    engine::Rect2 visible_part(const engine::Transform2D& to_canvas, const engine::Rect2& shown) const;

    void draw(engine::Canvas& canvas) override;
    std::uint64_t drawing_version() const override { return version_; }

private:
    double noise(double x, double y) const;
    void draw_speckles(engine::Canvas& canvas, std::int64_t column, std::int64_t row) const;

    engine::Vec2 size_{1000, 1000};
    double tile_size_ = 120;
    double noise_scale_ = 720;
    double jitter_ = 0.05;
    int levels_ = 0;
    std::vector<engine::Color> colors_{engine::Color{0.3, 0.5, 0.3, 1}};
    std::vector<engine::Color> speckle_colors_;
    double speckle_density_ = 0;
    double speckle_size_ = 10;
    engine::Color border_color_{0, 0, 0, 0};
    double border_width_ = 0;
    engine::Rect2 hole_;
    int seed_ = 1;
    std::uint64_t version_ = 0;
};

}  // namespace game
