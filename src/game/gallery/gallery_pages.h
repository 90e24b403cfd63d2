// The pages of the gallery, one builder each; gallery.cpp puts them under its tabs in this order.
// Each builder hands its page (a scroll area named as below) to the caller.
#pragma once

#include <memory>

#include "engine/ui/control.h"

namespace game::gallery {

// "ControlsPage": every control of the theme, buttons in all their states.
std::unique_ptr<engine::Control> build_controls_page();
// "ItemsPage": the pictures of all fifteen item kinds in the five qualities, and the interface icons.
std::unique_ptr<engine::Control> build_items_page();
// "FontsPage": the type scale, outline and shadow over the field, the number format.
std::unique_ptr<engine::Control> build_fonts_page();
// "SoundPage": every interface sound, game sound and music track, and the four bus volumes.
std::unique_ptr<engine::Control> build_sound_page();
// "GraphPage": a small talent tree and the dialogue balloon, which opens under `screen`.
std::unique_ptr<engine::Control> build_graph_page(engine::Control& screen);

}  // namespace game::gallery
