/*
 * Registers AnimationPlayer under its own name, so that scene files can create such nodes.
 */
#include "engine/animation/animation_node_classes.h"

#include "engine/animation/animation_player.h"
#include "engine/scene/node_classes.h"

namespace engine {

void register_animation_node_classes(NodeClasses& classes) { classes.add<AnimationPlayer>("AnimationPlayer"); }

}  // namespace engine
