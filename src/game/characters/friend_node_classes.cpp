/*
 * Ties the companion's body and skin root to the strings by which a scene asks for them.
 */
#include "game/characters/friend_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/characters/friend.h"
#include "game/characters/friend_skin.h"

namespace game {

void register_friend_node_classes(engine::NodeClasses& classes) {
    classes.add<Friend>("Friend");
    classes.add<FriendSkin>("FriendSkin");
}

}  // namespace game
