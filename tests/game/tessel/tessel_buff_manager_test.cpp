/*
 * Checks how a buff manager turns a base record plus a list of buffs into an output record.
 * Adding, removing or expiring a buff recomputes the output from the untouched base, carries live
 * hp and magic over, and announces the result once through compute_ok. The first group covers the
 * arithmetic, the second the identity of records, signals, hooks and saving, and the third the
 * prepare, active and cooldown periods. Timing needs the manager inside a scene tree, where 60
 * physics steps make one second.
 */
#include "game/tessel/tessel_buff_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/record_types.h"
#include "engine/save/variant_json.h"
#include "engine/scene/scene_tree.h"
#include "game/tessel/tessel_types.h"
#include "tessel_test_util.h"

using game::CharacterData;
using game::TesselBaseBuff;
using game::TesselBuffManager;
using tessel_test::buff;
using tessel_test::Mod;
using tessel_test::Type;

namespace {

// A manager over a base record with a few non-trivial values.
std::unique_ptr<TesselBuffManager> make_manager() {
    // Base and output start equal but must be separate records: buffed values go into the output,
    // and the base has to stay at damage 100 for the next computation. Expected numbers in the
    // tests refer to the values set here.
    auto m = std::make_unique<TesselBuffManager>();
    auto base = std::make_shared<CharacterData>();
    base->set_max_hp(100);
    base->set_max_magic(50);
    base->set_damage(100);
    base->set_strength(10);
    base->set_critical_rate(0.5);
    base->set_defense(20);
    base->set_hp(100);
    base->set_magic(50);
    m->set_compute_data(base);
    m->set_output_data(base->copy());
    return m;
}

class Quiet : public ::testing::Test {
protected:
    // The log switch is global, so the destructor turns it back on for tests outside these
    // fixtures.
    Quiet() { engine::set_log_quiet(true); }
    ~Quiet() override { engine::set_log_quiet(false); }
};

}  // namespace

// Adds nothing to Quiet; the separate class only gives these tests their own group name.
class BuffArithmetic : public Quiet {};

