// An enemy's death: the experience it is worth, the coins, the coin stack, `dead` once, the chances of an item,
// a currency and a potion, one death only, removal at the end of the frame; and where its drop appears.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/camera_2d.h"
#include "engine/scene/scene_file.h"
#include "game/characters/enemy_fixture.h"
#include "game/global/builder.h"
#include "game/items/inventory_item.h"

namespace enemy_test {
namespace {

// Goes through the live record and needs no hit box. The death runs inside set_hp, so callers can
// check signals and coins at once, but the enemy is removed only by the next step.
void kill(Enemy& enemy) { enemy.get_output_data()->set_hp(0); }

TEST_F(EnemyTest, AKillIsWorthThreeAndAHalfTimesItsLevelAndMoreAfterAscensions) {
    // The rows fit 4.5 times the enemy's level, plus a tenth of that per ascension. Hero level 17
    // gives enemy level 10, so 45, and with two ascensions 45 * 1.2 = 54; hero level 9 gives level
    // 2, so 9, and with one ascension 9.9.
    const struct {
        std::int64_t hero_level;  // the enemy's level is hero level - 7 from level 8 on
        std::int64_t fly_count;
        double xp;
    } cases[] = {{1, 0, 4.5}, {17, 2, 54}, {17, 0, 45}, {9, 1, 9.9}};
    Fighter* hero = add_hero({0, 0});
    std::vector<double> raised;
    bus().enemy_die.connect(listener, [&](double xp) { raised.push_back(xp); });
    for (const auto& c : cases) {
        // Level and ascensions are set before the enemy is added, because it takes its level from
        // the hero on entering.
        hero->output_data()->set_level(c.hero_level);
        master().fly_count.set(c.fly_count);
        Enemy* enemy = add_enemy({2000, 2000});
        ASSERT_NE(enemy, nullptr);
        raised.clear();
        kill(*enemy);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_NEAR(raised[0], c.xp, 1e-9) << "hero " << c.hero_level << ", ascensions " << c.fly_count;
        step();
    }
}

TEST_F(EnemyTest, DeathRaisesEverythingOnceAndTheEnemyLeavesAtTheEndOfTheFrame) {
    add_hero({0, 0});
    Enemy* enemy = add_enemy({1500, 1800});
    std::vector<std::string> order;
    bool counted_during_enemy_die = false;
    bus().enemy_die.connect(listener, [&](double) {
        // The enemy is only queued for deletion when it dies, so it must still be in its group
        // here; a listener counting the enemies left has to allow for the dying one.
        order.push_back("enemy_die");
        counted_during_enemy_die = tree->get_nodes_in_group(Enemy::GROUP).size() == 1;
    });
    enemy->dead.connect(listener, [&] { order.push_back("dead"); });
    // Taken with the enemy still a child. After the step one child has gone and one has come, so
    // the count is the same and the coin stack is the last child, at index count - 1.
    const std::size_t world_children = world->get_child_count();
    engine::WeakRef<Enemy> ref(enemy);

    kill(*enemy);
    kill(*enemy);  // a second zero-health signal after death
    // A negative health is tried as well as a repeated zero: neither may raise the signals or pay
    // a second time.
    enemy->get_output_data()->set_hp(-5);
    EXPECT_EQ(order, (std::vector<std::string>{"enemy_die", "dead"}));
    EXPECT_TRUE(counted_during_enemy_die) << "counts made during enemy_die still include it";
    EXPECT_EQ(enemy->get_current_state(), STATE::DEAD);
    EXPECT_TRUE(enemy->is_queued_for_deletion());
    // Revival sends sleeping enemies back to the chase, so a dead one waiting for its removal must
    // be shown to ignore it.
    bus().player_relife.emit();
    EXPECT_EQ(enemy->get_current_state(), STATE::DEAD) << "nothing brings it back";

    step();
    EXPECT_FALSE(ref);
    ASSERT_EQ(world->get_child_count(), world_children) << "the enemy went, the coin stack came";
    auto* stack = dynamic_cast<engine::Node2D*>(world->get_child(world_children - 1));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->get_scene_file_path(), game::prefabs::COIN_STACK);
    EXPECT_EQ(stack->get_position(), (engine::Vec2{1500, 1800}));
}

TEST_F(EnemyTest, AnEnemyRemovedWithoutDyingRaisesAndPaysNothing) {
    add_hero({0, 0});
    Enemy* enemy = add_enemy({1500, 1800});
    // One counter serves all three signals, since each of them must stay silent.
    int raised = 0;
    bus().enemy_die.connect(listener, [&](double) { ++raised; });
    enemy->dead.connect(listener, [&] { ++raised; });
    bus().new_drop_item.connect(listener, [&](game::InventoryItemPtr, engine::Vec2) { ++raised; });
    const std::int64_t coins = master().coins();
    const std::size_t world_children = world->get_child_count();
    enemy->queue_free();
    step();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(master().coins(), coins);
    // One child fewer means the enemy left and no coin stack took its place.
    EXPECT_EQ(world->get_child_count(), world_children - 1);
}

// Many kills with the game's seeded random source: every pay-out stays in its range and comes about as often as
// its chance says.
TEST_F(EnemyTest, PayOutsFollowTheirChances) {
    constexpr int KILLS = 300;
    constexpr std::int64_t LEVEL = 3;
    // The enemy enters seven levels below the hero, so a hero of level 10 gives enemies of level
    // 3.
    add_hero({0, 0}, LEVEL + 7);
    std::map<std::int64_t, int> coin_gains;
    int items = 0, monies = 0, potions = 0;
    std::set<std::string> money_keys, potion_keys;
    bus().new_drop_item.connect(listener, [&](game::InventoryItemPtr item, engine::Vec2) {
        ++items;
        // Inside a lambda this assertion leaves only the callback; it keeps the next line from
        // reading a null item.
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item->quality, game::Const::EQUIPMENT_QUALITY::GOLD) << "enemy drops are never gold";
    });
    bus().get_money.connect(listener, [&](std::string key, std::int64_t value) {
        ++monies;
        money_keys.insert(key);
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 10);
    });
    bus().player_get_healing_potion.connect(listener, [&](std::string key, std::int64_t count) {
        ++potions;
        potion_keys.insert(key);
        EXPECT_EQ(count, 1);
    });
    for (int i = 0; i < KILLS; ++i) {
        Enemy* enemy = add_enemy({2000, 2000});
        ASSERT_EQ(enemy->get_data()->level(), LEVEL);
        // Coins are read right before and right after the kill, so the difference is this enemy's
        // pay-out alone.
        const std::int64_t before = master().coins();
        kill(*enemy);
        ++coin_gains[master().coins() - before];
        step();
    }
    // A pay-out is the level times 0 to 5, so at level 3 the possible gains are 0, 3, 6, 9, 12 and
    // 15.
    for (const auto& [gain, count] : coin_gains) {
        EXPECT_EQ(gain % LEVEL, 0) << gain;
        EXPECT_GE(gain, 0);
        EXPECT_LE(gain, 5 * LEVEL);
    }
    // Indexing the map adds a missing gain with count 0, so a pay-out that never came fails the
    // check. It also changes the map, so it stays after the loop over it.
    EXPECT_GT(coin_gains[0], 0) << "a kill may pay no coins";
    EXPECT_GT(coin_gains[5 * LEVEL], 0);
    // Expected 48, 30 and 150 of 300, each with a margin of about four standard deviations.
    EXPECT_GE(items, 25);
    EXPECT_LE(items, 75);
    EXPECT_GE(monies, 12);
    EXPECT_LE(monies, 52);
    // For example, 150 of 300 is a chance of one half, with a deviation of sqrt(300 * 0.5 * 0.5),
    // about 8.7; four of those are about 35, which gives 115 to 185.
    EXPECT_GE(potions, 115);
    EXPECT_LE(potions, 185);
    for (const std::string& key : money_keys) EXPECT_TRUE(master().moneys()->contains(key)) << key;
    EXPECT_EQ(potion_keys, (std::set<std::string>{"hp", "mp"}));
}

