// The map boundary on a real map: an enemy slipping out of the field is removed without dying, the hero is
// revived at the revive point without a death, and other bodies are left alone.
#include <gtest/gtest.h>

#include "engine/physics/character_body_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "field_fixture.h"
#include "game/characters/enemy.h"
#include "game/combat/combat_layers.h"

using field_test::FieldTest;

namespace {

class BoundaryTest : public FieldTest {
protected:
    // The map joins the world before a test adds its bodies, so the boundary is already there when
    // they arrive. If the prefab does not load, load() has already recorded the failure and the
    // world stays without a map.
    BoundaryTest() {
        auto map = load(std::string(field_test::MAP_DIR) + "GrassLand");
        if (map) world->add_child(std::move(map));
    }

    // Returns a borrowed pointer, or null after recording a failure. The world owns the enemy, and
    // the pointer dangles once the boundary has removed it.
    game::Enemy* add_enemy(engine::Vec2 at) {
        auto node = load(std::string(game::Enemy::SKINS_DIR) + "Enemy");
        auto* enemy = dynamic_cast<game::Enemy*>(node.get());
        if (!enemy) {
            ADD_FAILURE() << "the enemy's prefab holds no Enemy";
            return nullptr;
        }
        // The record is attached before the enemy enters the tree, so it arrives with its level
        // and health already set.
        auto data = std::make_shared<game::CharacterData>();
        data->set_level(1);
        data->set_max_hp(100);
        data->set_hp(100);
        enemy->set_data(data);
        enemy->set_position(at);
        world->add_child(std::move(node));
        return enemy;
    }
};

}  // namespace

// One point just past each side of the field.
TEST_F(BoundaryTest, AnEnemyLeavingTheFieldOnAnySideIsRemovedWithNothingRaised) {
    int enemy_die = 0;
    bus->enemy_die.connect(listener, [&](double) { ++enemy_die; });
    const std::int64_t coins = master->coins();
    struct Side {
        const char* name;
        engine::Vec2 outside;
    };
    // Each point lies 260 units past one edge, for example y = 5760 + 260 = 6020 at the bottom,
    // while the other coordinate stays within the field.
    for (const Side& side : {Side{"top", {1620, -260}}, Side{"bottom", {1620, field_test::FIELD_HEIGHT + 260}},
                             Side{"left", {-260, 2000}}, Side{"right", {field_test::FIELD_WIDTH + 260, 4000}}}) {
        SCOPED_TRACE(side.name);
        game::Enemy* enemy = add_enemy({1620, 1200});
        ASSERT_NE(enemy, nullptr);
        int dead = 0;
        enemy->dead.connect(listener, [&] { ++dead; });
        frames(2);
        // Counted while the enemy is still a child, so its removal alone must lower the number by
        // exactly one; a dropped coin would make up the difference.
        const std::size_t children = world->get_child_count();
        // Tells whether the node still exists without touching it, as the raw pointer must not be
        // used after the next frame.
        engine::WeakRef<engine::Node> watched(enemy);
        ASSERT_TRUE(watched);
        enemy->set_position(side.outside);
        frames(1);
        EXPECT_FALSE(watched);
        EXPECT_EQ(dead, 0);
        // Nothing was left where it went: no coins, no drops.
        EXPECT_EQ(world->get_child_count(), children - 1);
    }
    EXPECT_EQ(enemy_die, 0);
    EXPECT_EQ(master->coins(), coins);
}

TEST_F(BoundaryTest, TheHeroLeavingTheFieldRevivesAtTheRevivePointWithoutDying) {
    game::Player* hero = add_hero();
    ASSERT_NE(hero, nullptr);
    // Health and magic start far from full, so the refill checked at the end cannot pass by
    // itself.
    hero->get_output_data()->set_hp(5);
    hero->get_output_data()->set_magic(0);
    hero->set_position({-300, 2880});
    // One frame is enough for the move to the revive point, whereas the refill is checked only
    // after the hero has had time to get up.
    frames(1);
    EXPECT_EQ(hero->get_global_position(), field_test::REVIVE_POINT);
    seconds(3);  // the hero gets up
    const game::CharacterDataPtr& out = hero->get_output_data();
    EXPECT_DOUBLE_EQ(out->hp(), out->max_hp());
    EXPECT_DOUBLE_EQ(out->magic(), out->max_magic());
    // Rules out a maximum of 5 or less, with which the equality above would hold without any
    // healing.
    EXPECT_GT(out->hp(), 5);
    EXPECT_EQ(player_dead, 0);
    EXPECT_EQ(player_relife, 1);
    EXPECT_FALSE(hero->get_die_sign());
}

TEST_F(BoundaryTest, OtherBodiesAreLeftAlone) {
    auto body = std::make_unique<engine::CharacterBody2D>("Companion");
    // The body carries the HERO_BODY layer but is no Player, so the layer alone must not get it
    // revived or removed.
    body->set_collision_layer(game::combat_layers::bit(game::combat_layers::HERO_BODY));
    auto shape = std::make_unique<engine::CollisionShape2D>("Shape");
    shape->set_radius(36);
    body->add_child(std::move(shape));
    body->set_position({-300, 1000});
    engine::WeakRef<engine::Node> companion(world->add_child(std::move(body)));
    // Longer than the single frame in which an enemy is removed or the hero moved, so a reaction
    // would have shown by now.
    frames(3);
    EXPECT_TRUE(companion);
    EXPECT_EQ(player_relife, 0);
}
