// TesselAbility: an active skill, a record built from the skill table; the hero's ability container holds
// the ones in the loadout. Activation pays the cost from the caster's output record, starts the cooldown on
// the tree's game time and places the skill's scene (an AbilityScene prefab). Runtime state (cooldown,
// running scenes) is not a field: copies and saves start ready.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/record.h"
#include "engine/scene/node.h"

namespace engine {
class SceneTree;
}

namespace game {

class AbilityScene;
class CharacterData;
class TesselAbilityContainer;

class TesselAbility : public engine::RecordOf<TesselAbility>, public std::enable_shared_from_this<TesselAbility> {
public:
    enum class COST_TYPE : int { HP = 0, MAGIC = 1 };
    static constexpr const char* SUB_ABILITY_TYPE = "TesselAbility";

    std::int64_t id = 0;
    std::string name;
    std::string desc;
    std::string icon_path;
    double cooldown = 0;      // game seconds
    double casting_time = 0;  // carried for the caster's animation; activation does not wait for it
    double running_time = 0;  // game seconds from activation to the scene's timeout()
    bool global = false;      // the scene goes under the current scene instead of under the caster
    std::string scene;        // prefab path
    std::int64_t cost = 0;    // coin price in the skill store
    COST_TYPE cost_type = COST_TYPE::HP;
    double cost_value = 0;
    bool is_sub_ability = false;
    engine::ListPtr sub_ability = engine::make_list({}, SUB_ABILITY_TYPE);

    static const engine::ClassInfo& static_class_info();

    // Seconds until the next activation is possible; 0 when ready.
    double get_cooldown_left() const;
    // Whether `caster` can pay the cost now: hp above the cost (a skill never kills its caster), or magic
    // at least the cost.
    bool can_pay(const CharacterData& caster) const;

    // Refused (logged, false, nothing paid) while cooling down, when the caster cannot pay, when `actor`
    // is in no tree, or when the scene is not an AbilityScene prefab. Otherwise pays from `caster` (the
    // caster's output record), starts the cooldown, places the scene and activates the sub-abilities.
    // The ability must be held by a shared_ptr (the scene keeps it as ability_data).
    bool active(engine::Node& actor, CharacterData& caster);
    // Ends the running scenes now (freed at the end of the frame, no timeout); the cooldown stays.
    void un_active();
    // un_active(), then leaves the container that holds it.
    void del_self();
    // Activates every sub-ability by its own rules; how many went off.
    int active_sub_abilitys(engine::Node& actor, CharacterData& caster);

    // Scenes of this ability still alive.
    std::vector<AbilityScene*> running_scenes() const;

private:
    friend class TesselAbilityContainer;

    engine::WeakRef<engine::SceneTree> tree_;
    double ready_at_ = 0;  // tree time at which the cooldown ends
    mutable std::vector<engine::WeakRef<AbilityScene>> scenes_;
    engine::WeakRef<TesselAbilityContainer> container_;
    bool activating_ = false;  // a sub-ability list that names its owner must not recurse
};

using TesselAbilityPtr = std::shared_ptr<TesselAbility>;

}  // namespace game
