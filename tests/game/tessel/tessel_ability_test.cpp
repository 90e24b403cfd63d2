/*
 * Drives skills through activation, cost, cooldown, running scene and end, inside a real scene
 * tree with prefabs written to a temporary directory. An activation checks the caster's hp or
 * magic, loads the prefab, places the effect under the caster or the current scene, and starts a
 * cooldown that runs separately from the effect's own running time. The fixture supplies the
 * loader, the hero node and the caster's record, and time moves only when a test steps the tree,
 * 60 steps to a second. Later tests cover sub-abilities fired along with a main skill, and the
 * container that decides which skills may be activated.
 */
#include "game/tessel/tessel_ability.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/node2d.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/global/builder.h"
#include "game/resources/character_data.h"
#include "game/tessel/ability_scene.h"
#include "game/tessel/tessel_ability_container.h"
#include "support/temp_dir.h"

using game::AbilityScene;
using game::CharacterData;
using game::TesselAbility;
using game::TesselAbilityContainer;
using game::TesselAbilityPtr;
using COST_TYPE = game::TesselAbility::COST_TYPE;

namespace {

// A skill effect that counts its timeouts.
class ProbeScene : public AbilityScene {
public:
    // Static because the scene loader creates the probes and a probe may be gone by the time a
    // test looks. The count is shared by all instances, so the fixture sets it back to 0 for each
    // test.
    static inline int timeouts = 0;
    void timeout() override {
        ++timeouts;
        // Passing the call on keeps the normal end of the scene; the probe only adds the count.
        AbilityScene::timeout();
    }
};

// A scene path is written without its extension: the fixture stores this prefab as Probe.json.
constexpr const char* PROBE = "Scene/Perfabs/Abilitys/Probe";

// The hero is the node that a skill's scene attaches to, while caster is the separate record that
// pays the cost. The two are not linked, so every activation is handed both.
class AbilityTest : public ::testing::Test {
protected:
    AbilityTest() {
        engine::set_log_quiet(true);
        ProbeScene::timeouts = 0;
        // The name must equal the "script" entry in Probe.json, since that is how the loader finds
        // the class to create.
        classes.add<ProbeScene>("ProbeScene");
        std::filesystem::create_directories(dir / "Scene/Perfabs/Abilitys");
        test_support::write_bytes(dir / "Scene/Perfabs/Abilitys/Probe.json",
                                  R"({"class": "Node2D", "script": "ProbeScene"})");
        // Without a script this prefab loads as a bare Node2D, which exists but is no
        // AbilityScene. One of the refusal cases needs exactly that.
        test_support::write_bytes(dir / "Scene/Perfabs/Abilitys/Plain.json", R"({"class": "Node2D"})");
        auto& loader = services.emplace<engine::SceneLoader>(dir.path(), classes);
        // The Builder is constructed from the loader, so the loader has to be emplaced first.
        services.emplace<game::Builder>(loader);

        auto world = std::make_unique<engine::Node2D>("World");
        // World and hero both have an offset, which puts the hero at (110, 20) globally but (10,
        // 20) locally. A scene placed by the local position would therefore end up in a visibly
        // different spot.
        world->set_position({100, 0});
        auto h = std::make_unique<engine::Node2D>("Hero");
        h->set_position({10, 20});
        hero = world->add_child(std::move(h));
        // From here on the tree owns both nodes; hero is a plain pointer that stays valid only as
        // long as the tree keeps the world.
        tree.set_current_scene(std::move(world));

        // The expected numbers in the tests count from hp 50 and magic 20, both below their
        // maximum.
        caster.set_max_hp(100);
        caster.set_max_magic(50);
        caster.set_hp(50);
        caster.set_magic(20);
    }
    ~AbilityTest() override { engine::set_log_quiet(false); }