TEST_F(EnemyTest, TheDropAppearsAtTheEnemysScreenPositionAwayFromOtherDrops) {
    add_hero({0, 0});
    auto* camera = world->add_child(std::make_unique<engine::Camera2D>("Camera"));
    // The enemy's offset from the camera, (-600, -1440), is halved by this zoom to (-300, -720) on
    // the screen.
    camera->set_zoom(0.5);
    camera->set_position({1500, 2500});
    camera->make_current();
    Enemy* enemy = add_enemy({900, 1060});  // about (240, 240) on the screen
    step();
    const engine::Vec2 screen = camera->field_to_screen(enemy->get_global_position());
    // Both coordinates must lie below the limit, or the search would not go on until it finds
    // room.
    ASSERT_LT(screen.x, Enemy::DROP_SEARCH_LIMIT);
    ASSERT_LT(screen.y, Enemy::DROP_SEARCH_LIMIT);
    const auto occupied = [this] { return master().occupied_positions()->items; };
    auto distance_to_nearest = [&](engine::Vec2 p) {
        // Starts far above any real distance, so an empty list counts as plenty of room.
        double best = 1e18;
        for (const auto& q : occupied()) best = std::min(best, (q.to_vec2() - p).length());
        return best;
    };

    EXPECT_EQ(enemy->get_drop_item_position(), screen) << "a free spot is kept";
    // A crowd of drops around the spot: the search goes on until it finds room.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) occupy(screen + engine::Vec2{dx * 15.0, dy * 15.0});
    // The crowd is a 5 by 5 grid 15 apart, so no point inside it is more than about 10.6 from a
    // drop. Asking for a position does not record it, so every try meets the same crowd.
    for (int i = 0; i < 20; ++i) {
        const engine::Vec2 p = enemy->get_drop_item_position();
        EXPECT_FALSE(enemy->is_position_occupied(p));
        EXPECT_GE(distance_to_nearest(p), Enemy::DROP_SPACING);
    }
}

