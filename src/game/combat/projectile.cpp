/*
 * Direction arithmetic and timed removal for projectiles.
 */
#include "game/combat/projectile.h"

namespace game::projectile {

engine::Vec2 unit_direction(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 d = to - from;
    const double length = d.length();
    // (3, 4) has length 5 and gives (0.6, 0.8); the zero case avoids dividing by zero.
    return length > 0 ? d * (1.0 / length) : engine::Vec2{0, 0};
}

engine::Task free_after(engine::Node& node, double seconds) {
    // The node is held by reference across the wait, so the task must not outlive it; starting it
    // on that same node ties the two together.
    co_await node.wait(seconds);
    node.queue_free();
}

}  // namespace game::projectile
