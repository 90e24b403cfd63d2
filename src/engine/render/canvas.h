// Canvas: what a node may draw, in its own coordinates. The draw pass sets the node's transform (camera and
// parents included) and tint before calling Node2D::draw; the renderer maps everything onto the 1080 × 1920
// logical canvas and from there onto the window. Tests draw into a recording canvas.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/variant.h"
#include "engine/render/rect2.h"
#include "engine/render/static_drawing.h"
#include "engine/render/view.h"
#include "engine/scene/color.h"
#include "engine/scene/transform2d.h"
#include "engine/text/text_style.h"

namespace engine {

struct TextureDraw {
    std::optional<Rect2> source;  // part of the picture in its natural units; whole picture when empty
    bool flip_h = false;
    bool flip_v = false;
    // 0..1: the picture's white silhouette laid over it at this opacity (a hit flash whitens what it hits,
    // which a multiplying tint cannot).
    double flash = 0;
    friend bool operator==(const TextureDraw&, const TextureDraw&) = default;
};

// Margins of a stretchable picture: the corners stay, the edges and centre stretch.
struct NinePatch {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    friend bool operator==(const NinePatch&, const NinePatch&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Local coordinates of the node being drawn → logical canvas coordinates.
    virtual void set_transform(const Transform2D& transform) = 0;
    virtual const Transform2D& get_transform() const = 0;
    // Multiplies every colour drawn (the node's global modulate).
    virtual void set_modulate(Color modulate) = 0;
    virtual Color get_modulate() const = 0;
    // Clips later drawing to a local rectangle (intersected with the clip already in force); pairs nest.
    virtual void push_clip(const Rect2& local_rect) = 0;
    virtual void pop_clip() = 0;

    virtual void draw_rect(const Rect2& rect, Color color, bool filled = true, double line_width = 1) = 0;
    virtual void draw_rounded_rect(const Rect2& rect, double radius, Color fill, Color border = {0, 0, 0, 0},
                                   double border_width = 0) = 0;
    virtual void draw_circle(Vec2 center, double radius, Color color, bool filled = true, double line_width = 1) = 0;
    virtual void draw_line(Vec2 from, Vec2 to, Color color, double width = 1) = 0;
    // A picture by logical path ("Assets/UI/Icons/Coins.png") stretched over `dest`; a missing picture draws
    // the visible placeholder.
    virtual void draw_texture(std::string_view path, const Rect2& dest, Color tint = {},
                              const TextureDraw& options = {}) = 0;
    virtual void draw_nine_patch(std::string_view path, const Rect2& dest, const NinePatch& margins,
                                 Color tint = {}) = 0;
    // Text laid out in `box` (its width is the wrap width when the style wraps); lines start at the box's top.
    virtual void draw_text(std::string_view text, const TextStyle& style, const Rect2& box) = 0;

    // The first drawing of a frame (only the background lies under it): `paint(i)` draws piece i, with the
    // canvas already set to the piece's transform and tint. A canvas may keep what the run drew and show that
    // again while no piece changed its version, tint or place against the others and the view only slid.
    virtual void draw_static(std::span<const StaticPiece> pieces, const std::function<void(std::size_t)>& paint) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            set_transform(pieces[i].transform);
            set_modulate(pieces[i].modulate);
            paint(i);
        }
    }
    // A run of drawing that often looks the same frame after frame (a panel of the interface): `paint` draws it
    // onto the canvas it is given, transforms and tints included. A canvas may keep what the run drew as a
    // picture and show that while the run draws the same again; `id` and `part` tell one run from another.
    virtual void draw_kept(const void* /*id*/, int /*part*/, const std::function<void(Canvas&)>& paint) {
        paint(*this);
    }
    // The part of the logical canvas that drawing can reach now (more than the canvas while a kept picture with
    // margins is being drawn); a node may leave out what lies outside it.
    virtual Rect2 drawing_area() const { return {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT}; }

    // Sizes for layout, in logical pixels.
    virtual Vec2 texture_size(std::string_view path) = 0;
    virtual Vec2 measure_text(std::string_view text, const TextStyle& style, double wrap_width = 0) = 0;
};

// A node that clips what its descendants draw (a scroll area) implements this; the draw pass applies the
// rectangle, given in the node's own coordinates, to every descendant. The node itself is not clipped by it.
class ClipsChildren {
public:
    virtual ~ClipsChildren() = default;
    // Empty: no clipping this frame.
    virtual std::optional<Rect2> children_clip_rect() const = 0;
};

// A node whose subtree often draws the same from frame to frame (a panel of the interface) implements this; while
// it answers true, the draw pass hands the subtree's drawing to Canvas::draw_kept as one run (a descendant that
// keeps its own drawing makes a run of its own).
class KeepsDrawing {
public:
    virtual ~KeepsDrawing() = default;
    virtual bool keeps_drawing() const = 0;
};

}  // namespace engine
