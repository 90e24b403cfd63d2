// The HUD tests' game: the shared headless game with the HUD either alone under the root (a stand-in record for
// the hero's stats) or inside the whole world scene (the real hero). Records the tooltip requests and counts the
// sounds played by their logical paths.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/resources/character_data.h"
#include "game/ui/hud/hud.h"
#include "game/world/world.h"
#include "support/game_fixture.h"

namespace hud_test {

class HudTest : public ::testing::Test {
protected:
    HudTest() {
        fixture.bus->change_item_tooltip_state.connect(listener, [this](const game::InventoryItemPtr& item, bool, bool,
                                                                        bool, bool, const game::InventoryItemPtr&) {
            if (!item) ++tooltip_closes;
        });
    }

    // The HUD alone, with a hero record of 1000 hp and 500 magic at level 3 (the HUD shows nothing without one).
    game::Hud* lone_hud() {
        auto hero = std::make_shared<game::CharacterData>();
        hero->set_max_hp(1000);
        hero->set_hp(1000);
        hero->set_max_magic(500);
        hero->set_magic(500);
        hero->set_level(3);
        fixture.master->player_output_data = hero;
        hud = fixture.instance<game::Hud>(game::Hud::SCENE);
        return hud;
    }

    // The world scene from its file with the HUD as its last child, started.
    game::Hud* world_hud() {
        world = fixture.instance<game::World>(game::World::SCENE);
        if (!world) return nullptr;
        hud = dynamic_cast<game::Hud*>(world->get_child(world->get_child_count() - 1));
        EXPECT_NE(hud, nullptr) << "the HUD is not the world's last child";
        fixture.frames(2);
        return hud;
    }

    template <class T = engine::Control>
    T* node(std::string_view path) const {
        T* found = hud->get_node_as<T>(path);
        EXPECT_NE(found, nullptr) << "no " << path;
        return found;
    }

    // A node of the potion strip, whose names belong to its own scene.
    template <class T = engine::Control>
    T* strip_node(std::string_view path) const {
        engine::Node* strip = node<engine::Node>("%HealingItemsBar");
        T* found = strip ? strip->get_node_as<T>(path) : nullptr;
        EXPECT_NE(found, nullptr) << "no " << path << " in the potion strip";
        return found;
    }

    int plays(std::string_view logical_path) const {
        const std::string file = fixture.services.get<game::SoundManager>().file_for(logical_path);
        int n = 0;
        for (const auto& sound : fixture.played) n += sound.file == file;
        return n;
    }

    void press_key(const char* key) { fixture.press_key(key); }

    test_support::GameFixture fixture;
    engine::Object listener;
    int tooltip_closes = 0;
    game::Hud* hud = nullptr;
    game::World* world = nullptr;
};

}  // namespace hud_test
