// SuperComputer: the damage of one hit from an attacker's stat record on a target record, and the percentage
// texts of the item tooltip. Stateless: every operation is static; one uniform draw from the game's Random
// per hit decides the critical. Records are passed as shared pointers; none stands for "no record".
#pragma once

#include <memory>
#include <string>

#include "engine/core/variant.h"
#include "game/resources/character_data.h"

namespace game {

class AffixItem;

class SuperComputer {
public:
    SuperComputer() = delete;

    // {"damage": real, "crit": bool}; the damage (raw minus the defence term) is taken from target's hp.
    static engine::MapPtr handle_damage_dic(const CharacterDataPtr& actor, const CharacterDataPtr& target);
    // get_damage(actor) minus the defence term, taken from target's hp.
    static double handle_damage(const CharacterDataPtr& actor, const CharacterDataPtr& target);
    // The raw hit before defence; damage 0, crit false without an attacker.
    static engine::MapPtr get_damage_dic(const CharacterDataPtr& who, const CharacterDataPtr& target);
    // get_damage_dic's damage averaged over the critical roll (no draw): what a hit is worth; 0 without an attacker.
    static double get_average_damage(const CharacterDataPtr& who, const CharacterDataPtr& target);
    // The raw damage without a target (its own, multiplied element formula); 0 without an attacker.
    static double get_damage(const CharacterDataPtr& who);

    // min(1, floor(v / (5 * target.level + v))) with the attacker's own value v; 0 for a zero denominator
    // and when either record is missing.
    static double get_defens_in_2_actor(const CharacterDataPtr& who, const CharacterDataPtr& target);
    static double get_fire_resistance_in_2_actor(const CharacterDataPtr& who, const CharacterDataPtr& target);
    static double get_frost_resistance_in_2_actor(const CharacterDataPtr& who, const CharacterDataPtr& target);
    static double get_toxic_resistance_in_2_actor(const CharacterDataPtr& who, const CharacterDataPtr& target);
    static double get_light_resistance_in_2_actor(const CharacterDataPtr& who, const CharacterDataPtr& target);

    // (new - old) / old * 100. From 0 there is no ratio: +100 when the value appeared, -100 when it became
    // negative, 0 when it stayed 0.
    static double get_differ_in_2_values(double new_value, double old_value);
    // "+ 20%" or "-20%", at most two decimals, from the value of the first compute value of each affix's
    // buff (0 for a missing affix, buff or compute value).
    static std::string get_differ_in_2_affixs_string(const std::shared_ptr<AffixItem>& new_affix,
                                                     const std::shared_ptr<AffixItem>& old_affix);

private:
    static std::string get_differ_in_2_values_string(double new_value, double old_value);
    static double term(double value, const CharacterDataPtr& who, const CharacterDataPtr& target);
    // root x element x damage of get_damage_dic, before the critical.
    static double damage_before_critical(const CharacterDataPtr& who, const CharacterDataPtr& target);
    // One draw; whether it is a critical, and the factor it gives.
    static double critical_factor(const CharacterData& who, bool& crit);
};

}  // namespace game
