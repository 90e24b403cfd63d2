// The clips a player reads from an "animations" map are cached per service registry: players of one registry
// share them, another registry reads its own, and the cache never keeps a map (a scene file's data) alive.
#include "engine/animation/clip_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../scene/scene_test_util.h"
#include "engine/animation/animation_node_classes.h"
#include "engine/animation/animation_player.h"
#include "engine/core/services.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "support/temp_dir.h"

using engine::Animation;
using engine::AnimationPlayer;
using engine::ClipCache;
using engine::MapPtr;
using engine::Services;

namespace {

// The clip has no tracks; its length alone tells one test clip from another.
Animation clip_of_length(double length) {
    Animation clip;
    clip.length = length;
    return clip;
}

// "walk" of the given length, and "broken", which cannot be read.
MapPtr clip_map(double length) {
    // Both entries sit in one map, so a test can show that the unreadable clip does not keep the
    // readable one from loading.
    MapPtr map = engine::make_map();
    map->set(std::string("walk"), clip_of_length(length).to_variant());
    map->set(std::string("broken"), 3);
    return map;
}

}  // namespace

TEST(ClipCache, PlayersOfOneRegistryShareClipsAndAnotherRegistryReadsItsOwn) {
    // Held until the end of the test: the cache does not own the map, so letting go of it early
    // would bring the expected sizes of 1 down to 0.
    const MapPtr clips = clip_map(1.0);
    // Declared outside both blocks so that the players outlive the registries; their clips must
    // stay valid after the cache is gone.
    AnimationPlayer first_a, first_b, second_a;
    {
        // No registry is passed to set_animations, so the player has to find the one alive at the
        // time of the call. That is why the calls stand inside this block.
        Services services;
        auto& cache = services.emplace<ClipCache>();
        first_a.set_animations(clips);
        first_b.set_animations(clips);
        // The size counts maps, not clips or players: one map with two names, set on two players,
        // makes one entry.
        EXPECT_EQ(cache.size(), 1u);
    }
    ASSERT_NE(first_a.get_animation("walk"), nullptr);
    EXPECT_EQ(first_a.get_animation("walk"), first_b.get_animation("walk"));
    {
        Services services;
        auto& cache = services.emplace<ClipCache>();
        EXPECT_EQ(cache.size(), 0u);
        second_a.set_animations(clips);
        EXPECT_EQ(cache.size(), 1u);
    }
    ASSERT_NE(second_a.get_animation("walk"), nullptr);
    // Both clips have the same content, so the addresses are compared. The first player still
    // holds its clip, so its address cannot have been reused.
    EXPECT_NE(second_a.get_animation("walk"), first_a.get_animation("walk"));
}

TEST(ClipCache, KeepsNoMapAliveAndReadsANewMapAfresh) {
    Services services;
    auto& cache = services.emplace<ClipCache>();
    AnimationPlayer player;
    MapPtr clips = clip_map(1.0);
    // A weak pointer watches the map without owning it, so expiry proves that neither the player
    // nor the cache holds on to it.
    const std::weak_ptr<engine::Map> watched = clips;
    player.set_animations(clips);
    clips.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(cache.size(), 0u);

    // The temporary map dies at the end of this statement, yet the player keeps the clip it read.
    // The new map may also land at the address just freed; a length of 2.5 instead of 1.0 shows
    // that the old clip is not handed out for it.
    player.set_animations(clip_map(2.5));
    ASSERT_NE(player.get_animation("walk"), nullptr);
    EXPECT_DOUBLE_EQ(player.get_animation("walk")->length, 2.5);
    EXPECT_EQ(cache.size(), 0u);  // that map is gone again
}

TEST(ClipCache, AClipThatCannotBeReadIsLoggedForEveryPlayer) {
    const MapPtr clips = clip_map(1.0);
    // The second pass has no cache in the registry: players must then still read their clips and
    // log the same lines.
    for (const bool cached : {true, false}) {
        Services services;
        if (cached) services.emplace<ClipCache>();
        scene_test::LogCapture log;
        AnimationPlayer a("A"), b("B");
        a.set_animations(clips);
        b.set_animations(clips);
        EXPECT_TRUE(a.has_animation("walk")) << cached;
        EXPECT_FALSE(a.has_animation("broken")) << cached;
        // One unreadable clip times two players gives two lines, even when the second player is
        // served from the cache.
        EXPECT_EQ(log.line_count(), 2) << log.text();
        EXPECT_NE(log.text().find("A 的动画 \"broken\""), std::string::npos) << log.text();
        EXPECT_NE(log.text().find("B 的动画 \"broken\""), std::string::npos) << log.text();
    }
}

// Instances of one file share its clips; once the loader forgets the file, an edited file is read again.
TEST(ClipCache, InstancesOfASceneFileShareClipsUntilTheLoaderForgetsTheFile) {
    test_support::TempDir dir;
    const auto write_rig = [&](double length) {
        test_support::write_bytes(dir / "Rig.json",
                                  R"({"class": "AnimationPlayer", "properties": {"animations": {"walk": {"length": )" +
                                      std::to_string(length) + R"(, "tracks": []}}}})");
    };
    write_rig(1.0);
    Services services;
    auto& classes = services.emplace<engine::NodeClasses>();
    engine::register_animation_node_classes(classes);
    auto& loader = services.emplace<engine::SceneLoader>(dir.path(), classes);
    auto& cache = services.emplace<ClipCache>();

    // Gives null both for a failed load and for a root of another class, so the null checks below
    // catch either.
    const auto walk_of = [](const std::unique_ptr<engine::Node>& rig) {
        auto* player = dynamic_cast<AnimationPlayer*>(rig.get());
        return player ? player->get_animation("walk") : nullptr;
    };
    const auto first = loader.instantiate("Rig");
    const auto second = loader.instantiate("Rig");
    ASSERT_NE(walk_of(first), nullptr);
    EXPECT_EQ(walk_of(first), walk_of(second));
    EXPECT_EQ(cache.size(), 1u);

    write_rig(2.0);
    // The file is rewritten before the loader forgets it, so the next instantiate reads the new
    // text. Forgetting also drops the last hold on the old map, which empties the cache although
    // two instances are still alive.
    loader.clear_cache();
    EXPECT_EQ(cache.size(), 0u);
    const auto edited = loader.instantiate("Rig");
    ASSERT_NE(walk_of(edited), nullptr);
    EXPECT_DOUBLE_EQ(walk_of(edited)->length, 2.0);
    // The earlier instance keeps the clip it was given; editing the file does not reach into it.
    EXPECT_DOUBLE_EQ(walk_of(first)->length, 1.0);
}