    // Builds a skill around the probe prefab. By default the scene runs for 2 s and the cooldown
    // lasts 3 s, so the effect is over before the skill is ready again. The record must live in a
    // shared_ptr, because active() refuses one that does not.
    static TesselAbilityPtr ability(COST_TYPE type, double cost, double cooldown = 3, double running_time = 2) {
        auto a = std::make_shared<TesselAbility>();
        a->name = "测试技能";
        a->cost_type = type;
        a->cost_value = cost;
        a->cooldown = cooldown;
        a->running_time = running_time;
        a->scene = PROBE;
        return a;
    }
    // Counts direct children only. A node queued for deletion can still be listed until the tree
    // frees it, so it is left out here.
    std::size_t scenes_under(engine::Node& parent) const {
        std::size_t n = 0;
        for (engine::Node* child : parent.get_children())
            if (dynamic_cast<AbilityScene*>(child) && !child->is_queued_for_deletion()) ++n;
        return n;
    }

    // Members are destroyed in reverse order: the tree with its scenes goes first, then the
    // services, then the class table and the directory they were built from. Keep this order when
    // adding members.
    test_support::TempDir dir;
    engine::NodeClasses classes;
    engine::Services services;
    engine::SceneTree tree;
    engine::Node2D* hero = nullptr;
    CharacterData caster;
};

}  // namespace

TEST_F(AbilityTest, ActivationPaysTheCostAndStartsTheCooldown) {
    struct Case {
        const char* what;
        COST_TYPE type;
        double cost;
        double hp_after;
        double magic_after;
    };
    // The two pools have different limits. Hp must stay above 0, so 49.5 of 50 is allowed and
    // leaves 0.5, while magic may be spent completely, 20 of 20.
    const std::vector<Case> cases = {
        {"hp cost", COST_TYPE::HP, 30, 20, 20},      {"hp cost just below the hp", COST_TYPE::HP, 49.5, 0.5, 20},
        {"magic cost", COST_TYPE::MAGIC, 15, 50, 5}, {"magic cost of all the magic", COST_TYPE::MAGIC, 20, 50, 0},
        {"free skill", COST_TYPE::MAGIC, 0, 50, 20},
    };
    for (const auto& c : cases) {
        // The caster is shared by all cases, so both pools are refilled before each one. The skill
        // is new every time and brings no cooldown along.
        caster.set_hp(50);
        caster.set_magic(20);
        auto a = ability(c.type, c.cost);
        EXPECT_EQ(a->get_cooldown_left(), 0) << c.what;
        ASSERT_TRUE(a->active(*hero, caster)) << c.what;
        EXPECT_DOUBLE_EQ(caster.hp(), c.hp_after) << c.what;
        EXPECT_DOUBLE_EQ(caster.magic(), c.magic_after) << c.what;
        // No step has run since the activation, so the full 3 s are left.
        EXPECT_DOUBLE_EQ(a->get_cooldown_left(), 3) << c.what;
        EXPECT_EQ(a->running_scenes().size(), 1u) << c.what;
    }
}

TEST_F(AbilityTest, RefusedActivationPaysNothingAndPlacesNothing) {
    struct Case {
        const char* what;
        // Changes the skill before activation; nullptr means that it is used as built.
        std::function<void(TesselAbility&, AbilityTest&)> setup;
        COST_TYPE type;
        double cost;
        // Only the last case sets this to false, to activate from a node that was never added to
        // the tree.
        bool in_tree = true;
    };
    const std::vector<Case> cases = {
        {"hp equal to the cost: a skill never kills its caster", nullptr, COST_TYPE::HP, 50},
        {"hp below the cost", nullptr, COST_TYPE::HP, 80},
        {"magic below the cost", nullptr, COST_TYPE::MAGIC, 20.5},
        {"no scene", [](TesselAbility& a, AbilityTest&) { a.scene.clear(); }, COST_TYPE::HP, 1},
        {"missing prefab", [](TesselAbility& a, AbilityTest&) { a.scene = "Scene/Perfabs/Abilitys/None"; },
         COST_TYPE::HP, 1},
        {"prefab that is no skill effect",
         [](TesselAbility& a, AbilityTest&) { a.scene = "Scene/Perfabs/Abilitys/Plain"; }, COST_TYPE::HP, 1},
        {"caster outside the tree", nullptr, COST_TYPE::HP, 1, false},
    };
    for (const auto& c : cases) {
        // Hp and magic are not refilled between cases. Each refusal must leave them at 50 and 20,
        // so a cost taken by mistake would also show in the cases after it.
        auto a = ability(c.type, c.cost);
        // Calling an empty std::function throws, hence the check.
        if (c.setup) c.setup(*a, *this);
        engine::Node2D loose("Loose");
        engine::Node& actor = c.in_tree ? static_cast<engine::Node&>(*hero) : loose;
        EXPECT_FALSE(a->active(actor, caster)) << c.what;
        EXPECT_EQ(caster.hp(), 50) << c.what;
        EXPECT_EQ(caster.magic(), 20) << c.what;
        EXPECT_EQ(a->get_cooldown_left(), 0) << c.what;
        EXPECT_TRUE(a->running_scenes().empty()) << c.what;
        EXPECT_EQ(scenes_under(*hero), 0u) << c.what;
    }
    // A record that no shared pointer holds cannot hand itself to its scene.
    TesselAbility unshared;
    unshared.scene = PROBE;
    EXPECT_FALSE(unshared.active(*hero, caster));
}

