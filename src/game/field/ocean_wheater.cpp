/*
 * Works out the loss from the hero's base record and leaves taking it to take_from_hero().
 */
#include "game/field/ocean_wheater.h"

namespace game {

const engine::ClassInfo& OceanWheater::static_class_info() {
    static const engine::ClassInfo info("OceanWheater", &WheatherScene::static_class_info());
    return info;
}

// Without a record nothing is taken; a base of 40 loses 20.
void OceanWheater::arrive() {
    if (const CharacterDataPtr record = hero_base_record())
        take_from_hero("fire_damage", &CharacterData::fire_damage, &CharacterData::set_fire_damage,
                       record->fire_damage() * FIRE_DAMAGE_SHARE);
}

}  // namespace game