// The cases together fix one formula: (base + sum of INCREASE) * (1 + sum of MORE * 10 / 100) *
// one factor (1 + value * 10 / 100) for each COMPLEX_MORE + sum of COMPLEX_INCREASE. Caps, floors
// and rounding to integers apply to the result. Sums run over all buffs, so it makes no difference
// whether two values sit in one buff or in two.
TEST_F(BuffArithmetic, EachComputeTypeAndTheirCombination) {
    struct Case {
        const char* what;
        std::vector<std::vector<Mod>> buffs;  // one inner list per buff
        const char* property;
        // The literal's type matters, since the kind is compared too: 105.0 expects a real stat,
        // 10 an integer one. Integers are cut toward zero, so 10 - 15.7 = -5.7 becomes -5 and 10 -
        // 10.5 = -0.5 becomes 0.
        engine::Variant expected;
    };
    // "All four" worked through: 100 + 20 = 120, the two MORE values add up to 1 and give * 1.1 =
    // 132, COMPLEX_MORE 2 gives * 1.2 = 158.4, and + 7 makes 165.4. For the floor case, MORE -10
    // brings the factor down to 0, and atk_cd stops at 0.2 instead. For the first cap, 0.5 + 0.8 =
    // 1.3 is held at 0.99.
    const std::vector<Case> cases = {
        {"increase adds", {{{"damage", Type::INCREASE, 5}}}, "damage", 105.0},
        {"more is value x 10 percent", {{{"damage", Type::MORE, 0.3}}}, "damage", 103.0},
        {"more values add up", {{{"damage", Type::MORE, 0.3}}, {{"damage", Type::MORE, 0.2}}}, "damage", 105.0},
        {"complex more multiplies on its own",
         {{{"damage", Type::COMPLEX_MORE, 1}}, {{"damage", Type::COMPLEX_MORE, 1}}},
         "damage",
         121.0},
        {"increase goes before the percentage",
         {{{"damage", Type::INCREASE, 5}, {"damage", Type::MORE, 1}}},
         "damage",
         115.5},
        {"complex increase goes after it",
         {{{"damage", Type::COMPLEX_INCREASE, 5}, {"damage", Type::MORE, 1}}},
         "damage",
         115.0},
        {"all four",
         {{{"damage", Type::INCREASE, 20}, {"damage", Type::MORE, 0.5}},
          {{"damage", Type::MORE, 0.5}, {"damage", Type::COMPLEX_MORE, 2}},
          {{"damage", Type::COMPLEX_INCREASE, 7}}},
         "damage",
         120 * 1.1 * 1.2 + 7},
        {"negative more lowers", {{{"damage", Type::MORE, -2}}}, "damage", 80.0},
        {"integer stat rounds toward zero", {{{"strength", Type::MORE, 0.5}}}, "strength", 10},
        {"integer stat exact percentage", {{{"strength", Type::MORE, 3}}}, "strength", 13},
        {"integer stat below zero", {{{"strength", Type::INCREASE, -10.5}}}, "strength", 0},
        {"integer stat negative", {{{"strength", Type::INCREASE, -15.7}}}, "strength", -5},
        {"cap on the result", {{{"critical_rate", Type::INCREASE, 0.8}}}, "critical_rate", 0.99},
        {"attribute cap on the result", {{{"strength", Type::INCREASE, 500}}}, "strength", 200},
        {"floor on the result", {{{"atk_cd", Type::MORE, -10}}}, "atk_cd", 0.2},
        {"other properties untouched", {{{"damage", Type::INCREASE, 5}}}, "defense", 20.0},
        {"unknown property ignored", {{{"nope", Type::INCREASE, 5}, {"damage", Type::INCREASE, 1}}}, "damage", 101.0},
        {"text property ignored", {{{"name", Type::INCREASE, 5}}}, "name", ""},
        {"live hp is not a buff target", {{{"hp", Type::INCREASE, -50}}}, "hp", 100.0},
    };
    for (const auto& c : cases) {
        // Buffs stay in a manager, so each case needs a fresh one.
        auto m = make_manager();
        std::vector<game::TesselBaseBuffPtr> list;
        for (const auto& mods : c.buffs) {
            auto b = std::make_shared<TesselBaseBuff>();
            for (const auto& mod : mods) b->add_compute_value(tessel_test::compute_value(mod));
            list.push_back(b);
        }
        m->add_buff_list(list);
        const engine::Variant got = m->output_data()->get(c.property);
        // Compared first, so that an integer stat that comes out as a real fails even when the
        // number is right.
        EXPECT_EQ(got.kind(), c.expected.kind()) << c.what;
        if (c.expected.kind() == engine::VariantKind::REAL) {
            // Real results are products of decimal fractions and need a small tolerance; the other
            // kinds must match exactly.
            EXPECT_NEAR(got.to_real(), c.expected.to_real(), 1e-9) << c.what;
        } else {
            EXPECT_EQ(got, c.expected) << c.what;
        }
        // The base record never carries a buff.
        EXPECT_EQ(m->compute_data()->damage(), 100) << c.what;
    }
}

// MORE -5 halves 900 to 450, which is below the floor of 800 for a record marked as player. The
// flag is set on the base and must reach the output, because the floor depends on it.
TEST_F(BuffArithmetic, HeroSpeedFloorAppliesToTheOutput) {
    auto m = make_manager();
    m->compute_data()->set_is_player(true);
    m->compute_data()->set_speed(900);
    m->add_buff(buff({{"speed", Type::MORE, -5}}));
    EXPECT_EQ(m->output_data()->speed(), 800);
    EXPECT_TRUE(m->output_data()->is_player());
}

TEST_F(BuffArithmetic, RemovingUndoesExactly) {
    auto m = make_manager();
    // The fractions do not divide out evenly. Undoing them by inverse arithmetic would leave
    // rounding errors, which the exact comparisons below would catch.
    auto a = buff({{"damage", Type::MORE, 0.7}, {"strength", Type::MORE, 0.33}});
    auto b = buff({{"damage", Type::COMPLEX_MORE, 1.3}, {"max_hp", Type::INCREASE, 17}});
    auto c = buff({{"damage", Type::COMPLEX_INCREASE, 3.3}, {"strength", Type::INCREASE, 1}});
    m->add_buff_list({a, b, c});
    m->remove_buff(b);

    // The reference manager never held b. Equal outputs show that removal recomputes from the base
    // and does not take b's share back out.
    auto reference = make_manager();
    reference->add_buff_list({a, c});
    for (const auto* p : CharacterData::static_class_info().properties())
        EXPECT_EQ(m->output_data()->get(p->name), reference->output_data()->get(p->name)) << p->name;

    // With no buff left, every property must be back at its base value, again without tolerance.
    m->remove_buff_list({a, c});
    EXPECT_EQ(m->buff_count(), 0u);
    EXPECT_TRUE(m->buff_list()->items.empty());
    for (const auto* p : CharacterData::static_class_info().properties()) {
        if (p->name == "quipments") continue;  // shared map, compared by content below
        EXPECT_EQ(m->output_data()->get(p->name), m->compute_data()->get(p->name)) << p->name;
    }
    EXPECT_EQ(m->output_data()->quipments(), m->compute_data()->quipments());
}

