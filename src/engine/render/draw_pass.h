// The draw pass: every Node2D visible in the tree, in drawing order — by canvas layer (the field is layer 0),
// then effective z, then tree order, so children follow their parent — each with its global transform composed
// with the current camera (or, under a CanvasLayer, without it) and its global tint. Pure over the tree;
// the items point into it and live for one frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/rect2.h"
#include "engine/scene/color.h"
#include "engine/scene/transform2d.h"

namespace engine {

class Canvas;
class Node;
class Node2D;
class SceneTree;

struct DrawItem {
    Node2D* node = nullptr;
    Transform2D transform;  // local → logical canvas
    Color modulate;
    int layer = 0;
    int z = 0;
    std::optional<Rect2> clip;  // canvas rectangle from ClipsChildren ancestors
    // The nearest node (itself included) that keeps its subtree's drawing, or nullptr.
    const Node2D* keeper = nullptr;
};

// The items under `root` in drawing order; field nodes are seen through `field_view`.
std::vector<DrawItem> collect_draw_items(Node& root, const Transform2D& field_view);
// Calls draw() on each item of the tree with the canvas set to its transform, tint and clip; consecutive items
// of one keeper go to Canvas::draw_kept together.
void draw_scene(SceneTree& tree, Canvas& canvas);

}  // namespace engine
