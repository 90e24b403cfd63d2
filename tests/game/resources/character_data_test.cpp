/*
 * Pins down the rules of the character stats: clamping on assignment, the hp_is_zero signal,
 * default values, level gains, deep copies and equipment slots. Values enter by two routes, and
 * the difference matters throughout: typed setters and set() by name apply the rules, while
 * set_raw() stores a value as it is, as loading does. Level gains build on each other, since the
 * raised attributes feed max_magic, defense and evasion, so their order is part of the result.
 * Only the gains by level draw a random number, for speed, and those tests use a fixture that
 * supplies the generator.
 */
#include "game/resources/character_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/services.h"

using game::CharacterData;

namespace {

// One assignment on a fresh record: run setup if there is one, assign the field by name, then
// compare the value read back and the number of hp_is_zero signals.
struct RuleCase {
    const char* what;
    // Null when the rule needs no prior state.
    std::function<void(CharacterData&)> setup;
    const char* field;
    engine::Variant assigned;
    engine::Variant stored;
    // Counts the signals of the tested assignment alone, because the listener is connected after
    // setup.
    int hp_signals;
};

// Every assignment rule, written both through the typed setter (by name) and checked by reading back.
const std::vector<RuleCase>& rule_cases() {
    // The hp and magic rows set the maximum first: it starts at 0, and the cap would otherwise
    // press any value down to 0. The lower speed limit holds for heroes only, so 300 becomes 800
    // for a hero and stays 300 for an enemy, while both stop at 3000. Rows at a limit and just
    // beside it, such as 0.2 and 0.21 for atk_cd, catch a limit that is off by a little.
    static const std::vector<RuleCase> cases = {
        {"hp above max", [](CharacterData& d) { d.set_max_hp(40); }, "hp", 50.0, 40.0, 0},
        {"hp below zero", [](CharacterData& d) { d.set_max_hp(40); }, "hp", -3.0, 0.0, 1},
        {"hp exactly zero", [](CharacterData& d) { d.set_max_hp(40); }, "hp", 0.0, 0.0, 1},
        {"hp inside", [](CharacterData& d) { d.set_max_hp(40); }, "hp", 12.5, 12.5, 0},
        {"magic below zero", [](CharacterData& d) { d.set_max_magic(100); }, "magic", -5.0, 0.0, 0},
        {"magic above max", [](CharacterData& d) { d.set_max_magic(100); }, "magic", 999.0, 100.0, 0},
        {"strength cap", nullptr, "strength", 250, 200, 0},
        {"strength at cap", nullptr, "strength", 200, 200, 0},
        {"wisdom cap", nullptr, "wisdom", 201, 200, 0},
        {"agility cap", nullptr, "agility", 999, 200, 0},
        {"critical rate cap", nullptr, "critical_rate", 1.5, 0.99, 0},
        {"critical rate inside", nullptr, "critical_rate", 0.5, 0.5, 0},
        {"atk_cd floor", nullptr, "atk_cd", 0.1, 0.2, 0},
        {"atk_cd at floor", nullptr, "atk_cd", 0.2, 0.2, 0},
        {"atk_cd above", nullptr, "atk_cd", 0.21, 0.21, 0},
        {"hero speed floor", [](CharacterData& d) { d.set_is_player(true); }, "speed", 300.0, 800.0, 0},
        {"hero speed at floor", [](CharacterData& d) { d.set_is_player(true); }, "speed", 800.0, 800.0, 0},
        {"hero speed cap", [](CharacterData& d) { d.set_is_player(true); }, "speed", 5000.0, 3000.0, 0},
        {"hero speed inside", [](CharacterData& d) { d.set_is_player(true); }, "speed", 801.0, 801.0, 0},
        {"enemy speed low", nullptr, "speed", 300.0, 300.0, 0},
        {"enemy speed cap", nullptr, "speed", 5000.0, 3000.0, 0},
        {"luck has no rule", nullptr, "luck", 1e6, 1e6, 0},
    };
    return cases;
}

}  // namespace

