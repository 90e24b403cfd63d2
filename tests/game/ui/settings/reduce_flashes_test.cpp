// Reduce flashes: with the switch on, the hero's and the enemies' hit flashes and the forge's white-out stay off; with
// it off they play. The switch is kept in the slot.
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animation_player.h"
#include "game/characters/enemy.h"
#include "game/characters/player.h"
#include "game/combat/hurt_box_component.h"
#include "game/ui/settings/accessibility.h"
#include "game/ui/settings/settings_state.h"
#include "game/world/world_fixture.h"

namespace {

// Runs in a whole world, because both flashes belong to characters that exist only there.
class ReduceFlashes : public world_test::WorldTest {};

// Depth-first search below `node`: a child is tested before its own subtree, and `node` itself is
// not tested. An empty `wanted` accepts the first T found; nullptr means there is none.
template <class T>
T* first_below(engine::Node& node, const std::function<bool(T&)>& wanted = {}) {
    for (engine::Node* child : node.get_children()) {
        if (auto* typed = dynamic_cast<T*>(child); typed && (!wanted || wanted(*typed))) return typed;
        if (T* deeper = first_below<T>(*child, wanted)) return deeper;
    }
    return nullptr;
}

TEST_F(ReduceFlashes, TheSwitchKeepsTheHitFlashesOff) {
    start_world({"Hud"});
    frames(120);
    auto* hero = dynamic_cast<game::Player*>(world->find_child("Player", false));
    ASSERT_NE(hero, nullptr);
    ASSERT_FALSE(enemies().empty());
    game::Enemy& enemy = *enemies().front();
    auto* hero_box = first_below<game::HurtBoxComponent>(*hero);
    auto* hero_flash = hero->get_node_as<engine::AnimationPlayer>("Display/EffectsPlayer");
    // Picked by its clip: an AnimationPlayer without HIT_CLIP that comes earlier in the enemy's
    // subtree is passed over.
    auto* enemy_flash = first_below<engine::AnimationPlayer>(
        enemy, [](engine::AnimationPlayer& p) { return p.has_animation(game::Enemy::HIT_CLIP); });
    ASSERT_TRUE(hero_box && hero_flash && enemy_flash);
    auto& settings = services.get<game::SettingsState>();
    // The second false shows that turning the switch off again brings the flashes back.
    for (const bool reduced : {false, true, false}) {
        SCOPED_TRACE(reduced ? "reduced" : "not reduced");
        settings.reduce_flashes.set(reduced);
        EXPECT_EQ(game::flashes_reduced(), reduced);
        EXPECT_TRUE(saver->get_data("setting_reduce_flashes") == engine::Variant(reduced));
        // A clip still running from the round before would count as playing, so both start
        // stopped. No frame passes between the hits and the checks.
        hero_flash->stop();
        enemy_flash->stop();
        hero_box->handle_hit(false, 1);
        enemy.show_damage_label(5, false);
        EXPECT_EQ(hero_flash->is_playing(), !reduced);
        EXPECT_EQ(enemy_flash->is_playing(), !reduced);
    }
}

}  // namespace