TEST_F(AbilityTest, CooldownRefusesUntilItsDeadline) {
    // The scene ends at 0.5 s and the cooldown at 1 s, so what blocks the second activation is the
    // cooldown and not a scene that is still running.
    auto a = ability(COST_TYPE::MAGIC, 5, 1, 0.5);
    ASSERT_TRUE(a->active(*hero, caster));
    tree.step_physics(59);  // just before 1 s
    EXPECT_GT(a->get_cooldown_left(), 0);
    // One step of 1/60 s, about 0.0167, is left after 59 of 60.
    EXPECT_LT(a->get_cooldown_left(), 0.02);
    EXPECT_FALSE(a->active(*hero, caster));
    // Only the first activation has paid: 20 - 5 = 15. The refused one costs nothing.
    EXPECT_EQ(caster.magic(), 15);
    tree.step_physics(1);  // just after
    EXPECT_EQ(a->get_cooldown_left(), 0);
    EXPECT_TRUE(a->active(*hero, caster));
    EXPECT_EQ(caster.magic(), 10);
    EXPECT_DOUBLE_EQ(a->get_cooldown_left(), 1);
}

TEST_F(AbilityTest, SceneKnowsItsCasterAndSkillAndTimesOutAfterTheRunningTime) {
    // The 10 s cooldown reaches far beyond the 2 s running time, so the end of the scene cannot
    // come from the cooldown.
    auto a = ability(COST_TYPE::HP, 1, 10, 2);
    ASSERT_TRUE(a->active(*hero, caster));
    ASSERT_EQ(a->running_scenes().size(), 1u);
    AbilityScene* scene = a->running_scenes()[0];
    EXPECT_EQ(scene->get_parent(), hero);
    EXPECT_EQ(scene->actor.get(), hero);
    EXPECT_EQ(scene->ability_data, a);
    // The cast proves that the prefab's script entry was used, which the timeout count below
    // depends on.
    EXPECT_NE(dynamic_cast<ProbeScene*>(scene), nullptr);

    tree.step_physics(119);  // just before 2 s
    EXPECT_EQ(ProbeScene::timeouts, 0);
    EXPECT_EQ(a->running_scenes().size(), 1u);
    tree.step_physics(1);
    EXPECT_EQ(ProbeScene::timeouts, 1);
    // The timeout comes in step 120; the scene is expected to be out of the list and the tree
    // after one more step.
    tree.step_physics(1);
    EXPECT_TRUE(a->running_scenes().empty());
    EXPECT_EQ(scenes_under(*hero), 0u);
}