TEST_F(BuffArithmetic, LoadedBuffsAreRemovedByContent) {
    auto m = make_manager();
    // worn and other carry the same value and differ only in the second argument, so a match on
    // the values alone could take off the wrong one.
    auto worn = buff({{"damage", Type::INCREASE, 5}});
    auto other = buff({{"damage", Type::INCREASE, 5}}, "另一个");
    m->add_buff_list({worn->copy(), other});  // as after a load: equal content, another object
    ASSERT_EQ(m->output_data()->damage(), 110);
    // The worn object itself was never added, only its copy. The manager finds the copy by content
    // and removes that one entry: 110 - 5 = 105, with other still in place.
    m->remove_buff(worn);
    EXPECT_EQ(m->output_data()->damage(), 105);
    ASSERT_EQ(m->buff_count(), 1u);
    EXPECT_TRUE(m->has_buff(other));
}

// Adding goes by object identity, removing can also go by content. The same pointer twice counts
// once, 105, while an equal copy is a buff of its own and makes 110.
TEST_F(BuffArithmetic, TheSameBuffObjectCountsOnce) {
    auto m = make_manager();
    auto b = buff({{"damage", Type::INCREASE, 5}});
    m->add_buff(b);
    m->add_buff(b);
    EXPECT_EQ(m->output_data()->damage(), 105);
    EXPECT_EQ(m->buff_list()->items.size(), 1u);
    // Two equal buffs from two items both count.
    m->add_buff(b->copy());
    EXPECT_EQ(m->output_data()->damage(), 110);
}

class BuffRecords : public Quiet {};

TEST_F(BuffRecords, LiveHpAndMagicSurviveRecomputation) {
    auto m = make_manager();
    // Holding the shared pointer allows the later checks to tell whether the manager wrote into
    // this record or replaced it.
    auto out = m->output_data();
    out->set_hp(60);  // a hit
    out->set_magic(10);
    auto bigger = buff({{"max_hp", Type::INCREASE, 50}, {"max_magic", Type::INCREASE, 50}});
    m->add_buff(bigger);
    EXPECT_EQ(m->output_data().get(), out.get());
    EXPECT_EQ(out->max_hp(), 150);
    // A higher maximum does not heal: max_hp goes from 100 to 150 and hp stays at 60.
    EXPECT_EQ(out->hp(), 60);
    EXPECT_EQ(out->magic(), 10);

    m->compute();  // a new record carries them too
    EXPECT_NE(m->output_data().get(), out.get());
    EXPECT_EQ(m->output_data()->hp(), 60);
    EXPECT_EQ(m->output_data()->magic(), 10);

    // A lower maximum clamps them.
    m->remove_buff(bigger);
    // The maxima fall to 100 - 80 = 20 and 50 - 45 = 5, so hp 60 and magic 10 are cut down to
    // them.
    m->add_buff(buff({{"max_hp", Type::INCREASE, -80}, {"max_magic", Type::INCREASE, -45}}));
    EXPECT_EQ(m->output_data()->hp(), 20);
    EXPECT_EQ(m->output_data()->magic(), 5);
}

// Recomputing carries hp 0 over into the output. That is a copy of an old state and no second
// death, so the signal must stay silent.
TEST_F(BuffRecords, CarryingHpZeroOverDoesNotRaiseHpIsZero) {
    auto m = make_manager();
    int deaths = 0;
    engine::Object listener;
    m->output_data()->hp_is_zero.connect(listener, [&] { ++deaths; });
    // A real drop to 0, which does raise the signal; it is the only one that may be counted.
    m->output_data()->set_hp(0);
    ASSERT_EQ(deaths, 1);
    m->compute_only_values();
    m->add_buff(buff({{"damage", Type::INCREASE, 1}}));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(m->output_data()->hp(), 0);
}

