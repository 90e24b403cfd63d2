/*
 * Looks the settings state up on each call and answers false while the service registry or the
 * state is absent.
 */
#include "game/ui/settings/accessibility.h"

#include "engine/core/services.h"
#include "game/ui/settings/settings_state.h"

namespace game {

bool flashes_reduced() {
    const auto* settings = engine::Services::exists() ? engine::Services::current().find<SettingsState>() : nullptr;
    return settings && settings->reduce_flashes();
}

}  // namespace game
