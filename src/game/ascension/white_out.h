// The white-out of an ascension: a white sheet over everything that fades in before the scene changes and out when
// the next one starts, taking every press meanwhile. Plain functions over a ColorRect made under `parent`.
#pragma once

#include <memory>

#include "engine/scene/tween.h"

namespace engine {
class Node;
}

namespace game {

inline constexpr double WHITE_OUT_SECONDS = 0.6;

// A sheet that turns white; wait for the tween's `finished`.
std::shared_ptr<engine::Tween> fade_to_white(engine::Node& parent);
// A white sheet that clears and then goes.
void fade_from_white(engine::Node& parent);

}  // namespace game
