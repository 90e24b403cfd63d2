/*
 * Makes the field's revive point reachable through the Master service as soon as the node enters
 * the tree.
 */
#include "game/world/relife_point.h"

#include "engine/core/services.h"
#include "game/global/master.h"

namespace game {

const engine::ClassInfo& RelifePoint::static_class_info() {
    static const engine::ClassInfo info("RelifePoint", &engine::Node2D::static_class_info());
    return info;
}

void RelifePoint::enter_tree() { engine::service<Master>().relife_point = this; }

}  // namespace game