TEST(CharacterData, AssignmentRulesByName) {
    for (const auto& c : rule_cases()) {
        CharacterData d;
        // Calling an empty std::function throws, so rows with a null setup have to be skipped
        // here.
        if (c.setup) c.setup(d);
        int signals = 0;
        engine::Object listener;
        d.hp_is_zero.connect(listener, [&] { ++signals; });
        ASSERT_TRUE(d.set(c.field, c.assigned)) << c.what;
        EXPECT_EQ(d.get(c.field), c.stored) << c.what;
        EXPECT_EQ(signals, c.hp_signals) << c.what;
    }
}

TEST(CharacterData, TypedSettersApplyTheSameRules) {
    CharacterData d;
    d.set_max_hp(40);
    d.set_hp(50);
    EXPECT_EQ(d.hp(), 40);
    d.set_strength(250);
    EXPECT_EQ(d.strength(), 200);
    d.set_critical_rate(1.5);
    EXPECT_EQ(d.critical_rate(), 0.99);
    d.set_atk_cd(0.1);
    EXPECT_EQ(d.atk_cd(), 0.2);
    // The flag must be set before the speed, because the hero's floor of 800 is applied at the
    // moment of assignment.
    d.set_is_player(true);
    d.set_speed(300);
    EXPECT_EQ(d.speed(), 800);
}

// The floor is applied when the interval is read, not when atk_speed is stored. Raw values can
// therefore be tiny, zero, negative or NaN, and attack_interval() still returns at least
// MIN_INTERVAL: 0.8 passes through, -0.4 gives the floor. The interval comes from atk_speed, not
// from atk_cd.
TEST(CharacterData, TheAttackIntervalNeverFallsBelowTheFloor) {
    const double floor = CharacterData::MIN_INTERVAL;
    const struct {
        double stored;  // as a save or a stack of buffs may leave it
        double interval;
    } cases[] = {
        {0.8, 0.8},      {floor, floor}, {0.099, floor}, {1e-9, floor},
        {1e-300, floor}, {0, floor},     {-0.4, floor},  {std::nan(""), floor},
    };
    for (const auto& c : cases) {
        CharacterData d;
        d.set_raw("atk_speed", c.stored);  // loads store values as they are
        EXPECT_EQ(d.attack_interval(), c.interval) << c.stored;
        // NaN is unequal to itself, so the equality check is waived for that row.
        EXPECT_TRUE(std::isnan(c.stored) || d.atk_speed() == c.stored) << "the stat itself is kept as stored";
    }
}

// The signal follows the assignment, not a change of value: -1, 0 and -20 all end at 0 and each
// raises it, which makes three. Listeners must therefore expect repeats for a character that is
// already at 0.
TEST(CharacterData, HpIsZeroIsRaisedOnEveryAssignmentEvenWhenAlreadyZero) {
    CharacterData d;
    d.set_max_hp(10);
    int signals = 0;
    engine::Object listener;
    d.hp_is_zero.connect(listener, [&] { ++signals; });
    d.set_hp(-1);
    d.set_hp(0);
    d.set("hp", -20);  // an integer through the by-name path
    EXPECT_EQ(signals, 3);
    EXPECT_EQ(d.hp(), 0);
    // Lowering max_hp does not touch the current value: caps apply at the moment of assignment.
    d.set_hp(10);
    d.set_max_hp(5);
    EXPECT_EQ(d.hp(), 10);
    EXPECT_EQ(signals, 3);
}

