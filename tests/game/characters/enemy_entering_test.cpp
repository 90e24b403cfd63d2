// An enemy entering the field: its skin, its records and circles, the random affixes, the level it takes from
// the hero, its health, the announcement of the first enemy; and every skin prefab as the game ships it.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_index.h"
#include "engine/navigation/navigation_agent_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_test_util.h"
#include "engine/scene/timer.h"
#include "game/characters/enemy_fixture.h"
#include "game/characters/other_enemy.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/vision_component.h"

namespace enemy_test {
namespace {

// An unknown skin name must not leave the enemy without a rig: it keeps the default skeleton and
// its melee attack. The chibi skin shows that the attack clip follows the rig, not just the choice
// between melee and ranged.
TEST_F(EnemyTest, ASkinReplacesTheDefaultSkeletonAndDecidesTheAttack) {
    add_hero({0, 0});
    const struct {
        const char* skin;
        const char* rig;  // the node under Display that is the rig now
        bool ranged;
        const char* clip;
    } cases[] = {
        {"", "Skeleton", false, "scml/Attacking"},
        {"默认", "Skeleton", false, "scml/Attacking"},
        {"Skeleton3", "Skeleton3", false, "scml/Attacking"},
        {"Mummy2", "Mummy2", false, "scml/Slashing"},  // chibi
        {"SkeletonArcher2", "SkeletonArcher2", true, "scml/Shooting"},
        {"NoSuchSkin", "Skeleton", false, "scml/Attacking"},  // keeps the default look
    };
    for (const auto& c : cases) {
        Enemy* enemy = add_enemy({2000, 2000}, c.skin);
        ASSERT_NE(enemy, nullptr);
        auto* display = enemy->get_node_as<engine::Node2D>("Display");
        game::OtherEnemy* rig = enemy->get_rig();
        ASSERT_NE(rig, nullptr) << c.skin;
        EXPECT_EQ(rig->get_name(), c.rig) << c.skin;
        EXPECT_EQ(rig->get_parent(), display) << c.skin;
        // No step runs in the loop before this count, so the default skeleton has to be out of
        // Display at once; a removal that waited for the end of the frame would leave two rigs.
        int rigs = 0;
        for (engine::Node* child : display->get_children()) rigs += dynamic_cast<game::OtherEnemy*>(child) != nullptr;
        EXPECT_EQ(rigs, 1) << c.skin << ": the default skeleton is gone";
        EXPECT_EQ(enemy->get_character_animation(), rig->get_animation_player()) << c.skin;
        EXPECT_EQ(enemy->get_range_attack(), c.ranged) << c.skin;
        EXPECT_EQ(enemy->get_atk_animation_name(), c.clip) << c.skin;
        // A ranged enemy shoots from its rig's spawn point, while a melee one needs a hit box tied
        // to its own buff manager, or its swings would not carry its stats.
        if (c.ranged) {
            EXPECT_EQ(enemy->get_range_bullet_spwan_point(), rig->get_bullet_spawn_point()) << c.skin;
        } else {
            ASSERT_NE(rig->get_hitbox_component(), nullptr) << c.skin;
            EXPECT_EQ(rig->get_hitbox_component()->get_buff_manager(), enemy->get_buff_manager())
                << c.skin << ": the weapon strikes with the enemy's stats";
        }
        enemy->queue_free();
        step();
    }
}

TEST_F(EnemyTest, TheHandedRecordBecomesTheBaseAndTheCirclesFollowItsOutput) {
    add_hero({0, 0});
    auto record = enemy_stats();
    record->set_vision(510);
    record->set_atk_range(135);
    record->set_atk_speed(0.7);
    Enemy* enemy = add_enemy({2000, 2000}, "", record);
    ASSERT_NE(enemy, nullptr);
    // This is the handed-in object itself, not a copy, so entering the field changes the caller's
    // record, its level among other things. Tests that need untouched stats make a new record for
    // each enemy.
    EXPECT_EQ(enemy->get_data(), record);
    EXPECT_EQ(enemy->get_data(), enemy->get_buff_manager()->compute_data());
    EXPECT_EQ(enemy->get_output_data(), enemy->get_buff_manager()->output_data());
    // Read by property name rather than through the getter, so renaming the property would break
    // this even where the getter still works.
    EXPECT_EQ(enemy->get("output_data").as<game::CharacterData>(), enemy->get_output_data()) << "hurt boxes read it";
    EXPECT_DOUBLE_EQ(enemy->get_vision()->get_radius(), 510);
    EXPECT_DOUBLE_EQ(enemy->get_atk_range()->get_radius(), 135);
    // The attack speed is used as a wait in seconds, so a larger value means slower strikes.
    EXPECT_DOUBLE_EQ(enemy->get_atk_timer()->get_wait_time(), 0.7);
    // A one-shot timer stops when it runs out, so it has to be started again for each further
    // strike.
    EXPECT_TRUE(enemy->get_atk_timer()->is_one_shot());
    // Both circles look for the registered hero, so the hero must exist before the enemy enters;
    // that is why each test adds it first.
    EXPECT_EQ(enemy->get_vision()->get_target(), master().player.get());
    EXPECT_EQ(enemy->get_atk_range()->get_target(), master().player.get());
    EXPECT_EQ(enemy->get_current_state(), STATE::PATROL);
}

TEST_F(EnemyTest, AnEnemyEntersAtFullHealth) {
    add_hero({0, 0}, 20);
    Enemy* table_enemy = add_enemy({2000, 2000});
    // With no record handed in, the enemy must still have usable stats, a level and full health,
    // which the checks after the loop look at more closely.
    Enemy* plain = add_enemy({2500, 2000}, "", nullptr);  // the prefab's own stats
    for (Enemy* enemy : {table_enemy, plain}) {
        ASSERT_NE(enemy, nullptr);
        const auto& out = enemy->get_output_data();
        EXPECT_GT(out->max_hp(), 40) << "the level's gains raise the maximum";
        // Health has to be filled after the level's gains have raised the maximum; filled earlier,
        // it would stay at the lower value.
        EXPECT_DOUBLE_EQ(out->hp(), out->max_hp());
    }
    EXPECT_EQ(plain->get_output_data()->name(), "骷髅");
    EXPECT_GT(plain->get_output_data()->damage(), 0);
}

TEST_F(EnemyTest, TheLevelFollowsTheHerosLevel) {
    // The level is the hero's minus 7, but at least 1, and a boss gets 2 more after that limit.
    // Hero 20 gives 13, or 15 for a boss; hero 1 gives a boss 1 + 2 = 3, not a limited -4.
    const struct {
        std::int64_t hero_level;
        bool boss;
        std::int64_t enemy_level;
    } cases[] = {{1, false, 1},   {7, false, 1},  {8, false, 1}, {9, false, 2},
                 {20, false, 13}, {20, true, 15}, {1, true, 3}};
    Fighter* hero = add_hero({0, 0});
    for (const auto& c : cases) {
        hero->output_data()->set_level(c.hero_level);
        // Each case gets a new record, because entering writes the final level into it.
        Enemy* enemy = add_enemy({2000, 2000}, "", enemy_stats(), c.boss);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->get_data()->level(), c.enemy_level) << "hero " << c.hero_level << " boss " << c.boss;
        EXPECT_EQ(enemy->get_output_data()->level(), c.enemy_level);
        // The enemy is gone before the hero's level changes for the next case.
        enemy->queue_free();
        step();
    }
}

TEST_F(EnemyTest, RandomAffixesCountTheHandedInLevelUpToSix) {
    add_hero({0, 0}, 30);  // the final level (23) must not decide the count
    // The count is the smaller of the record's level and 6: a record of level 3 gives three
    // affixes and one of level 9 gives six.
    const struct {
        std::int64_t record_level;
        std::size_t affixes;
    } cases[] = {{1, 1}, {3, 3}, {6, 6}, {9, 6}};
    for (const auto& c : cases) {
        Enemy* enemy = add_enemy({2000, 2000}, "", enemy_stats(c.record_level));
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->get_buff_manager()->buff_count(), c.affixes) << "level " << c.record_level;
        // The record's own level is overwritten with 30 - 7 = 23 on entering, so the affixes must
        // be counted before that happens; counted afterwards, every case would give six.
        EXPECT_EQ(enemy->get_data()->level(), 23);
        enemy->queue_free();
        step();
    }
}

