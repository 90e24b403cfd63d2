/*
 * Works out hits and the percentage texts that compare two values. handle_damage_dic takes the raw
 * hit from get_damage_dic, which multiplies damage_before_critical by one critical_factor, then
 * subtracts the defence term and lowers the target's hp. handle_damage does the same with
 * get_damage, which has a formula of its own and knows no target. get_average_damage shares
 * damage_before_critical but puts the expected factor in place of the draw, so it has to follow
 * any change to critical_factor.
 */
#include "game/system/super_computer.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "game/items/affix_item.h"

namespace game {

namespace {

// Both keys are always set; handle_damage_dic relies on that when it reads them back without a
// check.
engine::MapPtr hit(double damage, bool crit) {
    auto result = engine::make_map();
    result->set("damage", damage);
    result->set("crit", crit);
    return result;
}

}  // namespace

// `who` serves only for the null check: its stat arrives as `value`, and the target gives its
// level.
double SuperComputer::term(double value, const CharacterDataPtr& who, const CharacterDataPtr& target) {
    if (!who || !target) return 0;
    const double denominator = 5 * static_cast<double>(target->level()) + value;
    if (denominator == 0) return 0;
    return std::min(1.0, std::floor(value / denominator));
}

// This and the four getters below check `who` themselves, because its stat is read before term()
// can look at it.
double SuperComputer::get_defens_in_2_actor(const CharacterDataPtr& who, const CharacterDataPtr& target) {
    return who ? term(who->defense(), who, target) : 0;
}
double SuperComputer::get_fire_resistance_in_2_actor(const CharacterDataPtr& who, const CharacterDataPtr& target) {
    return who ? term(who->fire_resistance(), who, target) : 0;
}
double SuperComputer::get_frost_resistance_in_2_actor(const CharacterDataPtr& who, const CharacterDataPtr& target) {
    return who ? term(who->frost_resistance(), who, target) : 0;
}
double SuperComputer::get_toxic_resistance_in_2_actor(const CharacterDataPtr& who, const CharacterDataPtr& target) {
    return who ? term(who->toxic_resistance(), who, target) : 0;
}
double SuperComputer::get_light_resistance_in_2_actor(const CharacterDataPtr& who, const CharacterDataPtr& target) {
    return who ? term(who->light_resistance(), who, target) : 0;
}

double SuperComputer::critical_factor(const CharacterData& who, bool& crit) {
    const double u = engine::service<engine::Random>().unit();
    crit = u <= who.critical_rate();
    // The rate counts twice, as the chance and inside the factor: rate 0.2 and critical damage 0.5
    // give 1 + 0.1 = 1.1. At rate 0 a draw of exactly 0 still counts as critical, but the factor
    // is then 1.
    return crit ? 1 + who.critical_rate() * who.critical_damage() : 1;
}

// `who` must not be null; both callers check it first. Without a target the four resistance terms
// are 0, which leaves 1 + fire_damage as the element part.
double SuperComputer::damage_before_critical(const CharacterDataPtr& who, const CharacterDataPtr& target) {
    // Half the sum of the stats, but at least 1: 10, 6 and 4 give 10, and a sum below 2 gives 1.
    const double root = std::max(1.0, static_cast<double>(who->wisdom() + who->agility() + who->strength()) * 0.5);
    // Each term multiplies the bracket after it and the products are subtracted: not a product of brackets.
    const double element = (1 + who->fire_damage()) -
                           get_fire_resistance_in_2_actor(who, target) * (1 + who->frost_damage()) -
                           get_frost_resistance_in_2_actor(who, target) * (1 + who->toxic_damage()) -
                           get_toxic_resistance_in_2_actor(who, target) * (1 + who->light_damage()) -
                           get_light_resistance_in_2_actor(who, target);
    return root * element * who->damage();
}

engine::MapPtr SuperComputer::get_damage_dic(const CharacterDataPtr& who, const CharacterDataPtr& target) {
    if (!who) return hit(0, false);
    bool crit = false;
    const double factor = critical_factor(*who, crit);
    return hit(damage_before_critical(who, target) * factor, crit);
}

double SuperComputer::get_average_damage(const CharacterDataPtr& who, const CharacterDataPtr& target) {
    if (!who) return 0;
    // A critical comes with the chance of the rate (u <= rate, u uniform in [0, 1]) and multiplies by its factor.
    const double rate = std::clamp(who->critical_rate(), 0.0, 1.0);
    // Only the chance is clamped; the factor uses the rate as stored, as critical_factor does.
    // Rate 0.5 and critical damage 1 give a gain of 0.5 * 0.5 = 0.25, the mean of the factors 1
    // and 1.5 being 1.25.
    const double critical_gain = rate * (who->critical_rate() * who->critical_damage());
    return damage_before_critical(who, target) * (1 + critical_gain);
}

double SuperComputer::get_damage(const CharacterDataPtr& who) {
    if (!who) return 0;
    // Unlike in damage_before_critical, the sum is neither halved nor raised to 1: 10, 6 and 4
    // give 20, and a sum of 0 gives no damage.
    const double root = static_cast<double>(who->wisdom() + who->agility() + who->strength());
    const double element =
        (1 + who->fire_damage()) * (1 + who->frost_damage()) * (1 + who->toxic_damage()) * (1 + who->light_damage());
    bool crit = false;
    const double factor = critical_factor(*who, crit);
    return root * element * who->damage() * factor;
}

engine::MapPtr SuperComputer::handle_damage_dic(const CharacterDataPtr& actor, const CharacterDataPtr& target) {
    const engine::MapPtr raw = get_damage_dic(actor, target);
    const double damage = raw->find("damage")->to_real() - get_defens_in_2_actor(actor, target);
    const bool crit = raw->find("crit")->to_bool();
    // Without a target no hp is taken, but the damage is still returned.
    if (target) target->set_hp(target->hp() - damage);
    return hit(damage, crit);
}

double SuperComputer::handle_damage(const CharacterDataPtr& actor, const CharacterDataPtr& target) {
    const double damage = get_damage(actor) - get_defens_in_2_actor(actor, target);
    if (target) target->set_hp(target->hp() - damage);
    return damage;
}

double SuperComputer::get_differ_in_2_values(double new_value, double old_value) {
    if (old_value == 0) {
        if (new_value > 0) return 100;
        if (new_value < 0) return -100;
        return 0;
    }
    return (new_value - old_value) / old_value * 100;
}

std::string SuperComputer::get_differ_in_2_values_string(double new_value, double old_value) {
    double r = std::round(get_differ_in_2_values(new_value, old_value) * 100) / 100;
    // An infinite or NaN ratio would be printed as a word, so it counts as 0.
    if (!std::isfinite(r)) r = 0;
    if (r == 0) r = 0;  // no "-0"
    std::string number = fmt::format("{:.2f}", r);
    // Two decimals at most, and none when they are zeros: "20", "12.5", "33.33".
    number.erase(number.find_last_not_of('0') + 1);
    // The trimming stops at the point, so "100.00" becomes "100." and keeps its own zeros; the
    // point left over goes here.
    if (number.back() == '.') number.pop_back();
    // A negative number brings its own minus sign, so only the others get a prefix; no change
    // reads "+ 0%".
    return r >= 0 ? "+ " + number + "%" : number + "%";
}

std::string SuperComputer::get_differ_in_2_affixs_string(const std::shared_ptr<AffixItem>& new_affix,
                                                         const std::shared_ptr<AffixItem>& old_affix) {
    auto first_value = [](const std::shared_ptr<AffixItem>& affix) {
        const auto value = affix && affix->buff ? affix->buff->first_compute_value() : nullptr;
        return value ? value->value : 0.0;
    };
    // A missing affix counts as 0, so a new one with a positive value reads "+ 100%", and going
    // from 10 to none reads "-100%".
    return get_differ_in_2_values_string(first_value(new_affix), first_value(old_affix));
}

}  // namespace game
