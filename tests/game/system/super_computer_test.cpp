/*
 * Checks the damage formulas on hand-made character records, with the expected numbers worked out
 * by hand. Records go into static functions that return a term, a hit with its damage and critical
 * flag, or a plain number; the handling functions also take the result from the target's hp.
 * Critical rolls draw from the random generator registered in the services. A second generator
 * with the same seed foretells these draws, which works only while each hit takes exactly one.
 */
#include "game/system/super_computer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "game/items/affix_item.h"

using game::CharacterData;
using game::CharacterDataPtr;
using game::SuperComputer;

namespace {

// The fixture's generator and the probes must start from the same seed, or the foretold criticals
// don't match.
constexpr std::uint64_t SEED = 42;
// A critical rate that no draw reaches.
constexpr double NEVER = -1;

CharacterDataPtr record(const std::function<void(CharacterData&)>& setup) {
    auto d = std::make_shared<CharacterData>();
    setup(*d);
    return d;
}

// The attacker of the worked examples: attributes 10 each, damage 5, fire 0.5, frost 1.0.
CharacterDataPtr example_attacker(double critical_rate, double critical_damage = 0) {
    return record([=](CharacterData& d) {
        d.set_strength(10);
        d.set_agility(10);
        d.set_wisdom(10);
        d.set_damage(5);
        d.set_fire_damage(0.5);
        d.set_frost_damage(1.0);
        d.set_critical_rate(critical_rate);
        d.set_critical_damage(critical_damage);
    });
}

// max_hp is set before hp so that the limit is in place when hp arrives.
CharacterDataPtr target(std::int64_t level, double max_hp = 1000) {
    return record([=](CharacterData& d) {
        d.set_level(level);
        d.set_max_hp(max_hp);
        d.set_hp(max_hp);
    });
}

double damage_of(const engine::MapPtr& hit) { return hit->find("damage")->to_real(); }
bool crit_of(const engine::MapPtr& hit) { return hit->find("crit")->to_bool(); }

class SuperComputerTest : public ::testing::Test {
protected:
    // The functions under test take no generator as an argument; they find the one registered
    // here. Each test gets a new fixture, so its draws start again from the first.
    SuperComputerTest() { services.emplace<engine::Random>(SEED); }
    engine::Services services;
};

}  // namespace

