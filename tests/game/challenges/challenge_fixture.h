// The dungeon and tower tests' game: the shared headless game with the whole world scene started (the real hero,
// spawner and HUD with its pages), the popups and tips the bus was asked for, and the sounds played counted by
// their logical paths.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "game/characters/enemy.h"
#include "game/characters/player.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/rewards/master_fixture.h"
#include "game/ui/hud/hud.h"
#include "game/ui/widgets/modal_queue.h"
#include "game/world/enemy_home.h"
#include "game/world/world.h"
#include "support/game_fixture.h"

namespace challenge_test {

class ChallengeTest : public ::testing::Test {
protected:
    ChallengeTest() : recorder(*fixture.bus) {}

    // The world from its file, started, with the HUD as its last child.
    void start_world() {
        world = fixture.instance<game::World>(game::World::SCENE);
        ASSERT_NE(world, nullptr);
        hud = dynamic_cast<game::Hud*>(world->get_child(world->get_child_count() - 1));
        ASSERT_NE(hud, nullptr);
        home = world->get_enemy_home();
        fixture.frames(2);
    }

    // A control of the page, pressed through the Gui.
    bool press(game::PAGE page, std::string_view path) {
        auto* control = hud->get_page(page)->get_node_as<engine::Control>(path);
        EXPECT_NE(control, nullptr) << "no " << path;
        return control && fixture.click(*control);
    }

    template <class T = engine::Control>
    T* on_page(game::PAGE page, std::string_view path) const {
        T* found = hud->get_page(page)->get_node_as<T>(path);
        EXPECT_NE(found, nullptr) << "no " << path;
        return found;
    }

    // Every modal panel up or waiting closed with Escape, as the player may (a popup without Cancel takes it as
    // Yes): while one is up it holds every press.
    void close_modals() {
        for (int guard = 0; guard < 20; ++guard) {
            fixture.frames(1);
            if (hud->get_modals()->shown()) {
                fixture.press_key("Escape");
            } else if (hud->get_modals()->waiting() == 0) {
                return;
            }
        }
        ADD_FAILURE() << "modal panels kept coming";
    }

    game::Player* hero() const { return dynamic_cast<game::Player*>(fixture.master->player.get()); }

    // The bosses on the field (those leaving at the end of the frame excluded).
    std::vector<game::Enemy*> bosses() const {
        std::vector<game::Enemy*> out;
        for (engine::Node* child : home->get_children())
            if (auto* e = dynamic_cast<game::Enemy*>(child); e && e->get_is_boss() && !e->is_queued_for_deletion())
                out.push_back(e);
        return out;
    }

    int plays(std::string_view logical_path) const {
        const std::string file = fixture.services.get<game::SoundManager>().file_for(logical_path);
        int n = 0;
        for (const auto& sound : fixture.played) n += sound.file == file;
        return n;
    }

    int popups_titled(std::string_view title) const {
        int n = 0;
        for (const auto& popup : recorder.popups) n += popup.title == title;
        return n;
    }

    test_support::GameFixture fixture;
    rewards_test::BusRecorder recorder;
    game::World* world = nullptr;
    game::Hud* hud = nullptr;
    game::EnemyHome* home = nullptr;
};

}  // namespace challenge_test
