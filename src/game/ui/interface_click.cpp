/*
 * Looks the sound manager up in the current services at each call, keeping no pointer to it.
 */
#include "game/ui/interface_click.h"

#include "engine/core/services.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"

namespace game {

void play_interface_click() {
    if (auto* sounds = engine::Services::current().find<SoundManager>()) sounds->play_ui_sound(Master::CLICK_SOUNDS);
}

}  // namespace game
