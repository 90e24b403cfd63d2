/*
 * Gives the two body classes their class info, chained to the parent class so that inherited
 * properties stay reachable by name.
 */
#include "engine/physics/physics_body_2d.h"

namespace engine {

const ClassInfo& PhysicsBody2D::static_class_info() {
    static const ClassInfo info("PhysicsBody2D", &CollisionObject2D::static_class_info());
    return info;
}

const ClassInfo& StaticBody2D::static_class_info() {
    static const ClassInfo info("StaticBody2D", &PhysicsBody2D::static_class_info());
    return info;
}

}  // namespace engine