TEST_F(BuffRecords, EveryChangeEmitsComputeOkOnceWithTheNewValuesInPlace) {
    auto m = make_manager();
    std::vector<double> seen;
    engine::Object listener;
    // Reads the damage through the manager each time, since compute() replaces the output record
    // and a stored pointer would show old values.
    m->compute_ok.connect(listener, [&] { seen.push_back(m->output_data()->damage()); });
    auto a = buff({{"damage", Type::INCREASE, 5}});
    auto b = buff({{"damage", Type::INCREASE, 7}});
    const double before = m->output_data()->damage();
    // Two buffs in one call give one signal, 100 + 5 + 7 = 112, with no intermediate 105.
    m->add_buff_list({a, b});
    const double after = m->output_data()->damage();
    EXPECT_EQ(before, 100);
    EXPECT_EQ(after, 112);
    m->remove_buff_list({a});
    // A write to the base alone signals nothing. The next compute() brings it in as 200 + 7 = 207,
    // and compute_only_values() signals 207 again although nothing has changed.
    m->compute_data()->set_damage(200);
    m->compute();
    m->compute_only_values();
    EXPECT_EQ(seen, (std::vector<double>{112, 107, 207, 207}));
}

TEST_F(BuffRecords, ComputeOnlyValuesKeepsTheRecordAndComputeMakesANewOne) {
    auto m = make_manager();
    // This pointer keeps the old record alive. Otherwise a new record could be given the same
    // address and the comparison below would prove nothing.
    auto out = m->output_data();
    m->compute_only_values();
    EXPECT_EQ(m->output_data().get(), out.get());
    m->compute();
    EXPECT_NE(m->output_data().get(), out.get());
    // An output that is the base record itself is never written into.
    m->set_output_data(m->compute_data());
    m->add_buff(buff({{"damage", Type::INCREASE, 5}}));
    // Written in place, the bonus would raise the base itself to 105, and every later computation
    // would add to it again. The manager makes a separate record instead.
    EXPECT_NE(m->output_data().get(), m->compute_data().get());
    EXPECT_EQ(m->compute_data()->damage(), 100);
    EXPECT_EQ(m->output_data()->damage(), 105);
}

// A refused null leaves the earlier record in place, so readers of either record need not expect
// null after such a call.
TEST_F(BuffRecords, NullRecordsAreRefused) {
    auto m = make_manager();
    auto base = m->compute_data();
    m->set_compute_data(nullptr);
    m->set_output_data(nullptr);
    EXPECT_EQ(m->compute_data(), base);
    EXPECT_NE(m->output_data(), nullptr);
    // The same field can be set by its property name, the way generic code reaches it, and set()
    // reports success.
    EXPECT_TRUE(m->set("compute_data", engine::Variant(std::make_shared<CharacterData>())));
    EXPECT_NE(m->compute_data(), base);
}

namespace {
// Counts its hooks; the manager calls them when the buff starts and stops counting.
class HookBuff : public engine::RecordOf<HookBuff, TesselBaseBuff> {
public:
    int taken = 0;
    int untaken = 0;
    // Names the base buff's info as parent, so that this type still counts as a buff and inherits
    // its properties.
    static const engine::ClassInfo& static_class_info() {
        static const engine::ClassInfo info("HookBuff", &TesselBaseBuff::static_class_info());
        return info;
    }
    void take_effect(TesselBuffManager&) override { ++taken; }
    void un_take_effect(TesselBuffManager&) override { ++untaken; }
};
}  // namespace

// This manager is in no tree: an infinite buff without a prepare time gets its hooks directly from
// add and remove, with no step in between.
TEST_F(BuffRecords, HooksFollowAddAndRemove) {
    auto m = make_manager();
    auto b = buff<HookBuff>({{"damage", Type::INCREASE, 5}});
    m->add_buff(b);
    EXPECT_EQ(b->taken, 1);
    m->remove_buff(b);
    EXPECT_EQ(b->untaken, 1);
}