// Fixes the name, position, kind and default of every property. A new or moved field has to be
// entered here at the same place, or the size check or a name check fails. Kinds count too: vision
// is the integer 360, atk_range the real 125.0.
TEST(CharacterData, FieldsAndDefaultsInOrder) {
    const std::vector<std::pair<std::string, engine::Variant>> expected = {
        {"is_player", false},
        {"level", 1},
        {"now_xp", 0.0},
        {"next_level_xp", 20.0},
        {"hp", 0.0},
        {"max_hp", 0.0},
        {"magic", 0.0},
        {"max_magic", 0.0},
        {"strength", 0},
        {"wisdom", 0},
        {"agility", 0},
        {"luck", 0.0},
        {"speed", 0.0},
        {"damage", 0.0},
        {"defense", 0.0},
        {"fire_damage", 0.0},
        {"frost_damage", 0.0},
        {"light_damage", 0.0},
        {"toxic_damage", 0.0},
        {"fire_resistance", 0.0},
        {"frost_resistance", 0.0},
        {"light_resistance", 0.0},
        {"toxic_resistance", 0.0},
        {"physical_resistance", 0.0},
        {"critical_rate", 0.0},
        {"critical_damage", 0.0},
        {"vulnerability_rate", 0.0},
        {"vulnerability_damage", 0.0},
        {"evasion", 0.0},
        {"health_regeneration", 0.0},
        {"healing_effciency", 0.0},
        {"weapon_damage", 0.0},
        {"vision", 360},
        {"atk_speed", 0.5},
        {"atk_cd", 0.5},
        {"atk_range", 125.0},
        {"quipments", engine::Variant()},  // checked below: an empty map
        {"name", ""},
    };
    const auto props = CharacterData::static_class_info().properties();
    ASSERT_EQ(props.size(), expected.size());
    CharacterData d;
    for (std::size_t i = 0; i < props.size(); ++i) {
        EXPECT_EQ(props[i]->name, expected[i].first);
        // The default is a map object, not nil, so it would not equal the placeholder in the
        // table.
        if (expected[i].first == "quipments") continue;
        EXPECT_EQ(d.get(props[i]->name), expected[i].second) << props[i]->name;  // kind and value
    }
    ASSERT_NE(d.quipments(), nullptr);
    EXPECT_TRUE(d.quipments()->empty());
    EXPECT_TRUE(CharacterData::static_class_info().is_a("TesselData"));
}

// The curve is computed from the current level, so set_level has to come before update_next_xp.
// Even level 1 gives 17.12 and not the start value of 20.
TEST(CharacterData, NextLevelXpCurve) {
    const std::vector<std::pair<int, double>> cases = {{1, 17.12}, {2, 26.33}, {5, 196.36}, {10, 1996.66}};
    for (auto [level, xp] : cases) {
        CharacterData d;
        EXPECT_EQ(d.next_level_xp(), 20);
        d.set_level(level);
        d.update_next_xp();
        // The expected figures are rounded to two decimals, hence a tolerance of half a hundredth.
        EXPECT_NEAR(d.next_level_xp(), xp, 0.005) << "level " << level;
    }
}

// Checks one level-up on the record itself and then the map it returns, which pairs each label
// with the values before and after.
TEST(CharacterData, LevelUpChangesAndItsMap) {
    CharacterData d;
    d.set_max_hp(100);
    d.set_max_magic(50);
    d.set_wisdom(10);
    d.set_evasion(5);
    d.set_agility(10);
    d.set_strength(10);
    d.set_hp(70);
    d.set_magic(20);
    d.set_now_xp(12);
    d.set_next_level_xp(17.12);

    const engine::MapPtr changes = d.level_up();

    EXPECT_EQ(d.level(), 2);
    EXPECT_EQ(d.max_hp(), 106);
    EXPECT_EQ(d.wisdom(), 11);
    // 50 + 3 for the level + 11 for the wisdom already raised; with the old wisdom it would be 63.
    EXPECT_EQ(d.max_magic(), 64);
    EXPECT_EQ(d.strength(), 11);
    // Defense starts at 0 and gains the strength after its rise, 11 and not 10.
    EXPECT_EQ(d.defense(), 11);
    EXPECT_EQ(d.agility(), 11);
    // 5 + 1 for the level + 11 * 0.025 for the raised agility.
    EXPECT_DOUBLE_EQ(d.evasion(), 6.275);
    // Progress drops to 0 with nothing carried over. level_up() does not test it either: 12 is
    // below the 17.12 needed, and the level still rises.
    EXPECT_EQ(d.now_xp(), 0);
    // Untouched by a level-up.
    EXPECT_EQ(d.next_level_xp(), 17.12);
    EXPECT_EQ(d.hp(), 70);
    EXPECT_EQ(d.magic(), 20);

    // Each line from the value before the call to the value after it: 最大魔力 also rose by the new wisdom, 闪避 by
    // the new agility's share.
    const std::vector<std::pair<std::string, std::pair<double, double>>> expected = {
        {"等级", {1, 2}},   {"最大血量", {100, 106}}, {"最大魔力", {50, 64}}, {"闪避", {5, 6.275}},
        {"力量", {10, 11}}, {"智慧", {10, 11}},       {"敏捷", {10, 11}},
    };
    ASSERT_EQ(changes->size(), expected.size());
    std::size_t i = 0;
    // Walks the map in its own order, so the order of the lines is checked along with their
    // content.
    for (const auto& [key, value] : *changes) {
        EXPECT_EQ(engine::map_key_text(key), expected[i].first);
        const auto pair = value.as_list();
        ASSERT_NE(pair, nullptr);
        ASSERT_EQ(pair->items.size(), 2u);
        EXPECT_DOUBLE_EQ(pair->items[0].to_real(), expected[i].second.first) << expected[i].first;
        EXPECT_DOUBLE_EQ(pair->items[1].to_real(), expected[i].second.second) << expected[i].first;
        ++i;
    }
    // The loop converts both numbers to real and would not notice a change of kind; the level has
    // to stay an integer.
    EXPECT_EQ(changes->find(std::string("等级"))->as_list()->items[1].kind(), engine::VariantKind::INT);
}

