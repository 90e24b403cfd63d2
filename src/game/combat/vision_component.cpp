/*
 * Gives the base a stat reader for vision, as a lambda without captures because RadiusStat is a
 * plain function pointer, and replaces the base's empty mask.
 */
#include "game/combat/vision_component.h"

#include "game/combat/combat_layers.h"

namespace game {

VisionComponent::VisionComponent()
    : TargetRangeComponent([](const CharacterData& d) { return static_cast<double>(d.vision()); }) {
    using namespace combat_layers;
    set_collision_mask(bit(HERO_BODY) | bit(ENEMY_BODY));
}

const engine::ClassInfo& VisionComponent::static_class_info() {
    static const engine::ClassInfo info("VisionComponent", &TargetRangeComponent::static_class_info());
    return info;
}

}  // namespace game
