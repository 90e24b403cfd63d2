/*
 * Only names the attribute and the amount; take_from_hero() applies the loss through the getter
 * and setter given.
 */
#include "game/field/rainy_day.h"

namespace game {

const engine::ClassInfo& RainyDay::static_class_info() {
    static const engine::ClassInfo info("RainyDay", &WheatherScene::static_class_info());
    return info;
}

void RainyDay::arrive() { take_from_hero("speed", &CharacterData::speed, &CharacterData::set_speed, SPEED_TAKEN); }

}  // namespace game
