/*
 * Ties the hero's four save keys to the checks their stored values must pass: both character
 * records share one range check, while the buffs and the skill loadout are checked by container
 * kind.
 */
#include "game/characters/hero_save_checks.h"

#include "game/characters/player.h"
#include "game/global/master.h"
#include "game/global/system_installer.h"
#include "game/resources/character_data.h"

namespace game {

bool is_storable_hero_record(const engine::Variant& stored) {
    if (stored.is_nil()) return true;
    const auto hero = stored.as<CharacterData>();
    if (!hero) return false;
    // The experience needed for the next level must be above 0, while the other amounts may be 0:
    // a hero saved at hp 0 still passes.
    return hero->level() >= 1 && hero->level() <= Master::MAX_LEVEL && hero->now_xp() >= 0 &&
           hero->next_level_xp() > 0 && hero->hp() >= 0 && hero->max_hp() >= 0 && hero->magic() >= 0 &&
           hero->max_magic() >= 0;
}

void declare_hero_save_keys(SystemInstaller& system) {
    system.declare_saved_key(Player::KEY_COMPUTE_DATA, is_storable_hero_record);
    system.declare_saved_key(Player::KEY_OUTPUT_DATA, is_storable_hero_record);
    system.declare_saved_key(Player::KEY_BUFF_LIST, TesselSaver::holds_kind(engine::VariantKind::LIST));
    system.declare_saved_key(Player::KEY_CONFIG_SKILLS, TesselSaver::holds_kind(engine::VariantKind::MAP));
}

}  // namespace game
