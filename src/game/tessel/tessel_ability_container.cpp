/*
 * Keeps an ordered loadout of shared ability records and pairs each entry with a back reference
 * inside the ability. Adding sets both sides and removing clears both, so the two must change
 * together. Activation only checks membership here, then leaves cost, cooldown and scene to the
 * ability itself.
 */
#include "game/tessel/tessel_ability_container.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {

TesselAbilityContainer::~TesselAbilityContainer() = default;

bool TesselAbilityContainer::add_a_ability(const TesselAbilityPtr& ability) {
    if (!ability) return false;
    // The search compares pointers, so two records with the same id can both be held.
    if (std::find(ability_list_.begin(), ability_list_.end(), ability) != ability_list_.end()) {
        engine::log_info("技能 {} 已经在技能栏中", ability->name);
        return false;
    }
    ability->container_ = this;
    ability_list_.push_back(ability);
    return true;
}

bool TesselAbilityContainer::remove_a_ability(const TesselAbilityPtr& ability) {
    auto it = std::find(ability_list_.begin(), ability_list_.end(), ability);
    if (it == ability_list_.end()) return false;
    // Cleared only while it still names this container: an ability added to another one since then
    // keeps pointing there.
    if ((*it)->container_ == this) (*it)->container_.reset();
    ability_list_.erase(it);
    return true;
}

void TesselAbilityContainer::remove_all_ability() {
    // Back references go first, while the list still reaches the abilities.
    for (const auto& ability : ability_list_)
        if (ability->container_ == this) ability->container_.reset();
    ability_list_.clear();
}

bool TesselAbilityContainer::active_a_ability(const TesselAbilityPtr& ability, engine::Node& actor,
                                              CharacterData& caster) {
    if (!ability || std::find(ability_list_.begin(), ability_list_.end(), ability) == ability_list_.end()) {
        engine::log_info("技能不在技能栏中, 不能释放");
        return false;
    }
    return ability->active(actor, caster);
}

bool TesselAbilityContainer::is_in_container_by_id(std::int64_t id) const { return get_ability_by_id(id) != nullptr; }

TesselAbilityPtr TesselAbilityContainer::get_ability_by_id(std::int64_t id) const {
    for (const auto& ability : ability_list_)
        if (ability->id == id) return ability;
    return nullptr;
}

}  // namespace game
