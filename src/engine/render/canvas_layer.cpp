/*
 * Registers the layer number as a property and finds the layer a node is drawn in by climbing its
 * parents.
 */
#include "engine/render/canvas_layer.h"

namespace engine {

const ClassInfo& CanvasLayer::static_class_info() {
    static const ClassInfo info = std::move(ClassInfo("CanvasLayer", &Node2D::static_class_info())
                                                .property("layer", &CanvasLayer::get_layer, &CanvasLayer::set_layer));
    return info;
}

// Starts at the node itself, so a CanvasLayer yields itself.
const CanvasLayer* canvas_layer_of(const Node& node) {
    for (const Node* n = &node; n; n = n->get_parent())
        if (const auto* layer = dynamic_cast<const CanvasLayer*>(n)) return layer;
    return nullptr;
}

}  // namespace engine