// A term is the floor of value / (value + a share that depends on the target's level). A positive
// value stays below 1 and floors to 0, even 1e9 / (1e9 + 5). Negative values give the terms that
// matter: toxic -4.5 against level 1 is floor(-4.5 / 0.5) = -9.
TEST_F(SuperComputerTest, ResistanceAndDefenceTerms) {
    using Getter = double (*)(const CharacterDataPtr&, const CharacterDataPtr&);
    struct Case {
        const char* what;
        const char* property;
        Getter getter;
        double value;
        std::int64_t target_level;
        double term;
    };
    // The getters can't stand in for one another: with the share of 5 that defence has at level 1,
    // -6 would give floor(-6 / -1) = 6, but the fire row expects 1. A denominator of 0 must give
    // the term 0 and not a division result.
    const std::vector<Case> cases = {
        {"defence below the level share", "defense", &SuperComputer::get_defens_in_2_actor, 100, 10, 0},
        {"huge defence still floors to 0", "defense", &SuperComputer::get_defens_in_2_actor, 1e9, 1, 0},
        {"negative fire resistance", "fire_resistance", &SuperComputer::get_fire_resistance_in_2_actor, -1, 1, -1},
        {"negative frost resistance", "frost_resistance", &SuperComputer::get_frost_resistance_in_2_actor, -1, 1, -1},
        {"negative toxic resistance", "toxic_resistance", &SuperComputer::get_toxic_resistance_in_2_actor, -1, 1, -1},
        {"negative light resistance", "light_resistance", &SuperComputer::get_light_resistance_in_2_actor, -1, 1, -1},
        {"past the pole the fraction turns positive", "fire_resistance", &SuperComputer::get_fire_resistance_in_2_actor,
         -6, 1, 1},
        {"just before the pole", "toxic_resistance", &SuperComputer::get_toxic_resistance_in_2_actor, -4.5, 1, -9},
        {"zero denominator from a negative value", "defense", &SuperComputer::get_defens_in_2_actor, -5, 1, 0},
        {"zero denominator from level 0", "light_resistance", &SuperComputer::get_light_resistance_in_2_actor, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // set returns false for a property it doesn't know, so a misspelt name in the table fails
        // here and doesn't pass as a term of 0.
        auto who = record([&](CharacterData& d) { ASSERT_TRUE(d.set(c.property, c.value)); });
        EXPECT_EQ(c.getter(who, target(c.target_level)), c.term) << c.what;
        // The attacker's own value counts, not the target's.
        auto armoured = target(c.target_level);
        // Were the target's 500 read, the term would floor to 0, which the rows with another term
        // would notice.
        armoured->set(c.property, 500.0);
        EXPECT_EQ(c.getter(who, armoured), c.term) << c.what;
        // Without an attacker or a target there is no fraction, and the term is 0.
        EXPECT_EQ(c.getter(nullptr, target(c.target_level)), 0) << c.what;
        EXPECT_EQ(c.getter(who, nullptr), 0) << c.what;
    }
}

// A hit is half the attribute sum, raised to at least 1, times damage, times an element sum. That
// sum starts with 1 + fire; each resistance term is then subtracted after being multiplied by the
// next element's bracket. The worked example is 15 * 5 * 1.5 = 112.5: its frost damage adds
// nothing, because the fire term is 0.
TEST_F(SuperComputerTest, RawHitWithoutCritical) {
    struct Case {
        const char* what;
        CharacterDataPtr who;
        std::int64_t target_level;
        double damage;
    };
    // Strength 3 gives a root of 1.5 and so 1.5 * 2 = 3; a rounded root would give 2 or 4. In the
    // last row the frost term -1 adds the toxic bracket 1.25 and the light term adds 1, while the
    // light damage of 3 has no effect because the toxic term is 0.
    const std::vector<Case> cases = {
        // Rate 0: the factor is 1 even on the (unlikely) critical of a draw of exactly 0.
        {"bare attacker: root raised to 1, element 1", record([](CharacterData& d) { d.set_damage(10); }), 3, 10},
        {"attributes and two elements", example_attacker(NEVER), 3, 112.5},
        {"odd attribute sum halves to a fraction", record([](CharacterData& d) {
             d.set_strength(3);
             d.set_damage(2);
         }),
         1, 3},
        {"fire resistance -1 adds the frost bracket", record([](CharacterData& d) {
             d.set_damage(1);
             d.set_fire_damage(0.5);
             d.set_frost_damage(1.0);
             d.set_fire_resistance(-1);
         }),
         1, 1.5 + 2.0},
        {"a term multiplies the bracket after it; the light term stands alone", record([](CharacterData& d) {
             d.set_damage(1);
             d.set_toxic_damage(0.25);
             d.set_light_damage(3);
             d.set_frost_resistance(-1);
             d.set_light_resistance(-1);
         }),
         1, 1 + 1.25 + 1},
    };
    for (const auto& c : cases) {
        const auto hit = SuperComputer::get_damage_dic(c.who, target(c.target_level));
        EXPECT_DOUBLE_EQ(damage_of(hit), c.damage) << c.what;
        EXPECT_FALSE(crit_of(hit)) << c.what;
    }
}

TEST_F(SuperComputerTest, CriticalFollowsTheDrawAndScalesByRateTimesDamage) {
    auto who = example_attacker(0.5, 2);  // factor 1 + 0.5 * 2 = 2
    // The probe runs beside the registered generator and sees the same draws, one for each hit.
    engine::Random probe(SEED);
    int crits = 0;
    for (int i = 0; i < 200; ++i) {
        // A draw equal to the rate still counts as a critical, so the comparison must stay <=.
        const bool expected = probe.unit() <= 0.5;
        const auto hit = SuperComputer::get_damage_dic(who, target(1));
        // Stops at the first mismatch, since one draw too many or too few would put all later hits
        // out of step.
        ASSERT_EQ(crit_of(hit), expected) << "hit " << i;
        EXPECT_DOUBLE_EQ(damage_of(hit), expected ? 225 : 112.5) << "hit " << i;
        crits += expected;
    }
    // Both outcomes must occur among the 200 hits, or one branch would go unchecked.
    EXPECT_GT(crits, 0);
    EXPECT_LT(crits, 200);
    // The target-free variant draws the same way.
    for (int i = 0; i < 50; ++i) {
        // The probe goes on from draw 201, so this also shows that the 200 hits took one draw
        // each.
        const bool expected = probe.unit() <= 0.5;
        EXPECT_DOUBLE_EQ(SuperComputer::get_damage(who), expected ? 900 : 450) << "draw " << i;
    }
}

// At rate 0.5 and critical damage 2 a critical adds 0.5 * 2 = 1 whole hit with a chance of 0.5, so
// the mean is 112.5 * 1.5 = 168.75. The rate counts twice, as chance and as factor. A rate of -1
// must count as no chance: multiplied out blindly, it would give 112.5 * (1 + 2) = 337.5.
TEST_F(SuperComputerTest, AverageHitIsTheMeanOverTheCriticalRollAndDrawsNothing) {
    struct Case {
        double rate, critical_damage, expected;
    };
    // 112.5 plain; a critical multiplies by 1 + rate x damage and comes with the chance of the rate.
    for (const Case c : {Case{NEVER, 2, 112.5}, Case{0, 2, 112.5}, Case{0.5, 2, 112.5 * (1 + 0.5 * 1)},
                         Case{0.99, 1.5, 112.5 * (1 + 0.99 * 0.99 * 1.5)}}) {
        EXPECT_DOUBLE_EQ(SuperComputer::get_average_damage(example_attacker(c.rate, c.critical_damage), target(3)),
                         c.expected)
            << c.rate;
    }
    EXPECT_EQ(SuperComputer::get_average_damage(nullptr, target(3)), 0);
    // Over many hits the drawn damage comes to the average.
    const auto who = example_attacker(0.5, 2);
    double sum = 0;
    for (int i = 0; i < 4000; ++i) sum += damage_of(SuperComputer::get_damage_dic(who, target(1)));
    // The tolerance is 5% of the mean 168.75, about 8.4. Single hits are 112.5 or 225, so the mean
    // of 4000 strays by about 0.9, and the fixed seed makes the result the same in every run.
    EXPECT_NEAR(sum / 4000, SuperComputer::get_average_damage(who, target(1)), 0.05 * 168.75);
    // The averages take no draw: the hits keep to the draws of a fresh generator.
    engine::Random probe(SEED);
    // Brings the probe level with the 4000 hits above; the averages taken before must not have
    // moved the generator.
    for (int i = 0; i < 4000; ++i) probe.unit();
    for (int i = 0; i < 20; ++i) {
        // The result is dropped on purpose. A draw taken here would shift the next hit away from
        // the probe.
        SuperComputer::get_average_damage(who, target(1));
        EXPECT_EQ(crit_of(SuperComputer::get_damage_dic(who, target(1))), probe.unit() <= 0.5) << i;
    }
}

// Unlike the hit on a target, this one multiplies every element bracket and neither halves the
// attribute sum nor raises it to 1. The example attacker gives 30 * 5 * 1.5 * 2 = 450 here against
// 112.5 there.
TEST_F(SuperComputerTest, TargetFreeDamageMultipliesAllBracketsAndKeepsTheRawAttributeSum) {
    struct Case {
        const char* what;
        CharacterDataPtr who;
        double damage;
    };
    const std::vector<Case> cases = {
        {"worked example: root 30, element 3", example_attacker(NEVER), 450},
        {"no attributes: root 0, not raised to 1", record([](CharacterData& d) { d.set_damage(10); }), 0},
        {"four brackets", record([](CharacterData& d) {
             d.set_strength(1);
             d.set_damage(2);
             d.set_fire_damage(0.5);
             d.set_frost_damage(1);
             d.set_toxic_damage(1);
             d.set_light_damage(1);
         }),
         1 * 2 * 1.5 * 2 * 2 * 2},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(SuperComputer::get_damage(c.who), c.damage) << c.what;
}

TEST_F(SuperComputerTest, MissingAttackerHitsForNothing) {
    // The hit is still a map with both entries, so callers can read damage and crit without a
    // check for null.
    const auto hit = SuperComputer::get_damage_dic(nullptr, target(1));
    EXPECT_EQ(damage_of(hit), 0);
    EXPECT_FALSE(crit_of(hit));
    EXPECT_EQ(SuperComputer::get_damage(nullptr), 0);
    auto t = target(1, 100);
    EXPECT_EQ(damage_of(SuperComputer::handle_damage_dic(nullptr, t)), 0);
    EXPECT_EQ(SuperComputer::handle_damage(nullptr, t), 0);
    // Both handling calls came before this, so neither took hp from the target.
    EXPECT_EQ(t->hp(), 100);
}

// The defence term is subtracted from the hit, and it is read from the attacker's record. A
// defence of -1 gives the term -1, so 10 - (-1) = 11 and 20 - (-1) = 21.
TEST_F(SuperComputerTest, HandlingTakesTheHitMinusDefenceFromTheTargetsHp) {
    struct Case {
        const char* what;
        std::function<void(CharacterData&)> attacker;
        double target_hp;
        double dic_damage;    // handle_damage_dic: halved root raised to 1, bracket chain
        double plain_damage;  // handle_damage: raw attribute sum
        double hp_after_dic;
        int deaths;
    };
    // Strength 2 makes the halved root exactly 1 and the raw sum 2, so the plain damage is twice
    // the other before defence. The last row heals: 95 + 10 passes the maximum and stops at 100.
    // The returned damage isn't cut to the hp that was left, as the killing blow of 150 shows.
    const std::vector<Case> cases = {
        {"plain hit",
         [](CharacterData& d) {
             d.set_strength(2);
             d.set_damage(10);
         },
         100, 10, 20, 90, 0},
        {"negative defence term adds one",
         [](CharacterData& d) {
             d.set_strength(2);
             d.set_damage(10);
             d.set_defense(-1);  // floor(-1 / 4) = -1
         },
         100, 11, 21, 89, 0},
        {"killing blow stops at 0 and raises hp_is_zero",
         [](CharacterData& d) {
             d.set_strength(2);
             d.set_damage(150);
         },
         100, 150, 300, 0, 1},
        {"negative damage heals up to max_hp",
         [](CharacterData& d) {
             d.set_strength(2);
             d.set_damage(-10);
         },
         95, -10, -20, 100, 0},
    };
    for (const auto& c : cases) {
        auto who = record([&](CharacterData& d) {
            c.attacker(d);
            // Set after the case's own values, so that no row can turn into a critical.
            d.set_critical_rate(NEVER);
        });
        auto t = target(1, 100);
        t->set_hp(c.target_hp);
        int deaths = 0;
        // The listener and the counter belong to one round, as does the target, so deaths from one
        // case never reach the next.
        engine::Object listener;
        t->hp_is_zero.connect(listener, [&] { ++deaths; });

        const auto hit = SuperComputer::handle_damage_dic(who, t);
        EXPECT_DOUBLE_EQ(damage_of(hit), c.dic_damage) << c.what;
        EXPECT_FALSE(crit_of(hit)) << c.what;
        EXPECT_DOUBLE_EQ(t->hp(), c.hp_after_dic) << c.what;
        EXPECT_EQ(deaths, c.deaths) << c.what;

        t->set_hp(c.target_hp);
        // Cleared after the hp is put back, so the reset itself can't be counted. The second
        // killing blow must then raise the signal again.
        deaths = 0;
        EXPECT_DOUBLE_EQ(SuperComputer::handle_damage(who, t), c.plain_damage) << c.what;
        // Works out the hp for both ends: 100 - 300 stops at 0, and 95 + 20 stops at 100.
        EXPECT_DOUBLE_EQ(t->hp(), std::clamp(c.target_hp - c.plain_damage, 0.0, 100.0)) << c.what;
        EXPECT_EQ(deaths, c.deaths) << c.what;
    }
}

namespace {
// Builds an affix whose buff holds one compute value. The buff is there as soon as the item is
// made, so it is used without being set.
game::AffixItemPtr affix(double value) {
    auto a = std::make_shared<game::AffixItem>();
    auto v = std::make_shared<game::TesselComputeData>();
    v->value = value;
    v->target_property = "damage";
    a->buff->add_compute_value(v);
    return a;
}
}  // namespace

// The change is (new - old) / old * 100: 12 against 10 gives 20. The text has at most two decimals
// with trailing zeros dropped, a plus sign followed by a space, and a minus sign without one; 0
// counts as a gain.
TEST_F(SuperComputerTest, PercentageChangeBetweenTwoValuesAndAffixes) {
    struct Case {
        double new_value;
        double old_value;
        double percent;
        const char* text;
    };
    const std::vector<Case> cases = {
        {12, 10, 20, "+ 20%"},
        {8, 10, -20, "-20%"},
        {10, 10, 0, "+ 0%"},
        {1.125, 1, 12.5, "+ 12.5%"},
        {11, 3, 800.0 / 3, "+ 266.67%"},
        {1, 3, -200.0 / 3, "-66.67%"},
        {-5, -10, -50, "-50%"},  // the formula divides by the old value, sign and all
        // From 0 there is no ratio: a whole gain, a whole loss, or nothing.
        {5, 0, 100, "+ 100%"},
        {-5, 0, -100, "-100%"},
        {0, 0, 0, "+ 0%"},
    };
    for (const auto& c : cases) {
        // Compared with a tolerance because changes such as 800 / 3 have no exact double; the text
        // beside it must match to the letter.
        EXPECT_NEAR(SuperComputer::get_differ_in_2_values(c.new_value, c.old_value), c.percent, 1e-9)
            << c.new_value << " vs " << c.old_value;
        EXPECT_EQ(SuperComputer::get_differ_in_2_affixs_string(affix(c.new_value), affix(c.old_value)), c.text)
            << c.new_value << " vs " << c.old_value;
    }
    // Only the first compute value of each buff counts.
    auto two = affix(12);
    // Adding this value to the first would give 1012 against 10, far from the expected 20%.
    auto second = std::make_shared<game::TesselComputeData>();
    second->value = 1000;
    two->buff->add_compute_value(second);
    EXPECT_EQ(SuperComputer::get_differ_in_2_affixs_string(two, affix(10)), "+ 20%");
    // A missing affix, buff or compute value counts as 0.
    auto bare = std::make_shared<game::AffixItem>();
    // Differs from bare, which keeps its buff but has no compute value in it; both must end up as
    // 0.
    auto no_buff = std::make_shared<game::AffixItem>();
    no_buff->buff = nullptr;
    EXPECT_EQ(SuperComputer::get_differ_in_2_affixs_string(affix(5), nullptr), "+ 100%");
    EXPECT_EQ(SuperComputer::get_differ_in_2_affixs_string(affix(5), bare), "+ 100%");
    // Here the missing side is the new value, so the ordinary formula applies: (0 - 5) / 5 =
    // -100%. In the two lines before, the old value is 0 and the rule for a whole gain decides.
    EXPECT_EQ(SuperComputer::get_differ_in_2_affixs_string(no_buff, affix(5)), "-100%");
}
