#include "game/ui/hud/hud_node_classes.h"

#include "engine/scene/node_classes.h"

namespace game {

void register_hud_node_classes(engine::NodeClasses& classes) {
    (void)classes;
}

}  // namespace game
