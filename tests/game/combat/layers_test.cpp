// Every combat component's layer and mask, for both sides, and the resets that assigning the side makes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/collision_object_2d.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/hurt_box_component.h"
#include "game/combat/vision_component.h"

namespace {

// Layers are numbered from 1, so layer n is bit n - 1: bits({2, 3}) is 2 | 4 = 6. A layer must lie
// between 1 and 32, as 0 would shift by -1.
std::uint32_t bits(std::initializer_list<int> layers) {
    std::uint32_t out = 0;
    for (int layer : layers) out |= 1u << (layer - 1);
    return out;
}

TEST(CombatLayersTest, EachComponentSitsOnAndDetectsItsLayers) {
    struct Case {
        const char* name;
        // A factory and not an object, because the initializer list copies its rows and a
        // unique_ptr cannot be copied.
        std::function<std::unique_ptr<engine::CollisionObject2D>()> make;
        std::uint32_t layer;
        std::uint32_t mask;
    };
    auto hit_box = [](bool player) {
        auto box = std::make_unique<game::HitBoxComponent>();
        box->set_is_player_hitbox(!player);  // assigning again resets both
        box->set_is_player_hitbox(player);
        return box;
    };
    // The opposite side is assigned first, so a setter that only added bits would fail: a player
    // hurt box would end on layers 4 and 6 together.
    auto hurt_box = [](bool player) {
        auto box = std::make_unique<game::HurtBoxComponent>();
        box->set_is_player_hitbox(!player);
        box->set_is_player_hitbox(player);
        return box;
    };
    auto atk_range = [](bool player) {
        auto range = std::make_unique<game::AtkRangeComponent>();
        range->set_is_player_range(!player);
        range->set_is_player_range(player);
        return range;
    };
    // The pairs must interlock: a player hit box detects layer 4, where the enemy hurt box sits,
    // and an enemy hit box detects layer 6, the player's. Hurt boxes have mask 0, so detection
    // runs from the hit box alone. Sight and attack ranges have layer 0 and only look.
    const std::vector<Case> cases{
        {"player hit box", [&] { return hit_box(true); }, bits({7}), bits({4})},
        {"enemy hit box", [&] { return hit_box(false); }, bits({5}), bits({6})},
        {"default hit box is the enemy's", [] { return std::make_unique<game::HitBoxComponent>(); }, bits({5}),
         bits({6})},
        {"player hurt box", [&] { return hurt_box(true); }, bits({6}), 0},
        {"enemy hurt box", [&] { return hurt_box(false); }, bits({4}), 0},
        {"sight circle", [] { return std::make_unique<game::VisionComponent>(); }, 0, bits({2, 3})},
        {"player attack range", [&] { return atk_range(true); }, 0, bits({3})},
        {"enemy attack range", [&] { return atk_range(false); }, 0, bits({2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = c.make();
        EXPECT_EQ(object->get_collision_layer(), c.layer);
        EXPECT_EQ(object->get_collision_mask(), c.mask);
    }
}

TEST(CombatLayersTest, SidesAreSetByName) {
    game::HitBoxComponent hit;
    // Setting the property by name must go through the same setter, so the layer changes with the
    // side and not just the flag. The true result says that the name was found and the value
    // accepted.
    EXPECT_TRUE(hit.set("is_player_hitbox", true));
    EXPECT_EQ(hit.get_collision_layer(), bits({7}));
    game::AtkRangeComponent range;
    EXPECT_TRUE(range.set("is_player_range", true));
    EXPECT_EQ(range.get_collision_mask(), bits({3}));
    EXPECT_TRUE(range.set("radius", 250.0));
    EXPECT_DOUBLE_EQ(range.get_radius(), 250);
}

}  // namespace
