// What the effects that flash ask before they flash: the slot's "reduce flashes" setting (SettingsState). Hit
// flashes, screen shakes and white-outs are skipped while it is on; without the settings service nothing is reduced.
#pragma once

namespace game {

bool flashes_reduced();

}  // namespace game