TEST_F(BuffRecords, BuffListSurvivesASaveRoundTrip) {
    engine::RecordTypes types;
    // The saved text names its record types. They have to be registered before writing and
    // reading, or the names could not be turned back into objects.
    game::register_tessel_types(types);
    auto m = make_manager();
    auto a = buff({{"damage", Type::MORE, 0.3}, {"strength", Type::INCREASE, 2}});
    // Set to make sure that this field is saved as well; it is read back from the first loaded
    // buff below.
    a->compute_values->items[0].as<game::TesselComputeData>()->formual = "x*10";
    a->desc = "伤害提高";
    auto b = buff({{"max_hp", Type::COMPLEX_INCREASE, 12}});
    // Gives the second buff a duration and a repeat count, so that fields other than the values go
    // through the round trip too. No tree runs here, so it does not expire during the test.
    b->infinite = false;
    b->active_time = 30;
    b->repeat = true;
    b->repeat_count = 3;
    m->add_buff_list({a, b});

    std::string error;
    const auto json = engine::to_json(m->buff_list(), types, &error);
    ASSERT_TRUE(error.empty()) << error;
    const engine::Variant loaded = engine::from_json(json, types, &error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_NE(loaded.as_list(), nullptr);
    // The list keeps its element type, not just its elements.
    EXPECT_EQ(loaded.as_list()->element_type, "TesselBaseBuff");

    // Starts from the same base values, so equal outputs can only come from equal buffs: damage
    // 103, strength 12 and max_hp 112 on both sides.
    auto restored = make_manager();
    restored->add_buff_list(loaded.as_list());
    ASSERT_EQ(restored->buff_count(), 2u);
    for (const auto* p : CharacterData::static_class_info().properties()) {
        if (p->name == "quipments") continue;
        EXPECT_EQ(restored->output_data()->get(p->name), m->output_data()->get(p->name)) << p->name;
    }
    auto first = restored->buff_list()->items[0].as<TesselBaseBuff>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->same_content(*a));
    EXPECT_EQ(first->first_compute_value()->formual, "x*10");
    auto second = restored->buff_list()->items[1].as<TesselBaseBuff>();
    EXPECT_TRUE(second->same_content(*b));
    // The items' own buffs take the loaded ones off again.
    restored->remove_buff_list({a, b});
    // a and b are not the loaded objects, so both are found by content, including the finite,
    // repeating one.
    EXPECT_EQ(restored->buff_count(), 0u);
    EXPECT_EQ(restored->output_data()->damage(), 100);
}

// Runs the manager as a node in a tree, since buff time passes only through physics steps there.
// computes counts the recomputations announced by compute_ok.
class BuffTiming : public Quiet {
protected:
    BuffTiming() {
        auto m = make_manager();
        // The pointer is taken before ownership moves to the tree, which then keeps the manager
        // alive for the whole test.
        manager = m.get();
        tree.get_root()->add_child(std::move(m));
        engine::Object listener_owner;
        manager->compute_ok.connect(listener, [this] { ++computes; });
    }
    // A timed buff of +10 damage.
    game::TesselBaseBuffPtr timed(std::int64_t prepare, std::int64_t active, std::int64_t cooldown = 0,
                                  bool repeat = false, std::int64_t repeat_count = 0) {
        auto b = buff({{"damage", Type::INCREASE, 10}});
        // Must be cleared for the times to matter: an infinite buff ignores its active time.
        b->infinite = false;
        b->prepare_time = prepare;
        b->active_time = active;
        b->cooldown_time = cooldown;
        b->repeat = repeat;
        b->repeat_count = repeat_count;
        return b;
    }
    double damage() const { return manager->output_data()->damage(); }

    engine::SceneTree tree;
    TesselBuffManager* manager = nullptr;
    engine::Object listener;
    int computes = 0;
};

// Expiry does the same work as a removal by hand: the buff leaves the list, the output is
// recomputed once and damage returns to 100.
TEST_F(BuffTiming, FiniteBuffEndsByItselfAtItsDeadline) {
    auto b = timed(0, 2);
    manager->add_buff(b);
    EXPECT_EQ(damage(), 110);
    tree.step_physics(119);  // just before 2 s
    EXPECT_EQ(damage(), 110);
    EXPECT_TRUE(manager->has_buff(b));
    const int before = computes;
    tree.step_physics(1);  // just after
    EXPECT_EQ(damage(), 100);
    EXPECT_FALSE(manager->has_buff(b));
    EXPECT_TRUE(manager->buff_list()->items.empty());
    EXPECT_EQ(computes, before + 1);
    // No timed buff is left, so the manager stops asking for frame passes.
    EXPECT_FALSE(manager->is_processing());
}