// The pairs hold what was really stored, not old value plus gain. A capped attribute keeps its
// line and reads 200 to 200, where an unclamped sum would claim 201.
TEST(CharacterData, LevelUpAtTheAttributeCapShowsNoRise) {
    CharacterData d;
    d.set_strength(200);
    d.set_wisdom(200);
    d.set_agility(200);
    const auto changes = d.level_up();
    EXPECT_EQ(d.strength(), 200);
    for (const char* label : {"力量", "智慧", "敏捷"}) {
        const auto pair = changes->find(std::string(label))->as_list();
        EXPECT_EQ(pair->items[0], engine::Variant(200)) << label;
        EXPECT_EQ(pair->items[1], engine::Variant(200)) << label;
    }
}

// Several level-ups merge into one report that keeps the first value before and the latest value
// after. Three of them from level 4 give 4 to 7 for the level and 60 to 78 for max_hp, at 6 each.
// Taking the report empties it.
TEST(CharacterData, LevelUpsNotYetToldAreTakenOnceFromTheFirstBeforeToNow) {
    CharacterData d;
    d.set_level(4);
    d.set_strength(3);
    d.set_max_hp(60);
    EXPECT_TRUE(d.take_level_up_changes()->empty());
    d.level_up();
    d.level_up();
    d.level_up();
    // A copy carries the stats, not what is still to tell.
    EXPECT_TRUE(d.copy()->take_level_up_changes()->empty());
    const engine::MapPtr told = d.take_level_up_changes();
    // Seven lines, as for a single level-up: later ones update the existing lines and add none.
    ASSERT_EQ(told->size(), 7u);
    // Returns the two values as a copy, so the result does not depend on the temporary list
    // handle.
    const auto pair = [&told](const char* label) { return told->find(std::string(label))->as_list()->items; };
    EXPECT_EQ(pair("等级"), (std::vector<engine::Variant>{std::int64_t{4}, std::int64_t{7}}));
    EXPECT_EQ(pair("力量"), (std::vector<engine::Variant>{std::int64_t{3}, std::int64_t{6}}));
    EXPECT_EQ(pair("最大血量"), (std::vector<engine::Variant>{60.0, 78.0}));
    EXPECT_TRUE(d.take_level_up_changes()->empty());

    d.level_up();
    // The new report starts at 7, where the taken one ended, and not at 4 again.
    EXPECT_EQ(d.take_level_up_changes()->find(std::string("等级"))->as_list()->items[0], engine::Variant(7));
}

// Gains by level draw the speed from engine::Random through the service lookup, so one must exist
// before they are called. level_up() needs none, which is why its tests do without this fixture.
class CharacterLevelGains : public ::testing::Test {
protected:
    // A fixed seed makes every run draw the same numbers.
    CharacterLevelGains() { services.emplace<engine::Random>(7); }
    // Owns the generator for the length of the test. As a member it is ready before the
    // constructor body puts the generator into it.
    engine::Services services;
};