TEST_F(AbilityTest, GlobalSceneGoesUnderTheCurrentSceneWhereTheCasterStands) {
    auto a = ability(COST_TYPE::HP, 1);
    a->global = true;
    ASSERT_TRUE(a->active(*hero, caster));
    AbilityScene* scene = a->running_scenes().at(0);
    EXPECT_EQ(scene->get_parent(), tree.get_current_scene());
    // Compared in global coordinates, because the two nodes have different parents: both must be
    // at (110, 20).
    EXPECT_EQ(scene->get_global_position(), hero->get_global_position());
    EXPECT_EQ(scenes_under(*hero), 0u);
}

TEST_F(AbilityTest, UnActiveEndsTheScenesWithoutTimeoutAndKeepsTheCooldown) {
    auto a = ability(COST_TYPE::HP, 1, 3, 2);
    ASSERT_TRUE(a->active(*hero, caster));
    a->un_active();
    // 180 steps are 3 s, past the 2 s running time as well as the cooldown. A timer left over from
    // the ended scene would have raised the count by now.
    tree.step_physics(180);
    EXPECT_EQ(ProbeScene::timeouts, 0);
    EXPECT_EQ(scenes_under(*hero), 0u);
    EXPECT_TRUE(a->running_scenes().empty());
    // 3 s have passed: the cooldown ran on although the scene ended early.
    EXPECT_EQ(a->get_cooldown_left(), 0);
}

TEST_F(AbilityTest, ACopyStartsReady) {
    auto a = ability(COST_TYPE::HP, 1);
    ASSERT_TRUE(a->active(*hero, caster));
    // copy() returns a base record pointer, so the result is cast back. The settings are carried
    // over; the cooldown and the running scenes belong to the original alone.
    auto copy = std::static_pointer_cast<TesselAbility>(a->copy());
    EXPECT_EQ(copy->get_cooldown_left(), 0);
    EXPECT_EQ(copy->cost_value, 1);
    EXPECT_TRUE(copy->running_scenes().empty());
}

TEST_F(AbilityTest, MainActivationFiresTheSubAbilitiesEachByItsOwnRules) {
    // Expected totals: magic goes 20 - 5 for main - 5 for magic_sub = 10, and hp goes 50 - 10 for
    // hp_sub = 40. too_dear asks for 100 magic and is refused without stopping the others.
    auto main = ability(COST_TYPE::MAGIC, 5);
    auto hp_sub = ability(COST_TYPE::HP, 10);
    auto magic_sub = ability(COST_TYPE::MAGIC, 5, 1);
    auto too_dear = ability(COST_TYPE::MAGIC, 100);
    for (const auto& sub : {hp_sub, magic_sub, too_dear}) {
        sub->is_sub_ability = true;
        main->sub_ability->items.emplace_back(sub);
    }
    main->sub_ability->items.emplace_back(main);  // a list that names its owner does not recurse

    ASSERT_TRUE(main->active(*hero, caster));
    EXPECT_EQ(caster.hp(), 40);
    EXPECT_EQ(caster.magic(), 10);
    EXPECT_EQ(hp_sub->running_scenes().size(), 1u);
    EXPECT_EQ(magic_sub->running_scenes().size(), 1u);
    EXPECT_TRUE(too_dear->running_scenes().empty());
    EXPECT_EQ(main->running_scenes().size(), 1u);
    EXPECT_DOUBLE_EQ(hp_sub->get_cooldown_left(), 3);

    // Fired on their own (a critical hit): only the subs whose cooldown is over go off.
    tree.step_physics(60);
    // The return value is the number of subs that fired. too_dear still fails on its cost, so only
    // magic_sub pays, taking magic from 10 to 5.
    EXPECT_EQ(main->active_sub_abilitys(*hero, caster), 1);  // magic_sub (1 s); hp_sub still cools
    EXPECT_EQ(caster.magic(), 5);
    EXPECT_EQ(caster.hp(), 40);
    // Still the scene from the first activation, 1 s into its 2 s: firing the subs does not start
    // the main skill again.
    EXPECT_EQ(main->running_scenes().size(), 1u);
    main->sub_ability->items.clear();  // the self-entry is a shared_ptr cycle
}

