/*
 * Ties each physics node's class name to its C++ type in the given registry; a new physics node
 * type needs its own line here.
 */
#include "engine/physics/physics_node_classes.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/character_body_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/node_classes.h"

namespace engine {

void register_physics_node_classes(NodeClasses& classes) {
    classes.add<Area2D>("Area2D");
    classes.add<StaticBody2D>("StaticBody2D");
    classes.add<CharacterBody2D>("CharacterBody2D");
    classes.add<CollisionShape2D>("CollisionShape2D");
}

}  // namespace engine
