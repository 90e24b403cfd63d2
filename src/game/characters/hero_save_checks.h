// What the hero's saved records may hold. A slot whose hero record is of another type, or whose level, experience
// or health no play can reach, is damaged: reported and kept, never loaded and "fixed".
#pragma once

#include "engine/core/variant.h"

namespace game {

class SystemInstaller;

// Nothing, or a CharacterData whose level, experience, health and magic lie in what play can reach (its reals
// being finite is the save store's own test).
bool is_storable_hero_record(const engine::Variant& stored);

// The hero's save keys with their checks.
void declare_hero_save_keys(SystemInstaller& system);

}  // namespace game
