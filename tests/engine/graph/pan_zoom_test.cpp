// Pan and zoom of the graph view: the mapping both ways, zooming about the pointer within the limits, and
// panning held so the content stays in sight.
#include "engine/graph/pan_zoom.h"

#include <gtest/gtest.h>

using engine::PanZoom;
using engine::Rect2;
using engine::Vec2;

namespace {

void expect_near(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

}  // namespace

TEST(PanZoomTest, MapsGraphToViewAndBack) {
    PanZoom pz{{100, -50}, 2};
    expect_near(pz.to_view(Vec2{10, 20}), {120, -10}, "to view");
    expect_near(pz.to_graph({120, -10}), {10, 20}, "to graph");
    expect_near(pz.transform().xform({10, 20}), {120, -10}, "transform");
    EXPECT_EQ(pz.to_view(Rect2{10, 20, 30, 40}), (Rect2{120, -10, 60, 80}));
}

TEST(PanZoomTest, ZoomKeepsThePointUnderThePointerAndStaysWithinItsLimits) {
    struct Case {
        double factor;
        double want_zoom;
    };
    const Case cases[] = {{1.1, 1.1}, {0.5, 0.5}, {10, 2}, {0.01, 0.35}, {0, 1}, {-2, 1}};
    for (const Case& c : cases) {
        PanZoom pz{{40, 80}, 1};
        const Vec2 pointer{300, 500};
        const Vec2 under = pz.to_graph(pointer);
        pz.zoom_at(pointer, c.factor, 0.35, 2);
        EXPECT_NEAR(pz.zoom, c.want_zoom, 1e-12) << c.factor;
        expect_near(pz.to_view(under), pointer, "the point under the pointer stays");
    }
}

TEST(PanZoomTest, PanningKeepsSomeOfTheContentInSight) {
    const Rect2 content{0, 0, 1000, 3000};  // graph units
    const Vec2 view{1080, 1920};
    struct Case {
        const char* what;
        Vec2 offset;
        double zoom;
        Vec2 want;
    };
    const Case cases[] = {
        {"inside: unchanged", {-100, -200}, 1, {-100, -200}},
        {"dragged far left: 160 left in sight", {-5000, 0}, 1, {160 - 1000, 0}},
        {"dragged far right", {5000, 0}, 1, {1080 - 160, 0}},
        {"dragged far up, zoomed out", {0, -9000}, 0.5, {0, 160 - 1500}},
        {"dragged far down", {0, 9000}, 1, {0, 1920 - 160}},
    };
    for (const Case& c : cases) {
        PanZoom pz{c.offset, c.zoom};
        pz.keep_in_view(content, view, 160);
        expect_near(pz.offset, c.want, c.what);
    }

    // Content smaller than the margin stays wholly in sight; a lone point stays inside the view.
    PanZoom small{{-500, 3000}, 1};
    small.keep_in_view({0, 0, 100, 100}, view, 160);
    expect_near(small.offset, {0, 1820}, "small content");
    PanZoom point{{-500, 5000}, 1};
    point.keep_in_view({10, 10, 0, 0}, view, 160);
    expect_near(point.offset, {-10, 1910}, "a point");
}