// The flag limits firing to one level. Only the sub's own cost of 1 is paid, 20 - 1 = 19, although
// nested could be afforded.
TEST_F(AbilityTest, SubAbilityDoesNotFireItsOwnList) {
    auto sub = ability(COST_TYPE::MAGIC, 1);
    auto nested = ability(COST_TYPE::MAGIC, 1);
    sub->is_sub_ability = true;
    sub->sub_ability->items.emplace_back(nested);
    ASSERT_TRUE(sub->active(*hero, caster));
    EXPECT_TRUE(nested->running_scenes().empty());
    EXPECT_EQ(caster.magic(), 19);
}

TEST_F(AbilityTest, ContainerHoldsEachAbilityOnceAndActivatesOnlyWhatItHolds) {
    TesselAbilityContainer container;
    auto a = ability(COST_TYPE::MAGIC, 5);
    a->id = 4001;
    auto b = ability(COST_TYPE::MAGIC, 5);
    b->id = 4002;

    EXPECT_FALSE(container.add_a_ability(nullptr));
    EXPECT_TRUE(container.add_a_ability(a));
    EXPECT_FALSE(container.add_a_ability(a));  // the loadout hands a skill over once per configured skill
    EXPECT_TRUE(container.add_a_ability(b));
    // The list keeps the order in which skills were added, and the refused second add leaves no
    // duplicate.
    EXPECT_EQ(container.ability_list(), (std::vector<TesselAbilityPtr>{a, b}));
    EXPECT_TRUE(container.is_in_container_by_id(4002));
    EXPECT_FALSE(container.is_in_container_by_id(4003));
    EXPECT_EQ(container.get_ability_by_id(4001), a);

    // A skill that could be activated directly; it is refused here only because the container does
    // not hold it.
    auto stranger = ability(COST_TYPE::MAGIC, 5);
    EXPECT_FALSE(container.active_a_ability(stranger, *hero, caster));
    EXPECT_FALSE(container.active_a_ability(nullptr, *hero, caster));
    EXPECT_EQ(caster.magic(), 20);
    EXPECT_TRUE(container.active_a_ability(a, *hero, caster));
    EXPECT_EQ(caster.magic(), 15);
    // Being held is not enough: the skill's own checks still apply after the container's.
    EXPECT_FALSE(container.active_a_ability(a, *hero, caster));  // cooling down

    EXPECT_FALSE(container.remove_a_ability(stranger));
    EXPECT_TRUE(container.remove_a_ability(a));
    EXPECT_FALSE(container.is_in_container_by_id(4001));
    // Its running scene goes on.
    EXPECT_EQ(a->running_scenes().size(), 1u);
    container.remove_all_ability();
    EXPECT_TRUE(container.ability_list().empty());
}

// Unlike removal through the container, which leaves a running scene alone, del_self() ends the
// scenes and also takes the skill out of the container that holds it.
TEST_F(AbilityTest, DelSelfEndsTheScenesAndLeavesTheContainer) {
    TesselAbilityContainer container;
    auto a = ability(COST_TYPE::HP, 1);
    auto b = ability(COST_TYPE::HP, 1);
    container.add_a_ability(a);
    container.add_a_ability(b);
    ASSERT_TRUE(a->active(*hero, caster));
    a->del_self();
    EXPECT_EQ(container.ability_list(), (std::vector<TesselAbilityPtr>{b}));
    EXPECT_TRUE(a->running_scenes().empty());
    // 3 s, longer than the 2 s running time, so a late timeout would be caught.
    tree.step_physics(180);
    EXPECT_EQ(ProbeScene::timeouts, 0);
    // Outside any container it only ends its scenes.
    a->del_self();
    EXPECT_EQ(container.ability_list().size(), 1u);
}

TEST_F(AbilityTest, AbilityOutlivesItsContainer) {
    auto a = ability(COST_TYPE::HP, 1);
    {
        // The inner block destroys the container while the skill lives on. The skill's way back to
        // its container must not be followed after that.
        TesselAbilityContainer container;
        container.add_a_ability(a);
    }
    a->del_self();  // the container is gone: nothing to leave
    EXPECT_TRUE(a->running_scenes().empty());
}
