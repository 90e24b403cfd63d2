// The map's ground may be kept as a picture between frames: every property set must show as a new drawing
// version, and drawn into a picture wider than the canvas it must fill all of it.
#include "game/field/map_ground.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/render_test_util.h"

namespace {

engine::Variant colors(std::initializer_list<engine::Color> list) {
    auto out = engine::make_list();
    for (const engine::Color& c : list) out->items.push_back(c.to_variant());
    return engine::Variant(out);
}

// Reports a drawing area (in canvas pixels) as the renderer does while it fills a kept picture.
class AreaCanvas : public render_test::RecordingCanvas {
public:
    explicit AreaCanvas(engine::Rect2 area) : area_(area) {}
    engine::Rect2 drawing_area() const override { return area_; }

private:
    engine::Rect2 area_;
};

}  // namespace

TEST(MapGround, EveryPropertySetIsANewDrawingVersion) {
    const struct {
        const char* property;
        engine::Variant value;
    } cases[] = {
        {"size", engine::Variant(engine::Vec2{500, 700})},
        {"tile_size", engine::Variant(64.0)},
        {"noise_scale", engine::Variant(300.0)},
        {"jitter", engine::Variant(0.2)},
        {"levels", engine::Variant(std::int64_t{4})},
        {"colors", colors({{0.2, 0.3, 0.1, 1}, {0.5, 0.4, 0.2, 1}})},
        {"speckle_colors", colors({{1, 1, 1, 1}})},
        {"speckle_density", engine::Variant(0.5)},
        {"speckle_size", engine::Variant(6.0)},
        {"border_color", engine::Color{1, 0, 0, 1}.to_variant()},
        {"border_width", engine::Variant(12.0)},
        {"hole", engine::VariantTraits<engine::Rect2>::to({10, 10, 100, 100})},
        {"seed", engine::Variant(std::int64_t{9})},
    };
    game::MapGround ground;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        const std::uint64_t before = ground.drawing_version();
        ASSERT_TRUE(ground.set(c.property, c.value));
        EXPECT_NE(ground.drawing_version(), before);
    }
    // Every own property is in the table above.
    std::size_t own = 0;
    for (const engine::Property* p : game::MapGround::static_class_info().properties())
        own += engine::Node2D::static_class_info().find(p->name) == nullptr;
    EXPECT_EQ(own, std::size(cases));
}

TEST(MapGround, DrawsTheWholeAreaTheCanvasCanReach) {
    game::MapGround ground;
    ground.set_size({4000, 4000});
    ground.set_tile_size(100);
    ground.set_jitter(0.5);  // every tile its own colour: one rectangle each
    const engine::Rect2 canvas{0, 0, engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT};
    const engine::Rect2 wider{-500, -500, engine::CANVAS_WIDTH + 1000, engine::CANVAS_HEIGHT + 1000};
    for (const engine::Rect2& area : {canvas, wider}) {
        AreaCanvas recorder(area);
        recorder.set_transform(engine::Transform2D::make({-1000, -1000}, 0, {1, 1}));
        ground.draw(recorder);
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (const render_test::Call& call : recorder.calls) {
            left = std::min(left, call.rect.x), top = std::min(top, call.rect.y);
            right = std::max(right, call.rect.right()), bottom = std::max(bottom, call.rect.bottom());
        }
        // In the ground's coordinates the area starts 1000 units in.
        EXPECT_LE(left, area.x + 1000);
        EXPECT_LE(top, area.y + 1000);
        EXPECT_GE(right, area.right() + 1000);
        EXPECT_GE(bottom, area.bottom() + 1000);
        EXPECT_LT(right, area.right() + 1000 + 200) << "and not much more";
    }
}