// Gains for level 7 on an otherwise fresh record: 6 max_hp per level gives 42, and each elemental
// value below gets 0.01 per level, 0.07. Attributes rise first, since max_magic, defense and
// evasion use their new values.
TEST_F(CharacterLevelGains, SetPropertyFromLevelSeven) {
    CharacterData d;
    d.set_level(7);
    d.set_property_from_level();
    EXPECT_EQ(d.strength(), 3);
    EXPECT_EQ(d.wisdom(), 3);
    EXPECT_EQ(d.agility(), 3);
    EXPECT_EQ(d.max_hp(), 42);
    EXPECT_EQ(d.max_magic(), 21 + 3);  // 3 per level, then the wisdom after the gain
    EXPECT_EQ(d.defense(), 3);
    EXPECT_DOUBLE_EQ(d.evasion(), 7 + 3 * 0.025);
    for (double v : {d.fire_damage(), d.frost_damage(), d.toxic_damage(), d.light_damage(), d.fire_resistance(),
                     d.frost_resistance(), d.toxic_resistance()})
        EXPECT_DOUBLE_EQ(v, 0.07);
    // Light and physical resistance get no gain from levels, unlike the seven values above.
    EXPECT_EQ(d.light_resistance(), 0);
    EXPECT_EQ(d.physical_resistance(), 0);
    // L * (1 + u) with u in [0, 2].
    EXPECT_GE(d.speed(), 7);
    // The bounds are 7 * 1 and 7 * 3. They hold because the record is not a hero, whose speed
    // would be lifted to 800.
    EXPECT_LE(d.speed(), 21);
    // The level is read for the gains and not raised by them.
    EXPECT_EQ(d.level(), 7);
}

// For rows that bring their own attributes: those stay as given, and the dependent gains use them
// unchanged.
TEST_F(CharacterLevelGains, KeepingAttributesAddsEveryOtherGainWithTheRowsAttributes) {
    CharacterData d;
    d.set_level(7);
    d.set_strength(2);
    d.set_wisdom(4);
    d.set_property_from_level(CharacterData::LevelGains::KEEP_ATTRIBUTES);
    EXPECT_EQ(d.strength(), 2);
    EXPECT_EQ(d.wisdom(), 4);
    EXPECT_EQ(d.agility(), 0);
    EXPECT_EQ(d.max_hp(), 42);
    EXPECT_EQ(d.max_magic(), 21 + 4);  // the row's wisdom, not a raised one
    // Defense gains the given strength of 2, and with agility 0 the evasion below is the bare 7 of
    // the level.
    EXPECT_EQ(d.defense(), 2);
    EXPECT_DOUBLE_EQ(d.evasion(), 7);
    EXPECT_DOUBLE_EQ(d.fire_damage(), 0.07);
}

// Repeated calls add to what is there: level 2 brings 2 * 6 max_hp each time, so 10 becomes 22 and
// then 34. Strength still passes its setter's rule and stops at 200.
TEST_F(CharacterLevelGains, ConstLevelGainsAddUpAndRespectCaps) {
    CharacterData d;
    d.set_level(50);  // ignored: the given level counts
    d.set_strength(199);
    d.set_max_hp(10);
    d.set_property_from_const_level(2);
    EXPECT_EQ(d.max_hp(), 22);
    EXPECT_EQ(d.strength(), 200);
    EXPECT_EQ(d.wisdom(), 1);
    d.set_property_from_const_level(2);
    EXPECT_EQ(d.max_hp(), 34);
    EXPECT_EQ(d.wisdom(), 2);
    EXPECT_EQ(d.defense(), 400);  // strength after each gain: 200 + 200
}

// The same seed must give the same speed, which shows that the gain draws from the shared service
// and not from a generator of its own.
TEST_F(CharacterLevelGains, SpeedGainUsesTheServiceRandom) {
    CharacterData a;
    CharacterData b;
    engine::service<engine::Random>().seed(11);
    a.set_property_from_const_level(4);
    engine::service<engine::Random>().seed(11);
    b.set_property_from_const_level(4);
    EXPECT_EQ(a.speed(), b.speed());
    engine::Random probe(11);
    // The probe repeats the sequence from seed 11, so this holds only while the speed gain is the
    // first draw of the call. Another draw placed before it would break the match.
    EXPECT_DOUBLE_EQ(a.speed(), 4 * (1 + probe.real_range(0, 2)));
}

TEST(CharacterData, ResetHpAndMagicFillsBoth) {
    CharacterData d;
    d.set_max_hp(80);
    d.set_max_magic(30);
    // Both maxima are set beforehand, because the fill takes its values from them.
    d.reset_hp_and_magic();
    EXPECT_EQ(d.hp(), 80);
    EXPECT_EQ(d.magic(), 30);
}

