// Every companion skin as the game ships it: it replaces the default rig, carries the clips its way of fighting
// plays, is dressed in pictures that exist, and fights as its kind says (a weapon-bone hit box striking with the
// companion's stats, or a projectile prefab and a spawn point). The default look keeps the default rig.
#include "game/characters/friend_skin.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_index.h"
#include "engine/render/sprite_2d.h"
#include "friend_fixture.h"
#include "game/combat/base_bullet.h"
#include "game/combat/hit_box_component.h"

namespace friend_test {
namespace {

using FriendSkinTest = FriendTest;

// Adds one companion per row of a table and compares the rig it ends up with against what its kind
// promises. The kind decides the clips and which half of the combat checks applies: a hit box on
// the weapon bone for melee, a spawn point and a bullet prefab for the rest. Two further tests
// take the other path, where the default rig has to survive. Companions are freed and a step is
// run between rows, so each skin is tested on an empty field.
enum class Kind { MELEE, ARCHER, MAGE };

struct SkinCase {
    const char* skin;
    Kind kind;
    // Null for melee rows, and read only in the ranged branch.
    const char* bullet;  // ranged skins
};

const SkinCase SKINS[] = {
    {"ElfRanger", Kind::ARCHER, "FriendArrow"},   {"DwarfGuard", Kind::MELEE, nullptr},
    {"SwordMonk", Kind::MELEE, nullptr},          {"ShadowNinja", Kind::MELEE, nullptr},
    {"DarkElf2", Kind::MAGE, "FriendShadowBolt"}, {"FrostMage", Kind::MAGE, "FriendFrostBolt"},
    {"VikingBerserker", Kind::MELEE, nullptr},    {"BladeSaint", Kind::MELEE, nullptr},
    {"VoidAssassin", Kind::MELEE, nullptr},       {"DawnArcher", Kind::ARCHER, "FriendLightArrow"},
};

TEST_F(FriendSkinTest, EverySkinTakesTheRigOverWithItsClipsAndWayOfFighting) {
    // The index is built once from the resource directory and answers whether a texture path
    // exists there.
    const engine::AssetIndex index(ASCEND_RES_DIR);
    for (const SkinCase& c : SKINS) {
        SCOPED_TRACE(c.skin);
        Friend* companion = add_friend(c.skin, {0, 0});
        ASSERT_NE(companion, nullptr);
        auto* display = companion->get_node_as<engine::Node2D>("Display");
        EXPECT_EQ(display->get_node("Skeleton"), nullptr);  // the default rig is gone
        auto* skin = display->get_node_as<game::FriendSkin>(c.skin);
        ASSERT_NE(skin, nullptr);

        const bool ranged = c.kind != Kind::MELEE;
        EXPECT_EQ(companion->get_range_attack(), ranged);
        // Mages are tested for first because they count as ranged too; the other order would give
        // them the archers' shooting clip.
        const char* atk = c.kind == Kind::MAGE ? "scml/Casting Spells" : ranged ? "scml/Shooting" : "scml/Attacking";
        const char* move = c.kind == Kind::MAGE ? "scml/Moving Forward" : "scml/Walking";
        EXPECT_EQ(companion->get_atk_animation_name(), atk);
        EXPECT_EQ(companion->get_move_animation_name(), move);
        engine::AnimationPlayer* player = companion->get_animation_player();
        ASSERT_NE(player, nullptr);
        // The companion must play through the skin's own player. Holding on to the default rig's
        // player would leave it with one that went away with that rig.
        EXPECT_EQ(player, skin->get_animation_player());
        for (const char* clip : {atk, move, Friend::DYING_ANIMATION}) EXPECT_TRUE(player->has_animation(clip)) << clip;

        game::HitBoxComponent* hit_box = skin->get_hitbox_component();
        if (ranged) {
            EXPECT_EQ(hit_box, nullptr);
            EXPECT_EQ(companion->get_bullet_scene_name(), c.bullet);
            ASSERT_NE(companion->get_range_bullet_spwan_point(), nullptr);
            EXPECT_TRUE(skin->is_ancestor_of(companion->get_range_bullet_spwan_point()));
            // The prefab is built by name without firing a shot, so a misspelt or absent bullet
            // scene shows up here and not in the middle of a fight.
            auto bullet = services.get<game::Builder>().build_a_custome_bullet(friend_stats(), true, c.bullet);
            EXPECT_NE(dynamic_cast<game::BaseBullet*>(bullet.get()), nullptr);
        } else {
            ASSERT_NE(hit_box, nullptr);
            EXPECT_EQ(hit_box->get_parent(), skin->get_node(game::FriendSkin::WEAPON_BONE));
            EXPECT_TRUE(hit_box->is_player_hitbox());
            EXPECT_EQ(hit_box->get_buff_manager(), companion->get_buff_manager());
            // The weapon must share the companion's live output record and buff manager, or its
            // blows would not follow changes to the companion's stats.
            EXPECT_EQ(hit_box->attacker_data(), companion->get_output_data());
        }

        // Dressed in its own pictures, every one of which the build made.
        auto* body = skin->get_node_as<engine::Sprite2D>("Skeleton/Body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->get_texture(), std::string("Assets/Characters/Friends/") + c.skin + "/Body.png");
        for (const char* bone : {"Skeleton/Body", "Skeleton/Body/Head", "Skeleton/Body/Weapon", "Skeleton/Body/Bow"}) {
            auto* sprite = skin->get_node_as<engine::Sprite2D>(bone);
            // All four sprites must exist in each skin, even one that the way of fighting does not
            // use; such a sprite may be hidden.
            ASSERT_NE(sprite, nullptr) << bone;
            // A hidden sprite is never drawn, so its texture path is not checked.
            if (sprite->is_visible()) {
                EXPECT_TRUE(index.exists(sprite->get_texture())) << bone << ": " << sprite->get_texture();
            }
        }
        companion->queue_free();
        step();
    }
}

TEST_F(FriendSkinTest, DefaultLookKeepsTheDefaultRigAndMeleeClips) {
    // Both names stand for the default look and must leave the prefab's rig in place, melee clips
    // included.
    for (const char* skin : {"", "默认"}) {
        SCOPED_TRACE(skin);
        Friend* companion = add_friend(skin, {0, 0});
        auto* skeleton = companion->get_node_as<engine::Node2D>("Display/Skeleton");
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(companion->get_animation_player(), skeleton->get_node("AnimationPlayer"));
        EXPECT_FALSE(companion->get_range_attack());
        EXPECT_EQ(companion->get_atk_animation_name(), "scml/Attacking");
        EXPECT_EQ(companion->get_move_animation_name(), "scml/Walking");
        // A bullet name is set even though the default look fights in melee, so the name alone
        // does not tell whether a companion is ranged.
        EXPECT_EQ(companion->get_bullet_scene_name(), "BaseBullet");
        companion->queue_free();
        step();
    }
}

TEST_F(FriendSkinTest, AMissingSkinKeepsTheDefaultRig) {
    // An unknown name must not leave the companion without a body: the old rig may only go once a
    // replacement is there. Its animation player has to remain as well, since the clips are played
    // through it.
    Friend* companion = add_friend("NoSuchSkin", {0, 0});
    EXPECT_NE(companion->get_node("Display/Skeleton"), nullptr);
    EXPECT_NE(companion->get_animation_player(), nullptr);
}

}  // namespace
}  // namespace friend_test