TEST_F(EnemyTest, TheFirstEnemyAnnouncesItself) {
    add_hero({0, 0});
    int shown = 0;
    bus().first_enemy_show.connect(listener, [&] { ++shown; });
    add_enemy({2000, 2000});
    // An ordinary enemy stays silent even when it is the first one on the field: the flag passed
    // to the second one decides, not the number of enemies.
    EXPECT_EQ(shown, 0);
    add_enemy({2000, 2000}, "", enemy_stats(), false, true);
    EXPECT_EQ(shown, 1);
}

TEST_F(EnemyTest, TheNavigationTargetIsTheHerosMarkerFromTheStart) {
    Fighter* hero = add_hero({400, 300});
    // Moved before the enemy enters. With the hero at (400, 300) the marker lies at (320, 300),
    // and the agent must already aim there without a step having run.
    hero->get_node_as<engine::Node2D>("marker")->set_position({-80, 0});
    Enemy* enemy = add_enemy({2000, 2000});
    auto* agent = enemy->get_node_as<engine::NavigationAgent2D>("NavigationAgent2D");
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->get_target_position(), (engine::Vec2{320, 300}));
}

// Every skin the game names, loaded as the enemy loads it: a rig root with its clips and the part it fights with,
// every picture of it known to the asset index, and not one warning.
TEST_F(EnemyTest, EverySkinPrefabLoadsWithItsClips) {
    auto& loader = services.get<engine::SceneLoader>();
    const auto& assets = services.get<engine::AssetIndex>();
    // The fixed list is joined with the skins named by the two enemy tables, so a table entry
    // naming a missing prefab fails here too. A skin named twice is simply loaded twice.
    std::vector<std::string> skins(game::Master::ENEMYS_SKINS.begin(), game::Master::ENEMYS_SKINS.end());
    for (const auto& name : master().enemys()) skins.push_back(name.second->skin_name);
    for (const auto& name : master().dungeon_enemys()) skins.push_back(name.second->skin_name);
    for (const std::string& skin : skins) {
        // Made anew for each skin and before loading, so a warning from the loader is caught as
        // well and is reported under the right skin.
        scene_test::LogCapture log;
        std::unique_ptr<engine::Node> built = loader.instantiate(std::string(Enemy::SKINS_DIR) + skin);
        auto* rig = dynamic_cast<game::OtherEnemy*>(built.get());
        ASSERT_NE(rig, nullptr) << skin;
        engine::AnimationPlayer* clips = rig->get_animation_player();
        ASSERT_NE(clips, nullptr) << skin;
        // Chibi is asked first, so a rig that is both chibi and ranged would be checked for the
        // chibi clip.
        const char* attack = rig->get_chibi()          ? Enemy::CHIBI_CLIP
                             : rig->get_range_attack() ? Enemy::SHOOT_CLIP
                                                       : Enemy::MELEE_CLIP;
        for (const char* clip : {Enemy::IDLE_CLIP, Enemy::WALK_CLIP, attack})
            EXPECT_TRUE(clips->has_animation(clip)) << skin << " " << clip;
        if (rig->get_range_attack()) {
            EXPECT_NE(rig->get_bullet_spawn_point(), nullptr) << skin;
        } else {
            ASSERT_NE(rig->get_hitbox_component(), nullptr) << skin;
            // The attack clip moves the weapon, so a hit box hung anywhere else in the rig would
            // not follow the swing.
            EXPECT_EQ(rig->get_hitbox_component()->get_parent()->get_name(), "Weapon") << skin << ": swept by the clip";
            EXPECT_FALSE(rig->get_hitbox_component()->is_player_hitbox()) << skin;
        }
        // Walks the whole tree with an explicit stack. The children of a hidden sprite are still
        // visited; only its own texture goes unchecked.
        std::vector<engine::Node*> pending{rig};
        while (!pending.empty()) {
            engine::Node* node = pending.back();
            pending.pop_back();
            for (engine::Node* child : node->get_children()) pending.push_back(child);
            auto* sprite = dynamic_cast<engine::Sprite2D*>(node);
            if (sprite && sprite->is_visible()) {
                EXPECT_TRUE(assets.exists(sprite->get_texture())) << skin << ": " << sprite->get_texture();
            }
        }
        engine::AnimationPlayer* flash = rig->get_effects_player();
        ASSERT_NE(flash, nullptr) << skin;
        EXPECT_TRUE(flash->has_animation(Enemy::HIT_CLIP)) << skin;
        // Binding every clip to the rig names a missing bone or property in the log.
        auto* field = world->add_child(std::move(built));
        // The rig now belongs to the world, but these players are the same objects as before the
        // move, so the pointers taken above still hold.
        for (engine::AnimationPlayer* player : {clips, flash})
            for (const auto& clip : player->get_animation_list()) {
                // Each clip is started and given one step while the rig is in the tree, so that a
                // track with no target shows up in the log.
                player->play(clip);
                step();
            }
        // Checked after every clip has been played, so it covers the loading and the binding
        // together.
        EXPECT_EQ(log.text(), "") << skin;
        field->queue_free();
        step();
    }
}

}  // namespace
}  // namespace enemy_test
