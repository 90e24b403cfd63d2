// The drawing node classes scene files may name: Sprite2D, Camera2D, CanvasLayer and Particles2D.
#pragma once

namespace engine {

class NodeClasses;

void register_render_node_classes(NodeClasses& classes);

}  // namespace engine
