// The opening motion of the widgets' centred boxes. A free function; the tween it starts belongs to the node it
// animates.
#pragma once

#include "engine/scene/node2d.h"

namespace game {

// The box grows from 0.9 to full size with a back ease. `pivot` is a zero-size node at the box's centre, so the
// box grows about its middle.
void pop_in(engine::Node2D& pivot);

}  // namespace game