TEST_F(EnemyTest, BeyondTheSearchCornerOneNudgeIsAllADropGets) {
    add_hero({0, 0});
    Enemy* enemy = add_enemy({900, 900});  // no camera: the screen position is the field position
    step();
    const engine::Vec2 spot = enemy->get_global_position();
    ASSERT_GT(spot.x, Enemy::DROP_SEARCH_LIMIT);
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) occupy(spot + engine::Vec2{dx * 10.0, dy * 10.0});
    // Where the nudge lands may vary, so one occupied result in twenty tries is enough to show
    // that the search stopped.
    bool kept_occupied = false;
    for (int i = 0; i < 20; ++i) {
        const engine::Vec2 p = enemy->get_drop_item_position();
        EXPECT_LE(std::abs(p.x - spot.x), Enemy::DROP_SPACING);
        EXPECT_LE(std::abs(p.y - spot.y), Enemy::DROP_SPACING);
        EXPECT_NE(p, spot) << "one nudge";
        kept_occupied = kept_occupied || enemy->is_position_occupied(p);
    }
    EXPECT_TRUE(kept_occupied) << "an occupied spot is kept after the one nudge";
}

TEST_F(EnemyTest, TwoKillsAtOneSpotDropTwentyApart) {
    add_hero({0, 0});
    std::vector<engine::Vec2> drops;
    bus().new_drop_item.connect(listener, [&](game::InventoryItemPtr, engine::Vec2 p) {
        drops.push_back(p);
        // Without this the second kill would find the spot free and drop at the same place.
        occupy(p);  // as the drop records itself
    });
    // Items come by chance, so kills are repeated until two have dropped, with 200 as the bound.
    for (int i = 0; i < 200 && drops.size() < 2; ++i) {
        Enemy* enemy = add_enemy({300, 300});
        kill(*enemy);
        step();
    }
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_GE((drops[0] - drops[1]).length(), Enemy::DROP_SPACING);
}

}  // namespace
}  // namespace enemy_test
