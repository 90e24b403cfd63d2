// The field's feedback effects, loaded from their prefabs: the coin burst's moves, sound and removal, the
// level-up burst that removes itself when its clip ends, and the skills' hit burst that keeps playing.
#include <gtest/gtest.h>

#include "drops_fixture.h"
#include "engine/animation/animation_player.h"
#include "game/drops/animation_vfx.h"
#include "game/drops/coin_stack.h"
#include "game/drops/level_up_animation.h"
#include "game/global/builder.h"
#include "game/global/const.h"
#include "game/global/sound_manager.h"

namespace drops_test {
namespace {

using game::AnimationVFX;
using game::CoinStack;
using game::LevelUpAnimation;

using FeedbackTest = DropsTest;

// Local to the effect's root, so the coins' expected places don't depend on where the burst stands
// in the world. The child must exist, as the pointer isn't checked.
engine::Vec2 position_of(const engine::Node& root, const char* child) {
    return root.get_node_as<engine::Node2D>(child)->get_position();
}

TEST_F(FeedbackTest, CoinStackPlaysItsSoundMovesItsCoinsInTurnAndGoesAt1point2Seconds) {
    auto built = w.build<CoinStack>(game::prefabs::COIN_STACK);
    ASSERT_NE(built, nullptr);
    // Read before the burst enters the tree, so that it is the prefab's own place and can show
    // later that the third coin hasn't moved.
    const engine::Vec2 start3 = position_of(*built, "Coin3");
    built->set_position({900, 1400});
    CoinStack* coins = w.world->add_child(std::move(built));
    engine::WeakRef<engine::Node> alive(coins);

    // No frame has run yet: entering the tree is enough to start the sound.
    ASSERT_EQ(w.sounds.sounds.size(), 1u);
    EXPECT_EQ(w.sounds.sounds[0].file,
              w.services.get<game::SoundManager>().file_for(game::Const::SOUNDS.get("CollectCoin")));
    EXPECT_EQ(w.sounds.sounds[0].bus, "GameBus");

    // Whole-number arithmetic from left to right: 60 * 4 / 10 + 1 is 25 frames, 0.417 s. Writing 4
    // / 10 first would give 0.
    w.frames(FRAMES_PER_SECOND * 4 / 10 + 1);  // just past 0.4 s: the first coin is out, the second only starting
    EXPECT_EQ(position_of(*coins, "Coin1"), (engine::Vec2{80, -24}));
    // A coin that has only started is still far from its goal, so a minimum distance is checked,
    // not an exact point.
    EXPECT_GT((position_of(*coins, "Coin2") - engine::Vec2{-71, -26}).length(), 50);
    EXPECT_EQ(position_of(*coins, "Coin3"), start3);
    w.frames(FRAMES_PER_SECOND * 4 / 10);  // just past 0.8 s: the second is out, the third only starting
    EXPECT_EQ(position_of(*coins, "Coin2"), (engine::Vec2{-71, -26}));
    EXPECT_GT((position_of(*coins, "Coin3") - engine::Vec2{-22, -27}).length(), 15);
    // 25 + 24 + 20 = 69 frames, 1.15 s; the six that follow make 75, so the removal falls on
    // either side of 1.2 s.
    w.frames(FRAMES_PER_SECOND * 35 / 100 - 1);  // 1.15 s
    ASSERT_TRUE(alive);
    w.frames(FRAMES_PER_SECOND / 10);  // 1.25 s
    EXPECT_FALSE(alive);
    // Still the one sound from the start: neither the later coins nor the removal adds another.
    EXPECT_EQ(w.sounds.sounds.size(), 1u);
}

TEST_F(FeedbackTest, LevelUpBurstPlaysDefaultAndRemovesItselfWhenItEnds) {
    auto* hero = w.world->add_child(std::make_unique<engine::Node2D>("Hero"));
    auto built = w.build<LevelUpAnimation>(game::prefabs::LEVEL_UP_ANIMATION);
    ASSERT_NE(built, nullptr);
    LevelUpAnimation* burst = hero->add_child(std::move(built));
    engine::WeakRef<engine::Node> alive(burst);
    auto* player = burst->get_node_as<engine::AnimationPlayer>("AnimationPlayer");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->get_current_animation(), "default");
    // Read now, because the player is a child of the burst and goes with it. The lower bound keeps
    // the frame count below well above zero: 0.3 s would be 18 - 3 = 15 frames.
    const double length = player->get_current_animation_length();
    ASSERT_GT(length, 0.3);

    // The clip's end is bracketed by three frames on each side, whatever its length: a clip of 1 s
    // would be checked at 57 and at 63 frames.
    w.frames(static_cast<int>(length * FRAMES_PER_SECOND) - 3);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(player->is_playing());
    w.frames(6);
    EXPECT_FALSE(alive);
    // The burst must also be gone from the hero's children, so that repeated level-ups don't pile
    // up nodes.
    EXPECT_EQ(hero->get_child_count(), 0u);
}

TEST_F(FeedbackTest, HitBurstPlaysDefaultAndStaysWithItsParent) {
    std::unique_ptr<engine::Node> built = w.services.get<game::Builder>().build_a_sprite_vfx();
    // The builder hands back a plain node; this check is what makes the static_cast below valid.
    ASSERT_NE(dynamic_cast<AnimationVFX*>(built.get()), nullptr);
    auto* ball = w.world->add_child(std::make_unique<engine::Node2D>("Ball"));
    auto* vfx = static_cast<AnimationVFX*>(ball->add_child(std::move(built)));
    engine::WeakRef<engine::Node> alive(vfx);
    vfx->set_sprite();
    engine::AnimationPlayer* player = vfx->get_animation_player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->get_current_animation(), "default");

    // Three seconds on, the clip must still be running and the node alive: unlike the level-up
    // burst, it goes only when its parent is freed.
    w.frames(3 * FRAMES_PER_SECOND);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(player->is_playing());
    EXPECT_EQ(player->get_current_animation(), "default");
    ball->queue_free();
    w.frames(1);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace drops_test
