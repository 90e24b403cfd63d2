// TesselAbilityContainer: the hero's loadout of active skills, in order. The hero owns the container; the
// container shares the ability records with the skill slots that show them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "game/tessel/tessel_ability.h"

namespace game {

class TesselAbilityContainer : public engine::Object {
public:
    TesselAbilityContainer() = default;
    ~TesselAbilityContainer() override;
    TesselAbilityContainer(const TesselAbilityContainer&) = delete;
    TesselAbilityContainer& operator=(const TesselAbilityContainer&) = delete;

    const std::vector<TesselAbilityPtr>& ability_list() const { return ability_list_; }

    // False for nothing or for an ability already held (this very object).
    bool add_a_ability(const TesselAbilityPtr& ability);
    // False when the ability is not held. Its running scenes go on.
    bool remove_a_ability(const TesselAbilityPtr& ability);
    void remove_all_ability();
    // Activates a held ability (see TesselAbility::active); false for one the container does not hold.
    bool active_a_ability(const TesselAbilityPtr& ability, engine::Node& actor, CharacterData& caster);
    bool is_in_container_by_id(std::int64_t id) const;
    // The first held ability with this id; nullptr when none.
    TesselAbilityPtr get_ability_by_id(std::int64_t id) const;

private:
    std::vector<TesselAbilityPtr> ability_list_;
};

}  // namespace game
