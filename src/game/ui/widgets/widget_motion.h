// Small shared pieces of the widgets: the interface click every button plays, and the opening motion of a
// centred box. Free functions; the tweens they start belong to the node they animate.
#pragma once

#include "engine/scene/node2d.h"

namespace game {

// The interface click (Master::CLICK_SOUNDS on the interface bus).
void play_interface_click();

// The box grows from 0.9 to full size with a back ease. `pivot` is a zero-size node at the box's centre, so the
// box grows about its middle.
void pop_in(engine::Node2D& pivot);

}  // namespace game