// A copy must reproduce the state exactly, even one the setters would refuse. Run through the
// rules, speed 100 would turn into 800 and hp 500 into 0.
TEST(CharacterData, DeepCopyCopiesEveryFieldWithoutRulesOrSignals) {
    auto d = std::make_shared<CharacterData>();
    d->set_is_player(true);
    d->set_raw("speed", 100.0);  // a state below the hero's floor, to show no rule runs
    d->set_raw("hp", 500.0);     // above max_hp 0
    d->set_name("阿飞");
    auto item = std::make_shared<CharacterData>();  // stands in for an item record
    d->set_quipment(game::Const::EQUIPMENT_TYPE::戒指, item);
    int signals = 0;
    engine::Object listener;
    d->hp_is_zero.connect(listener, [&] { ++signals; });

    auto c = d->copy();
    EXPECT_EQ(c->speed(), 100);
    EXPECT_EQ(c->hp(), 500);
    EXPECT_EQ(c->name(), "阿飞");
    EXPECT_TRUE(c->is_player());
    EXPECT_NE(c->quipments().get(), d->quipments().get());
    ASSERT_NE(c->quipment(game::Const::EQUIPMENT_TYPE::戒指), nullptr);
    // The copy goes down into the map: the equipped record is cloned too, not shared between the
    // two characters.
    EXPECT_NE(c->quipment(game::Const::EQUIPMENT_TYPE::戒指).get(), item.get());
    // The copy has listeners of its own.
    c->set_hp(-1);
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(c->hp_is_zero.connection_count(), 0u);
}

// The map key is the integer value of the equipment type, 8 for 武器, so renumbering the types would
// change where saved items are found.
TEST(CharacterData, QuipmentsAreKeyedByTheEquipmentNumber) {
    CharacterData d;
    auto item = std::make_shared<CharacterData>();
    d.set_quipment(game::Const::EQUIPMENT_TYPE::武器, item);
    EXPECT_EQ(d.quipments()->find(std::int64_t{8})->as_record().get(), item.get());
    d.set_quipment(game::Const::EQUIPMENT_TYPE::武器, nullptr);
    // Clearing a slot leaves its key in the map with a nil value. Through quipment() a slot that
    // was never filled also reads as null.
    EXPECT_TRUE(d.quipments()->find(std::int64_t{8})->is_nil());
    EXPECT_EQ(d.quipment(game::Const::EQUIPMENT_TYPE::头盔), nullptr);
}

// Guards against a field left out of the copy or swapped with another one.
TEST(CharacterData, DeepCopyCarriesEveryNumberFlagAndText) {
    CharacterData d;
    const auto props = CharacterData::static_class_info().properties();
    // A distinct value per field, stored raw so that no rule bends it.
    for (std::size_t i = 0; i < props.size(); ++i) {
        const auto* p = props[i];
        switch (p->kind) {
            case engine::VariantKind::BOOL:
                ASSERT_TRUE(d.set_raw(p->name, true));
                break;
            case engine::VariantKind::INT:
                // The index makes each number unique: field 1 gets 101 and field 2, a real, gets
                // 102.5.
                ASSERT_TRUE(d.set_raw(p->name, static_cast<int>(100 + i)));
                break;
            case engine::VariantKind::REAL:
                ASSERT_TRUE(d.set_raw(p->name, 100.5 + static_cast<double>(i)));
                break;
            case engine::VariantKind::TEXT:
                ASSERT_TRUE(d.set_raw(p->name, std::string("名字")));
                break;
            default:
                break;  // quipments: covered above
        }
    }
    const auto c = d.copy();
    for (const auto* p : props) {
        if (p->name == "quipments") continue;
        EXPECT_EQ(c->get(p->name), d.get(p->name)) << p->name;
        // Without this check, a field that had kept its default on both sides would pass as
        // copied.
        EXPECT_NE(c->get(p->name), CharacterData().get(p->name)) << p->name << " kept its default";
    }
}

// A wrong name is reported by the return value, false or nil, and does not reach the similarly
// named max_hp.
TEST(CharacterData, UnknownNamesAreRefused) {
    CharacterData d;
    EXPECT_FALSE(d.set("hp_max", 10.0));
    EXPECT_TRUE(d.get("hp_max").is_nil());
    EXPECT_EQ(d.max_hp(), 0);
}
