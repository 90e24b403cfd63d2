// The hero's experience and levels, its death and revival in order, the revival of the map boundary, and the
// camera's boss reveal.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera_2d.h"
#include "game/global/builder.h"
#include "game/global/const.h"
#include "game/global/sound_manager.h"
#include "game/rewards/reward.h"
#include "player_fixture.h"

namespace player_test {
namespace {

// Every event of the hero's life a test may wait for, in the order raised.
struct Journal {
    // Names are stored in arrival order, so index() can compare two signals; the other vectors
    // keep only payloads.
    std::vector<std::string> events;
    std::vector<std::string> tips;
    std::vector<std::pair<std::string, std::string>> popups;
    std::vector<std::int64_t> talent_points;
    // The handlers capture `this`, so the journal has to stay where it is while they are
    // connected. They belong to `owner`, whose lifetime decides how long the journal listens.
    void watch(game::EventBus& bus, const engine::Object& owner) {
        // Builds a handler for a signal without arguments. Only the pointer to the name is
        // captured, which works because the callers pass string literals.
        auto note = [this](const char* name) { return [this, name] { events.emplace_back(name); }; };
        bus.player_level_up.connect(owner, note("player_level_up"));
        bus.player_offline_level_up.connect(owner, note("player_offline_level_up"));
        bus.player_data_change.connect(owner, note("player_data_change"));
        bus.update_ui.connect(owner, note("update_ui"));
        bus.player_dead.connect(owner, note("player_dead"));
        bus.player_relife.connect(owner, note("player_relife"));
        bus.exit_tower.connect(owner, note("exit_tower"));
        bus.exit_dungeon.connect(owner, note("exit_dungeon"));
        bus.get_talent_point.connect(owner, [this](std::int64_t n) {
            events.emplace_back("get_talent_point");
            talent_points.push_back(n);
        });
        // A tip is kept apart from `events`, so its order against the other signals cannot be
        // asked for.
        bus.new_tips.connect(owner, [this](const std::string& tip) { tips.push_back(tip); });
        bus.show_popup.connect(owner, [this](const std::string& title, const std::string& text, bool, auto, auto) {
            events.emplace_back("show_popup");
            popups.emplace_back(title, text);
        });
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    // Position of the first event of that name. An absent name gives events.size(), which is
    // larger than every real position, so "a before b" also holds when b never came; the tests
    // that compare positions check b's arrival separately.
    std::ptrdiff_t index(const std::string& name) const {
        return std::find(events.begin(), events.end(), name) - events.begin();
    }
};

// Finds the effects by the scene they were built from, among direct children only. Effects of
// earlier gains may still be there, so callers compare with a count taken beforehand.
int level_up_effects(const Player& hero) {
    int n = 0;
    for (engine::Node* child : hero.get_children())
        n += child->get_scene_file_path() == game::prefabs::LEVEL_UP_ANIMATION;
    return n;
}

// The experience a record needs for `levels` more levels: its own requirement now, then those of the levels after.
double requirements(const game::CharacterData& data, int levels) {
    // For 3 levels from level 1 this is the record's own requirement plus next_xp_for_level(2) and
    // next_xp_for_level(3); for 0 levels it is 0.
    double sum = levels > 0 ? data.next_level_xp() : 0;
    for (int i = 1; i < levels; ++i) sum += game::CharacterData::next_xp_for_level(data.level() + i);
    return sum;
}

// All cases run on the same hero, so the level carries over from one to the next: from level 1 it
// stays 1, then becomes 2, 5 and 7. Expectations are therefore relative to the level read at the
// start of each case.
TEST_F(PlayerTest, AGainLevelsUpAsOftenAsItReachesAndKeepsWhatIsLeft) {
    Player* hero = started_hero();
    struct Case {
        const char* name;
        // Differs from `levels` only at the exact threshold, where one requirement is covered but
        // no level is gained.
        int levels_covered;  // whole requirements the gain covers, from the current level on
        double over;         // experience given beyond them
        bool offline;
        int levels;
    };
    // The threshold is strict: experience equal to the requirement is held, and a level is gained
    // only above it. Three requirements and 0.5 thus give three levels and leave 0.5.
    const Case cases[] = {
        {"exactly the threshold", 1, 0, false, 0},
        {"one point more", 1, 1, false, 1},
        {"three requirements and a half point", 3, 0.5, false, 3},
        {"offline, two requirements and a point", 2, 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::CharacterData& data = *hero->get_compute_data();
        // The first case ends with a full requirement in hand; without this reset it would be
        // added to the next case's gain and give a level too many.
        data.set_now_xp(0);
        const std::int64_t level = data.level();
        const int effects = level_up_effects(*hero);
        Journal journal;
        // A fresh owner for each case, declared after the journal and so destroyed before it,
        // keeps the handlers from outliving the journal they write to.
        engine::Object owner;
        journal.watch(bus(), owner);
        // The gain is computed from the record before the call, since levelling changes both its
        // level and its requirement.
        hero->get_xp(requirements(data, c.levels_covered) + c.over, c.offline);

        EXPECT_EQ(hero->get_compute_data()->level(), level + c.levels);
        EXPECT_EQ(hero->get_level(), level + c.levels) << "the output record follows";
        EXPECT_DOUBLE_EQ(hero->get_output_data()->now_xp(), hero->get_compute_data()->now_xp())
            << "the computed record shows the experience at once";
        EXPECT_EQ(level_up_effects(*hero), effects + c.levels);
        EXPECT_EQ(journal.count(c.offline ? "player_offline_level_up" : "player_level_up"), c.levels)
            << "one signal per level";
        EXPECT_EQ(journal.count(c.offline ? "player_level_up" : "player_offline_level_up"), 0);
        EXPECT_GE(journal.count("update_ui"), 1);
        if (c.levels == 0) {
            // At the exact threshold the whole requirement stays visible as current experience,
            // and no talent point is announced.
            EXPECT_DOUBLE_EQ(hero->get_compute_data()->now_xp(), hero->get_compute_data()->next_level_xp());
            EXPECT_TRUE(journal.talent_points.empty());
            continue;
        }
        // A tolerance is used because several requirements were added and taken off again in
        // floating point.
        EXPECT_NEAR(hero->get_compute_data()->now_xp(), c.over, 1e-6) << "what lies above the last level stays";
        EXPECT_DOUBLE_EQ(hero->get_compute_data()->next_level_xp(),
                         game::CharacterData::next_xp_for_level(level + c.levels));
        // The points come in one signal carrying the number of levels: three levels give {3}, not
        // {1, 1, 1}.
        EXPECT_EQ(journal.talent_points, std::vector<std::int64_t>{c.levels});
        EXPECT_LT(journal.index(c.offline ? "player_offline_level_up" : "player_level_up"),
                  journal.index("get_talent_point"));
    }
}

TEST_F(PlayerTest, AHundredThousandExperienceRewardGivesEveryLevelItCovers) {
    Player* hero = started_hero();
    ASSERT_EQ(hero->get_compute_data()->level(), 1);
    hero->get_compute_data()->set_now_xp(0);
    // A copy is needed because the reward changes the live record, while the sum below starts from
    // the old level and requirement.
    const game::CharacterDataPtr before = hero->get_compute_data()->copy();
    Journal journal;
    journal.watch(bus(), listener);
    game::Reward(game::Reward::REWARD_TYPE::XP, 100000).get_reward(false);

    const game::CharacterData& data = *hero->get_compute_data();
    const int gained = static_cast<int>(data.level() - 1);
    // Makes sure the sum below really spans many levels and not just one or two.
    EXPECT_GT(gained, 5);
    // Nothing dropped: the requirements passed and what is left add up to the reward.
    EXPECT_NEAR(requirements(*before, gained) + data.now_xp(), 100000, 1e-6);
    // Equality is allowed because an exactly met requirement does not level up. A hero stopped by
    // the level cap could hold more than this, so the check also shows that the reward ended below
    // the cap.
    EXPECT_LE(data.now_xp(), data.next_level_xp());
    EXPECT_EQ(journal.count("player_level_up"), gained);
    EXPECT_EQ(journal.talent_points, std::vector<std::int64_t>{gained});
    EXPECT_EQ(hero->get_level(), data.level());
}

TEST_F(PlayerTest, TheLevelCapRisesTenPerAscensionAndRefusesWithATip) {
    Player* hero = started_hero();
    struct Case {
        std::int64_t fly_count;
        std::int64_t level;
        bool refused;
    };
    // The cap is 70 + 10 × ascensions: 70 for none and 90 for two. The last level below it still
    // rises to the cap, and a hero standing on the cap is refused.
    for (const Case c : {Case{0, 69, false}, Case{0, 70, true}, Case{2, 89, false}, Case{2, 90, true}}) {
        SCOPED_TRACE("ascensions " + std::to_string(c.fly_count) + ", level " + std::to_string(c.level));
        master().fly_count.set(c.fly_count);
        hero->get_compute_data()->set_level(c.level);
        hero->get_compute_data()->set_now_xp(0);
        Journal journal;
        engine::Object owner;
        journal.watch(bus(), owner);
        // Five points above the requirement pass the strict threshold, so only the cap can hold
        // the level back.
        hero->get_xp(hero->get_compute_data()->next_level_xp() + 5);
        EXPECT_EQ(hero->get_compute_data()->level(), c.refused ? c.level : c.level + 1);
        EXPECT_EQ(journal.count("player_level_up"), c.refused ? 0 : 1);
        if (c.refused) {
            EXPECT_THAT(journal.tips, testing::ElementsAre(game::Master::LEVEL_CAP_TIP));
            EXPECT_GT(hero->get_compute_data()->now_xp(), hero->get_compute_data()->next_level_xp())
                << "the experience stays";
        } else {
            EXPECT_TRUE(journal.tips.empty());
        }
    }
}

// Neither route replaces what is there: 3 from the kill, then 3 + 2 = 5. The hero is fresh, so the
// count starts at 0.
TEST_F(PlayerTest, KillsGiveExperienceThroughTheEventAndTheGameState) {
    Player* hero = started_hero();
    bus().enemy_die.emit(3);
    EXPECT_DOUBLE_EQ(hero->get_compute_data()->now_xp(), 3);
    master().give_player_xp(2, false);
    EXPECT_DOUBLE_EQ(hero->get_compute_data()->now_xp(), 5);
}

class PlayerDeathTest : public PlayerTest, public testing::WithParamInterface<game::Const::LOCATIONS> {};

TEST_P(PlayerDeathTest, DiesThenRevivesAtTheRevivePointInOrder) {
    // Set before the death, because the location decides which exit signal is raised and whether
    // the failure popup appears.
    master().current_location.set(GetParam());
    Player* hero = started_hero({900, 700});
    const std::string death_music = services.get<game::SoundManager>().file_for(game::Const::SOUNDS.get("Death"));
    Journal journal;
    journal.watch(bus(), listener);
    // Lowered so that the full magic checked after the revival proves a refill.
    hero->get_output_data()->set_magic(1);
    // Emptying the health in the output record is enough to start the death. No step runs before
    // the checks below, so state, clip, music and signals must all change within this call.
    hero->get_output_data()->set_hp(0);

    EXPECT_TRUE(hero->get_die_sign());
    EXPECT_EQ(hero->get_current_state(), STATE::DEAD);
    EXPECT_EQ(current_clip(*hero), "scml/Dying");
    // The sound table may have no file for this entry, and then there is nothing to compare.
    if (!death_music.empty()) {
        EXPECT_EQ(music.back(), death_music);
    }
    EXPECT_EQ(journal.count("player_dead"), 1);
    using L = game::Const::LOCATIONS;
    EXPECT_EQ(journal.count("exit_tower"), GetParam() == L::TOWER ? 1 : 0);
    EXPECT_EQ(journal.count("exit_dungeon"), GetParam() == L::DUNGEON ? 1 : 0);
    if (GetParam() == L::DUNGEON) {
        ASSERT_EQ(journal.popups.size(), 1u);
        EXPECT_EQ(journal.popups[0], std::make_pair(std::string("挑战失败"), std::string("挑战失败！什么也没得到。")));
        EXPECT_LT(journal.index("show_popup"), journal.index("exit_dungeon"));
    } else {
        // Other popups are tolerated outside the dungeon, just not the one announcing failure.
        for (const auto& popup : journal.popups) EXPECT_NE(popup.first, "挑战失败");
    }

    // Down for the dying clip, then up again through it played backwards: 0.8 s each.
    seconds(1.5);
    // 1.5 s is short of the 1.6 s that both clips take together, so the hero is already moved but
    // still counts as dead.
    EXPECT_TRUE(hero->get_die_sign());
    EXPECT_EQ(journal.count("player_relife"), 0);
    EXPECT_EQ(hero->get_position(), RELIFE_POINT) << "moved to the revive point before getting up";
    // Brings the total to 1.8 s, past the end of the second clip.
    seconds(0.3);
    EXPECT_FALSE(hero->get_die_sign());
    EXPECT_EQ(journal.count("player_relife"), 1);
    EXPECT_DOUBLE_EQ(hero->get_output_data()->hp(), hero->get_output_data()->max_hp());
    EXPECT_DOUBLE_EQ(hero->get_output_data()->magic(), hero->get_output_data()->max_magic());
    EXPECT_NE(hero->get_current_state(), STATE::DEAD);
    // Still one: the revival must not set off a second death.
    EXPECT_EQ(journal.count("player_dead"), 1);
}

INSTANTIATE_TEST_SUITE_P(Locations, PlayerDeathTest,
                         testing::Values(game::Const::LOCATIONS::WORLD, game::Const::LOCATIONS::TOWER,
                                         game::Const::LOCATIONS::DUNGEON),
                         [](const auto& info) { return std::string(game::Const::name_of(info.param)); });

// The hero is up after about 1.6 s and protected for 2 s more, until about 3.6 s after the death.
// The checks fall at about 3.5 s and 3.8 s, on either side of that end.
TEST_F(PlayerTest, TakesNoHitsFromDeathUntilTheReviveTimerEnds) {
    Player* hero = started_hero({900, 700});
    hero->set_current_state(STATE::NOTHING);  // stand in place
    auto* hits = world->add_child(std::make_unique<game::HitBoxComponent>());
    hits->set_is_player_hitbox(false);
    hits->set_damage_data(combat_test::attacker(1));
    hits->set_position({900, 550});
    auto* shape = combat_test::add_circle(*hits, 20);
    // Kept off until the hero has revived, so no hit can be counted earlier.
    shape->set_disabled(true);
    int taken = 0;
    hurt_box(*hero)->hited.connect(listener, [&](double, bool) { ++taken; });

    hero->die();
    step();
    EXPECT_FALSE(hurt_box_enabled(*hero));
    seconds(1.7);  // dying and getting up again
    ASSERT_FALSE(hero->get_die_sign());
    // 150 above the spot where the hero now stands, at the height of its hurt box.
    hits->set_position(RELIFE_POINT + engine::Vec2{0, -150});
    shape->set_disabled(false);
    seconds(1.8);  // the revive timer runs 2 s from the revival
    EXPECT_EQ(taken, 0);
    EXPECT_FALSE(hurt_box_enabled(*hero));
    seconds(0.3);
    EXPECT_TRUE(hurt_box_enabled(*hero));
    step();
    EXPECT_EQ(taken, 1) << "the box lying in the hurt box counts once the shape is back";
}

// relife() is called without die(), so health and magic are refilled and player_relife is raised,
// but player_dead is not. The move happens at once; 1 s is enough for the 0.8 s of getting up.
TEST_F(PlayerTest, TheMapBoundaryRevivesWithoutADeath) {
    Player* hero = started_hero({3000, 700});
    Journal journal;
    journal.watch(bus(), listener);
    hero->get_output_data()->set_hp(10);
    hero->get_output_data()->set_magic(1);
    hero->relife();
    EXPECT_EQ(hero->get_position(), RELIFE_POINT);
    seconds(1.0);
    EXPECT_EQ(journal.count("player_dead"), 0);
    EXPECT_EQ(journal.count("player_relife"), 1);
    EXPECT_DOUBLE_EQ(hero->get_output_data()->hp(), hero->get_output_data()->max_hp());
    EXPECT_DOUBLE_EQ(hero->get_output_data()->magic(), hero->get_output_data()->max_magic());
}

TEST_F(PlayerTest, ABossRevealStopsTheHeroAndTakesTheCameraThereAndBack) {
    Player* hero = started_hero({1000, 1000});
    add_enemy({1120, 1000});
    // Waits for a real attack, so that the reveal has to interrupt a fight and not a hero already
    // at rest.
    ASSERT_TRUE(step_until([&] { return hero->get_current_state() == STATE::ATTACKING; }, 1.0));
    engine::Camera2D* camera = hero->get_camera();
    const engine::Vec2 boss{1600, 400};
    bus().move_camera_to.emit(boss);
    EXPECT_EQ(hero->get_current_state(), STATE::NOTHING);
    EXPECT_EQ(hero->get_velocity(), (engine::Vec2{0, 0}));
    EXPECT_EQ(current_clip(*hero), "scml/Idle");

    auto near = [](engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
    // Time since the signal: at 0.38 s the camera is still on its way, at 0.43 s it has arrived,
    // and at 0.63 s the zoom is done too.
    seconds(0.38);
    EXPECT_FALSE(near(camera->get_global_position(), boss));
    seconds(0.05);
    EXPECT_TRUE(near(camera->get_global_position(), boss));
    seconds(0.2);
    EXPECT_DOUBLE_EQ(camera->get_zoom(), 0.7);
    // Now at about 2.53 s, just before the hold ends at 2.6 s.
    seconds(1.9);  // held for 2 s after arriving (0.6 s)
    EXPECT_TRUE(near(camera->get_global_position(), boss));
    EXPECT_EQ(hero->get_current_state(), STATE::NOTHING) << "only the boss puts the hero back";
    // At about 3.08 s the camera's local position is zero again, so it sits on its parent as
    // before; the zoom is still given until 3.33 s.
    seconds(0.55);
    EXPECT_TRUE(near(camera->get_position(), {0, 0}));
    seconds(0.25);
    EXPECT_DOUBLE_EQ(camera->get_zoom(), 0.5);
}

TEST_F(PlayerTest, ADeadHeroStaysDeadThroughARevealAndAFreeze) {
    Player* hero = started_hero();
    hero->die();
    bus().move_camera_to.emit({0, 0});
    // DEAD must win over both the reveal and the freeze: if either replaced the state or the clip,
    // the revival that follows the dying clip could be lost.
    hero->set_current_state(STATE::FREEZEING);
    EXPECT_EQ(hero->get_current_state(), STATE::DEAD);
    EXPECT_EQ(current_clip(*hero), "scml/Dying") << "the reveal leaves the dying clip alone";
    seconds(2.0);
    EXPECT_FALSE(hero->get_die_sign()) << "and the revival still comes";
}

}  // namespace
}  // namespace player_test
