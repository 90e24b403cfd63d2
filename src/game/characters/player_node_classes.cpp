/*
 * Registers three hero-side node types, each under a string equal to its class name; string and
 * type must be kept in step by hand.
 */
#include "game/characters/player_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/characters/player.h"
#include "game/characters/player_aura.h"
#include "game/characters/player_display.h"

namespace game {

void register_player_node_classes(engine::NodeClasses& classes) {
    classes.add<Player>("Player");
    classes.add<PlayerDisplay>("PlayerDisplay");
    classes.add<PlayerAura>("PlayerAura");
}

}  // namespace game
