// An enemy on the field: the chase, the strike on the attack timer, leaving and re-entering the attack range,
// the hero's death and revival, melee swings and arrows that reach the hero's hurt box, damage numbers, and the
// boss reveal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/camera_2d.h"
#include "engine/scene/timer.h"
#include "game/characters/enemy_fixture.h"
#include "game/characters/other_enemy.h"
#include "game/combat/base_bullet.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/hurt_box_component.h"
#include "game/global/const.h"
#include "game/global/sound_manager.h"

namespace enemy_test {
namespace {

// Strikes counted by the attack clip's starts.
struct StrikeCounter : engine::Object {
    // The lambda keeps this counter's address and a reference to the enemy, so the counter must
    // stay where it was built. The attack clip's name is read again at each start, and clips such
    // as walking or idle leave the count alone.
    StrikeCounter(Enemy& enemy) {
        enemy.get_character_animation()->animation_started.connect(*this, [this, &enemy](const std::string& clip) {
            if (clip == enemy.get_atk_animation_name()) ++strikes;
        });
    }
    int strikes = 0;
};

// The hero stands at the same height to the right, so the whole speed has to go into x and none
// into y. Moving the hero to x = -600 later shows that facing and velocity follow its present
// place, not the one it had when the enemy entered.
TEST_F(EnemyTest, ItChasesTheHerosMarkerFacingTheHero) {
    Fighter* hero = add_hero({1000, 1000});
    Enemy* enemy = add_enemy({400, 1000});
    step();
    EXPECT_EQ(enemy->get_current_state(), STATE::PATROL);
    EXPECT_TRUE(facing_right(*enemy));
    EXPECT_EQ(current_clip(*enemy), "scml/Walking");
    EXPECT_NEAR(enemy->get_velocity().x, enemy->get_output_data()->speed(), 1e-6);
    EXPECT_NEAR(enemy->get_velocity().y, 0, 1e-6);
    const double x = enemy->get_position().x;
    seconds(1);
    EXPECT_NEAR(enemy->get_position().x - x, enemy->get_output_data()->speed(), 5);

    hero->set_position({-600, 1000});  // behind it now
    step();
    EXPECT_FALSE(facing_right(*enemy)) << "facing left mirrors the whole enemy";
    EXPECT_LT(enemy->get_velocity().x, 0);
}

TEST_F(EnemyTest, ArrivingItStrikesOncePerAttackPeriod) {
    add_hero({1000, 1000});
    Enemy* enemy = add_enemy({700, 1000});
    StrikeCounter counter(*enemy);
    // The walk is bounded at ten seconds of steps, so an enemy that never arrives ends in the
    // assertion below instead of hanging the run.
    int steps = 0;
    while (enemy->get_current_state() == STATE::PATROL && steps++ < 10 * STEPS_PER_SECOND) step();
    ASSERT_NE(enemy->get_current_state(), STATE::PATROL) << "never arrived";
    // The loop stops as soon as the chase ends; one more step is given for the attack clip to
    // start and the cooldown to begin.
    step();
    EXPECT_EQ(enemy->get_current_state(), STATE::ATK_COOLDOWN);
    EXPECT_EQ(counter.strikes, 1);
    EXPECT_EQ(enemy->get_velocity(), (engine::Vec2{0, 0}));
    EXPECT_EQ(current_clip(*enemy), "scml/Attacking");

    const int period = static_cast<int>(std::lround(enemy->get_output_data()->atk_speed() * STEPS_PER_SECOND));
    // Three steps short of the period the count must still be 1. The five steps that follow end
    // two steps past the period, which pins the second strike to a narrow window.
    step(period - 3);
    EXPECT_EQ(counter.strikes, 1) << "just before the period";
    EXPECT_EQ(enemy->get_current_state(), STATE::ATK_COOLDOWN);
    step(5);
    EXPECT_EQ(counter.strikes, 2) << "just after it";
    // With P steps in a period, the strikes fall at about 0, P+1, 2P+2, 3P+3 and 4P+4. These steps
    // end near 4P+12, so the fifth strike fits with some slack, and the sixth, at about 5P+5, is
    // still to come while P is above 7.
    step(period * 3 + 10);  // each strike comes one step after the timer's expiry
    EXPECT_EQ(counter.strikes, 5);
}

TEST_F(EnemyTest, AnAttackIntervalBelowTheFloorStrikesNoFasterThanTheFloor) {
    add_hero({1000, 1000});
    for (double stored : {1e-9, 1e-300, 0.0, -1.0}) {
        SCOPED_TRACE(stored);
        game::CharacterDataPtr data = enemy_stats();
        data->set_atk_speed(stored);
        Enemy* enemy = add_enemy({900, 1000}, "", data);
        StrikeCounter counter(*enemy);
        step();
        const auto* timer = enemy->get_node_as<engine::Timer>("AtkCDTimer");
        ASSERT_NE(timer, nullptr);
        // The floor is checked on the timer itself, since that is what paces the strikes: tiny,
        // zero and negative intervals must all arrive there as the same wait time.
        EXPECT_EQ(timer->get_wait_time(), game::CharacterData::MIN_INTERVAL);
        seconds(1);
        // One strike may come at the very start and then one per interval, hence the plus one: a
        // floor of 0.1, for example, would allow 11 in the second.
        EXPECT_LE(counter.strikes, static_cast<int>(1 / game::CharacterData::MIN_INTERVAL) + 1);
        // The enemy has to go before the next value is tried, and the step frees it while its
        // counter is still alive.
        enemy->queue_free();
        step();
    }
}

TEST_F(EnemyTest, TheHeroLeavingTheAttackRangeSendsItBackToTheChase) {
    Fighter* hero = add_hero({1000, 1000});
    Enemy* enemy = add_enemy({900, 1000});
    seconds(0.5);
    ASSERT_EQ(enemy->get_current_state(), STATE::ATK_COOLDOWN);
    // The hero jumps to about 900 away while the enemy is in its cooldown; two steps must be
    // enough for the chase to resume with a velocity towards it.
    hero->set_position({1800, 1000});
    step(2);
    EXPECT_EQ(enemy->get_current_state(), STATE::PATROL);
    EXPECT_GT(enemy->get_velocity().x, 0);
}

TEST_F(EnemyTest, EnemiesStandIdleWhileTheHeroIsDeadAndChaseAgainOnRevival) {
    Fighter* hero = add_hero({1000, 1000});
    Enemy* near = add_enemy({900, 1000});
    Enemy* far = add_enemy({100, 1000});
    seconds(0.5);
    // At this moment the near enemy, 100 from the hero, has had time to start attacking, while the
    // far one began 900 away. Both must end up asleep, whatever they were doing.
    bus().player_dead.emit();
    step(STEPS_PER_SECOND);
    for (Enemy* enemy : {near, far}) {
        EXPECT_EQ(enemy->get_current_state(), STATE::SLEEP);
        EXPECT_EQ(enemy->get_velocity(), (engine::Vec2{0, 0}));
        EXPECT_EQ(current_clip(*enemy), "scml/Idle");
    }
    // The hero is carried to the revive point first: the enemy that had it in range chases before the revival.
    hero->set_position({3000, 1000});
    // The near enemy had the hero in its attack range, so it notices the hero leaving, and that
    // starts a chase even out of sleep. The far one has nothing to react to and sleeps on until
    // the revival signal.
    step(2);
    EXPECT_EQ(near->get_current_state(), STATE::PATROL);
    EXPECT_EQ(far->get_current_state(), STATE::SLEEP);
    bus().player_relife.emit();
    // Read without a step in between: the revival signal changes the state inside emit, and the
    // velocity is looked at after the next step.
    EXPECT_EQ(far->get_current_state(), STATE::PATROL);
    step();
    EXPECT_GT(far->get_velocity().x, 0);
}

// The weapon's hit box, swept by each melee skin's attack clip, strikes the hero's hurt box once per swing, from
// near and from the edge of its reach, and takes the enemy's damage from the hero's live record.
TEST_F(EnemyTest, EveryMeleeSwingHurtsTheHeroOnce) {
    for (const char* skin : {"", "Skeleton2", "Skeleton3", "GitanSkeleton1", "GitanSkeleton2", "GitanSkeleton3",
                             "Mummy1", "Mummy2", "Mummy3"})
        for (double marker : {-80.0, 0.0}) {  // the enemy stops about 140 or 60 from the hero
            Fighter* hero = add_hero({1000, 1000});
            // The marker is what the enemy walks to. At -80 it lies at x = 920, so an enemy
            // stopping about 60 short of it stands near 860, 140 from the hero; at 0 it stands
            // near 940.
            hero->get_node_as<engine::Node2D>("marker")->set_position({marker, 0});
            int hits = 0;
            double shown = 0;  // the hits as the hurt box reports them, rounded
            engine::Object hits_listener;
            // The callback writes to locals of this pass by reference, so they and the listener
            // must outlive the hero's signals. They do: the hero is freed by the step that closes
            // the pass.
            hero->hurt_box->hited.connect(hits_listener, [&](double damage, bool) {
                ++hits;
                shown += damage;
            });
            Enemy* enemy = add_enemy({700, 1000}, skin, enemy_stats(1, 7));
            ASSERT_NE(enemy, nullptr);
            StrikeCounter counter(*enemy);
            const double before = hero->output_data()->hp();
            seconds(4);  // walks up to the hero and strikes at least four times
            ASSERT_GE(counter.strikes, 4) << skin << " " << marker;
            // The counts have to match exactly: a swing that misses leaves hits behind strikes,
            // and a hit box that strikes twice in one swing puts them ahead.
            EXPECT_EQ(hits, counter.strikes) << skin << " " << marker;
            EXPECT_GT(shown, 0) << skin;
            // The listener is told rounded damage while the health loses the exact amount, so each
            // hit may differ by up to 0.5; after four hits the two sums may be 2 apart.
            EXPECT_NEAR(before - hero->output_data()->hp(), shown, 0.5 * hits) << skin;
            enemy->queue_free();
            hero->queue_free();
            step();
        }
}

TEST_F(EnemyTest, AnArcherShootsAtTheHeroWhenItComesIntoRange) {
    Fighter* hero = add_hero({3000, 1000});
    auto record = enemy_stats();
    record->set_atk_range(400);
    Enemy* archer = add_enemy({1000, 1000}, "SkeletonArcher", record);
    ASSERT_NE(archer, nullptr);
    int hits = 0;
    hero->hurt_box->hited.connect(listener, [&](double, bool) { ++hits; });
    step();
    ASSERT_EQ(archer->get_current_state(), STATE::PATROL);
    // The hero jumps from about 2000 away to about 350, inside the range of 400 set on the record
    // before the archer entered.
    hero->set_position({1350, 1000});
    step(2);  // the range reports the entry, the next step shoots
    EXPECT_EQ(archer->get_current_state(), STATE::ATK_COOLDOWN);
    EXPECT_EQ(current_clip(*archer), "scml/Shooting");

    engine::Node2D* point = archer->get_range_bullet_spwan_point();
    ASSERT_NE(point, nullptr);
    ASSERT_EQ(point->get_child_count(), 1u);
    auto* bullet = dynamic_cast<game::BaseBullet*>(point->get_child(0));
    ASSERT_NE(bullet, nullptr);
    EXPECT_FALSE(bullet->is_player_bullet());
    ASSERT_NE(bullet->get_damage_data(), nullptr);
    EXPECT_NE(bullet->get_damage_data(), archer->get_output_data()) << "a copy: the archer's record stays as it is";
    // The shot has its own speed of 1000 while damage and level match the archer's. With one
    // shared record this speed would become the archer's walking speed too.
    EXPECT_EQ(bullet->get_damage_data()->speed(), 1000);
    EXPECT_NE(archer->get_output_data()->speed(), 1000);
    EXPECT_EQ(bullet->get_damage_data()->damage(), archer->get_output_data()->damage()) << "the archer's live stats";
    EXPECT_EQ(bullet->get_damage_data()->level(), archer->get_output_data()->level());
    const engine::Vec2 v = bullet->get_velocity();
    EXPECT_NEAR(v.length(), 1000, 1e-6);
    EXPECT_GT(v.x, 0);

    // At 1000 a second the arrow covers up to 500 in this time, more than the gap of about 350.
    seconds(0.5);
    EXPECT_EQ(hits, 1);
}

TEST_F(EnemyTest, AnArcherWithoutItsShotClipNeverShoots) {
    Fighter* hero = add_hero({3000, 1000});
    Enemy* archer = add_enemy({1000, 1000}, "SkeletonArcher");
    ASSERT_NE(archer, nullptr);
    // The clip is taken away after the archer has entered, so it still leaves the chase when the
    // hero comes within reach, but no arrow may appear at its spawn point.
    archer->get_character_animation()->remove_animation("scml/Shooting");
    step();
    hero->set_position({1100, 1000});
    seconds(2);
    EXPECT_NE(archer->get_current_state(), STATE::PATROL) << "it tried";
    EXPECT_EQ(archer->get_range_bullet_spwan_point()->get_child_count(), 0u);
}

TEST_F(EnemyTest, EveryHitShowsItsNumberAtTheEnemysPlaceOnTheScreen) {
    add_hero({0, 0});
    auto* camera = world->add_child(std::make_unique<engine::Camera2D>("Camera"));
    // Zoom and offset make screen and field coordinates differ, so a number reported at the plain
    // field position would fail the checks below.
    camera->set_zoom(0.5);
    camera->set_position({1200, 1000});
    camera->make_current();
    Enemy* enemy = add_enemy({1400, 1100});
    struct Shown {
        engine::Vec2 pos;
        std::string text;
        bool crit;
    };
    std::vector<Shown> shown;
    bus().show_damage_number.connect(listener, [&](engine::Vec2 pos, std::string text, bool crit) {
        shown.push_back({pos, text, crit});
    });

    // A real hit: a player-side hit box entering the enemy's hurt box.
    auto box = std::make_unique<game::HitBoxComponent>();
    box->set_is_player_hitbox(true);
    box->set_damage_data(combat_test::attacker(7.4));
    combat_test::add_circle(*box, 10);
    box->set_position({1400, 1000});
    world->add_child(std::move(box));
    // The box overlaps the enemy's hurt box from the moment it is added, but the hit is reported
    // by the step.
    step();
    ASSERT_EQ(shown.size(), 1u);
    const engine::Vec2 expected = camera->field_to_screen(enemy->get_global_position());
    EXPECT_NEAR(shown[0].pos.x, expected.x, 1e-6);
    EXPECT_NEAR(shown[0].pos.y, expected.y, 1e-6);
    // Numbers are rounded to the nearest whole, not cut off: 7.4 shows as 7, and 12.6 further down
    // as 13.
    EXPECT_EQ(shown[0].text, "7");
    EXPECT_FALSE(shown[0].crit);
    EXPECT_EQ(enemy->get_rig()->get_effects_player()->get_current_animation(), "Hited");

    auto* hurt_box = enemy->get_node_as<game::HurtBoxComponent>("HurtBoxComponent");
    // This hit goes straight to the hurt box, so the critical flag can be set by hand and the
    // number arrives within the call, without a step.
    hurt_box->handle_hit(true, 12.6);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "13");
    EXPECT_TRUE(shown[1].crit);
}

TEST_F(EnemyTest, ABossRevealsItselfForTwoSecondsThenChases) {
    add_hero({0, 0}, 20);
    std::vector<engine::Vec2> camera_moves;
    bus().move_camera_to.connect(listener, [&](engine::Vec2 p) { camera_moves.push_back(p); });
    Enemy* boss = add_enemy({900, 700}, "GitanSkeleton3", enemy_stats(), true);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->get_is_boss());
    EXPECT_EQ(boss->get_current_state(), STATE::NOTHING);
    // The camera move is raised while the boss is entering, so the listener has to be connected
    // before it is added.
    ASSERT_EQ(camera_moves.size(), 1u);
    EXPECT_EQ(camera_moves[0], (engine::Vec2{900, 700}));
    const std::string roar = services.get<game::SoundManager>().file_for(game::Const::SOUNDS.get("MonsterAttack"));
    ASSERT_FALSE(roar.empty());
    EXPECT_EQ(std::count(played.begin(), played.end(), roar), 1);

