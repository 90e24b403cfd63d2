// SkillEffect: what every active skill effect shares on top of AbilityScene. It reaches the hero (`actor`) and
// its records, plays the effect's sound (the prefab's `sound`) when it enters the field, and gives effects that
// change the hero one place to take their change back: undo_change() runs once, at timeout() or when the
// effect is removed early (the skill taken out of the loadout), never twice. Owned like any node.
#pragma once

#include <string>

#include "engine/core/variant.h"
#include "game/resources/character_data.h"
#include "game/tessel/ability_scene.h"

namespace game {

class Player;

class SkillEffect : public AbilityScene {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // A logical sound path ("Assets/Sounds/Sfx/Skills/Rush.ogg"); empty plays nothing.
    const std::string& get_sound() const { return sound_; }
    void set_sound(const std::string& path) { sound_ = path; }

    // The caster as the hero; nullptr once it is gone (or when the caster is something else).
    Player* hero() const;
    // The hero's output record; nullptr without a hero.
    CharacterDataPtr hero_output() const;

    // Undoes the effect's change on the hero, then ends the effect.
    void timeout() override;

    void enter_tree() override;
    void exit_tree() override;

protected:
    // Moves the effect onto the hero (effects that set their own position).
    void place_at_hero();
    // The change this effect made to the hero, taken back. Called at most once.
    virtual void undo_change() {}

private:
    void end_change();

    std::string sound_;
    bool sound_played_ = false;
    bool change_ended_ = false;
};

// A fresh stat record for a skill's hit box that hits like the hero's swing: it carries the hero's attributes (the
// damage rule's root), fire damage, critical rate and critical damage; the effect sets its share of the hero's
// damage stat. Without a hero every field keeps its default.
CharacterDataPtr new_damage_record(const CharacterData* hero);

}  // namespace game
