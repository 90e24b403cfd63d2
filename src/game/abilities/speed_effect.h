// SpeedEffect: a skill effect that adds to the hero's base speed while it lasts and then takes back exactly what
// it added. "Exactly" means what the record's speed rule let through (a hero already near the speed cap gains
// less and gives back less), so effects that overlap can end in any order and leave the speed where it was.
// Rush and LightRush are the two; owned like any node.
#pragma once

#include "game/abilities/skill_effect.h"

namespace game {

class SpeedEffect : public SkillEffect {
public:
    explicit SpeedEffect(double bonus) : bonus_(bonus) {}

    // What the start really added to the base record (0 before it started).
    double get_added_speed() const { return added_; }

    void ready() override;

protected:
    void undo_change() override;

private:
    double bonus_;
    double added_ = 0;
    // The record the speed went into: a base record replaced meanwhile (a load) never had it.
    CharacterDataPtr boosted_;
};

}  // namespace game
