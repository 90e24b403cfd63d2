#include "game/abilities/skill_effect.h"

#include "engine/core/services.h"
#include "game/characters/player.h"
#include "game/global/sound_manager.h"

namespace game {

const engine::ClassInfo& SkillEffect::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("SkillEffect", &engine::Node2D::static_class_info());
        i.property("sound", &SkillEffect::get_sound, &SkillEffect::set_sound);
        return i;
    }();
    return info;
}

Player* SkillEffect::hero() const { return dynamic_cast<Player*>(actor.get()); }

CharacterDataPtr SkillEffect::hero_output() const {
    const Player* player = hero();
    return player ? player->get_output_data() : nullptr;
}

void SkillEffect::place_at_hero() {
    if (const Player* player = hero()) set_global_position(player->get_global_position());
}

void SkillEffect::timeout() {
    end_change();
    AbilityScene::timeout();
}

void SkillEffect::enter_tree() {
    // Once: an effect moved to another parent does not sound again.
    if (sound_played_ || sound_.empty() || !engine::Services::exists()) return;
    sound_played_ = true;
    if (auto* sound = engine::Services::current().find<SoundManager>()) sound->play_sound(sound_);
}

void SkillEffect::exit_tree() {
    // Freed before its time (the skill left the loadout): the hero gets its change back all the same. When the
    // effect only goes along with the hero or the whole field, there is nobody left to give it back to.
    if (is_queued_for_deletion()) end_change();
}

void SkillEffect::end_change() {
    if (change_ended_) return;
    change_ended_ = true;
    undo_change();
}

CharacterDataPtr new_damage_record(const CharacterData* hero) {
    auto record = std::make_shared<CharacterData>();
    if (!hero) return record;
    record->set_strength(hero->strength());
    record->set_wisdom(hero->wisdom());
    record->set_agility(hero->agility());
    record->set_fire_damage(hero->fire_damage());
    record->set_critical_rate(hero->critical_rate());
    record->set_critical_damage(hero->critical_damage());
    return record;
}

}  // namespace game
