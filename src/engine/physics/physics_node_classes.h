// The physics node classes scene files may name: Area2D, StaticBody2D, CharacterBody2D and CollisionShape2D.
#pragma once

namespace engine {

class NodeClasses;

void register_physics_node_classes(NodeClasses& classes);

}  // namespace engine