    // These steps stop three short of two seconds and the next five end two past it, so the reveal
    // may be off by only a few steps.
    step(2 * STEPS_PER_SECOND - 3);
    EXPECT_EQ(boss->get_current_state(), STATE::NOTHING);
    EXPECT_EQ(boss->get_position(), (engine::Vec2{900, 700})) << "it stands still while revealed";
    step(5);
    EXPECT_EQ(boss->get_current_state(), STATE::PATROL);
    step();
    EXPECT_LT(boss->get_velocity().x, 0);
}

TEST_F(EnemyTest, ABossLeavesWithTheDungeonWithoutDying) {
    add_hero({0, 0});
    Enemy* boss = add_enemy({900, 700}, "", enemy_stats(), true);
    Enemy* plain = add_enemy({900, 900});
    int deaths = 0;
    bus().enemy_die.connect(listener, [&](double) { ++deaths; });
    // The step below frees the boss, after which its raw pointer must not be read; weak references
    // can still tell who survived. Up to that step the deletion is only queued, so the boss itself
    // can be asked.
    engine::WeakRef<Enemy> boss_ref(boss), plain_ref(plain);
    bus().exit_dungeon.emit();
    EXPECT_TRUE(boss->is_queued_for_deletion());
    step();
    EXPECT_FALSE(boss_ref);
    EXPECT_TRUE(plain_ref);
    EXPECT_EQ(deaths, 0);
}

}  // namespace
}  // namespace enemy_test
