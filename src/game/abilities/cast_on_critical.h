// CastOnCritical: while it exists, every critical hit of the hero's melee weapon (`player_criticaled`) fires
// the sub-skills of its skill, each by its own rules (cost, cooldown). The subscription belongs to the effect
// and ends with it; an effect already ended this frame no longer reacts. Owned like any node.
#pragma once

#include "game/abilities/skill_effect.h"

namespace game {

class CastOnCritical : public SkillEffect {
public:
    void ready() override;

private:
    void on_player_criticaled();
};

}  // namespace game