// Active from 1 s to 2 s. While preparing, the buff is held but adds nothing, so has_buff() is
// true and is_buff_active() false.
TEST_F(BuffTiming, PrepareDelaysTheEffect) {
    auto b = timed(1, 1);
    manager->add_buff(b);
    EXPECT_EQ(damage(), 100);
    EXPECT_TRUE(manager->has_buff(b));
    tree.step_physics(59);
    EXPECT_EQ(damage(), 100);
    EXPECT_FALSE(manager->is_buff_active(b));
    tree.step_physics(1);
    EXPECT_EQ(damage(), 110);
    tree.step_physics(59);
    EXPECT_EQ(damage(), 110);
    tree.step_physics(1);
    EXPECT_EQ(damage(), 100);
    EXPECT_FALSE(manager->has_buff(b));
}

TEST_F(BuffTiming, RepeatingBuffCyclesRepeatCountTimes) {
    // The count is the number of active periods, and no cooldown follows the last one: the buff is
    // gone at 3 s, not at 4 s.
    auto b = timed(0, 1, 1, true, 2);  // active [0,1), cooldown [1,2), active [2,3), gone
    manager->add_buff(b);
    struct Step {
        int frames;
        double damage;
        bool present;
    };
    // The steps land at frames 59, 60, 119, 120, 179 and 180, one pair around each boundary. In
    // the cooldown damage is 100 with the buff still present; only the last step removes it.
    const std::vector<Step> steps = {
        {59, 110, true}, {1, 100, true}, {59, 100, true}, {1, 110, true}, {59, 110, true}, {1, 100, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        tree.step_physics(steps[i].frames);
        EXPECT_EQ(damage(), steps[i].damage) << "step " << i;
        EXPECT_EQ(manager->has_buff(b), steps[i].present) << "step " << i;
    }
}

// A count of 0 means no limit. One cycle is 1 s active and 1 s cooldown, so 20 s end exactly at
// the start of the eleventh active period, and 1 s later the buff is cooling again.
TEST_F(BuffTiming, RepeatWithCountZeroGoesOnForever) {
    auto b = timed(0, 1, 1, true, 0);
    manager->add_buff(b);
    tree.step_physics(60 * 20);  // ten cycles: at 20 s a new active period begins
    EXPECT_TRUE(manager->has_buff(b));
    EXPECT_EQ(damage(), 110);
    tree.step_physics(60);
    EXPECT_EQ(damage(), 100);
}

TEST_F(BuffTiming, InfiniteBuffsStayAndNeedNoFramePass) {
    auto b = buff({{"damage", Type::INCREASE, 10}});
    b->active_time = 1;  // ignored for an infinite buff
    manager->add_buff(b);
    // Nothing has to be timed, so the manager does no work per frame.
    EXPECT_FALSE(manager->is_processing());
    tree.step_physics(600);
    EXPECT_EQ(damage(), 110);
    // Infinite after a prepare time: timed until it starts, then not.
    auto late = buff({{"damage", Type::INCREASE, 1}});
    late->prepare_time = 1;
    manager->add_buff(late);
    // The prepare time has a deadline even though the buff itself has none, so frame passes are
    // needed until it starts.
    EXPECT_TRUE(manager->is_processing());
    tree.step_physics(60);
    // Both count now, 100 + 10 + 1 = 111, and with no deadline left the processing ends.
    EXPECT_EQ(damage(), 111);
    EXPECT_FALSE(manager->is_processing());
}

// For a timed buff the hooks mark the start and the end of the active period, not the moments of
// adding and leaving: nothing at 0 s, the first at 1 s, the second at 2 s.
TEST_F(BuffTiming, HooksFollowTheActivePeriods) {
    auto b = buff<HookBuff>({{"damage", Type::INCREASE, 10}});
    b->infinite = false;
    b->prepare_time = 1;
    b->active_time = 1;
    manager->add_buff(b);
    EXPECT_EQ(b->taken, 0);
    tree.step_physics(60);
    EXPECT_EQ(b->taken, 1);
    EXPECT_EQ(b->untaken, 0);
    tree.step_physics(60);
    EXPECT_EQ(b->untaken, 1);
}

// The detached manager gets none of the tree's steps, so its 1 s buff still counts after the tree
// has moved on by 2 s.
TEST_F(BuffTiming, OutsideATreeTimeStandsStill) {
    auto detached = make_manager();
    detached->add_buff(timed(0, 1));
    tree.step_physics(120);
    EXPECT_EQ(detached->output_data()->damage(), 110);
}
