/*
 * Turns the event bus's critical-hit signal into a cast of the skill's sub-skills, reading the
 * hero's output anew for each signal.
 */
#include "game/abilities/cast_on_critical.h"

#include "engine/core/services.h"
#include "game/characters/player.h"
#include "game/global/event_bus.h"
#include "game/tessel/tessel_ability.h"

namespace game {

void CastOnCritical::ready() {
    engine::service<EventBus>().player_criticaled.connect(*this, [this] { on_player_criticaled(); });
}

void CastOnCritical::on_player_criticaled() {
    // A freed node lives on until its deletion is carried out, so the signal can still arrive
    // here.
    if (is_queued_for_deletion() || !ability_data) return;
    Player* player = hero();
    const CharacterDataPtr output = player ? player->get_output_data() : nullptr;
    if (!output) return;
    ability_data->active_sub_abilitys(*player, *output);
}

}  // namespace game
