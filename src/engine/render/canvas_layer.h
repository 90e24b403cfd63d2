// CanvasLayer: the screen-space layer for the interface. Its descendants are drawn on the logical canvas
// without the camera, and higher layers draw later (the field is layer 0). Its own position, rotation and
// scale place the layer on the canvas. Owned like any node.
#pragma once

#include "engine/scene/node2d.h"

namespace engine {

class CanvasLayer : public Node2D {
public:
    static constexpr int DEFAULT_LAYER = 1;

    // A layer is top-level: nothing above it moves it, so its descendants' global coordinates are canvas
    // coordinates.
    CanvasLayer() { set_top_level(true); }
    explicit CanvasLayer(std::string name) : Node2D(std::move(name)) { set_top_level(true); }

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    int get_layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

private:
    int layer_ = DEFAULT_LAYER;
};

// The nearest CanvasLayer among a node's ancestors (the node itself included), or nullptr for the field.
const CanvasLayer* canvas_layer_of(const Node& node);

}  // namespace engine
