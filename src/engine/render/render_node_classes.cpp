/*
 * Adds the render node types to the NodeClasses registry it is handed, pairing each C++ type with
 * the string it is registered under.
 */
#include "engine/render/render_node_classes.h"

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/particles_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/node_classes.h"

namespace engine {

void register_render_node_classes(NodeClasses& classes) {
    classes.add<Sprite2D>("Sprite2D");
    classes.add<Camera2D>("Camera2D");
    classes.add<CanvasLayer>("CanvasLayer");
    classes.add<Particles2D>("Particles2D");
}

}  // namespace engine
