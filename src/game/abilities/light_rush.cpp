/*
 * Wraps the speed change of SpeedEffect in a camera zoom, set when the effect starts and reset
 * once the speed has gone back.
 */
#include "game/abilities/light_rush.h"

#include "engine/render/camera_2d.h"
#include "game/characters/player.h"

namespace game {

namespace {

void set_hero_zoom(const Player* player, double zoom) {
    // A missing hero or camera just skips the zoom.
    if (engine::Camera2D* camera = player ? player->get_camera() : nullptr) camera->set_zoom(zoom);
}

}  // namespace

void LightRush::ready() {
    set_hero_zoom(hero(), RUSH_ZOOM);
    SpeedEffect::ready();
}

void LightRush::undo_change() {
    SpeedEffect::undo_change();
    set_hero_zoom(hero(), Player::NORMAL_ZOOM);
}

}  // namespace game
