/*
 * A range circle that sizes itself from the record's atk_range and picks the bodies it watches by
 * one side flag.
 */
#include "game/combat/atk_range_component.h"

#include "game/combat/combat_layers.h"

namespace game {

// The flag already starts false; the setter is called because it is what writes the matching mask.
AtkRangeComponent::AtkRangeComponent() : TargetRangeComponent([](const CharacterData& d) { return d.atk_range(); }) {
    set_is_player_range(false);
}

const engine::ClassInfo& AtkRangeComponent::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("AtkRangeComponent", &TargetRangeComponent::static_class_info());
        i.property("is_player_range", &AtkRangeComponent::is_player_range, &AtkRangeComponent::set_is_player_range);
        return i;
    }();
    return info;
}

void AtkRangeComponent::set_is_player_range(bool player) {
    is_player_range_ = player;
    using namespace combat_layers;
    // The whole mask is replaced: true gives bit(3) = 4, false gives bit(2) = 2.
    set_collision_mask(bit(player ? ENEMY_BODY : HERO_BODY));
}

}  // namespace game
