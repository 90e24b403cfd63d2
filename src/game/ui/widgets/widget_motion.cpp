/*
 * Opens a widget's box by setting its scale to 0.9 at once and tweening it to 1; the back ease
 * overshoots full size briefly before it settles.
 */
#include "game/ui/widgets/widget_motion.h"

#include "engine/scene/tween.h"

namespace game {

namespace {
constexpr double POP_IN_SECONDS = 0.25;
constexpr double POP_IN_START = 0.9;
}  // namespace

void pop_in(engine::Node2D& pivot) {
    pivot.set_scale({POP_IN_START, POP_IN_START});
    pivot.create_tween()
        ->tween_property(pivot, "scale", engine::Vec2{1, 1}, POP_IN_SECONDS)
        .set_trans(engine::Tween::BACK)
        .set_ease(engine::Tween::EASE_OUT);
}

}  // namespace game
