// A headless game for the interface and world tests: the game's services over the built resources (every node
// class registered), Master started on the real tables, a fake clock, recorded sounds, and a Gui that measures
// with the recording canvas. Scenes are instanced under the tree's root; clicks go through the Gui.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_test_util.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/rewards/master_fixture.h"
#include "support/temp_dir.h"
#include "support/test_game_config.h"

namespace test_support {

class GameFixture {
public:
    explicit GameFixture(std::uint64_t seed = 7) {
        engine::set_log_quiet(true);
        game::install_game_services(
            services, test_game_config(saves.path(), seed, std::make_unique<rewards_test::RecordingAudio>(played)));
        clock = dynamic_cast<engine::FakeClock*>(&services.get<engine::Clock>());
        tree = &services.get<engine::SceneTree>();
        gui = &services.get<engine::Gui>();
        gui->set_metrics(&canvas);
        bus = &services.get<game::EventBus>();
        saver = &services.get<game::TesselSaver>();
        master = &services.get<game::Master>();
        std::string error;
        EXPECT_TRUE(master->start(ASCEND_RES_DIR, nullptr, {}, error)) << error;
    }
    ~GameFixture() { engine::set_log_quiet(false); }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // The prefab at `path`, added under the tree's root (ready at once); nullptr when it does not load.
    template <class T = engine::Node>
    T* instance(std::string_view path) {
        auto node = services.get<engine::SceneLoader>().instantiate(path);
        EXPECT_TRUE(node) << "no prefab " << path;
        if (!node) return nullptr;
        auto* added = tree->get_root()->add_child(std::move(node));
        auto* typed = dynamic_cast<T*>(added);
        EXPECT_TRUE(typed) << path << " is not of the expected class";
        return typed;
    }

    // Frames of one physics step each (timers, tweens and deferred work run).
    void frames(int n = 1) { tree->step_physics(n); }

    // A left click at the middle of the control as it is laid out now, through the Gui; false (with a failure)
    // when it is hidden or something else lies on top of it.
    bool click(engine::Control& control) {
        gui->update_layout();
        if (!control.is_visible_in_tree()) {
            ADD_FAILURE() << control.get_name() << " is hidden";
            return false;
        }
        const engine::Vec2 size = control.get_size();
        press_at(gui->screen_transform_of(control).xform({size.x / 2, size.y / 2}));
        return true;
    }

    // A left press and release at a screen point, whatever lies there.
    void press_at(engine::Vec2 at) {
        for (const bool pressed : {true, false}) {
            engine::InputEvent e;
            e.kind = engine::InputKind::MOUSE_BUTTON;
            e.button = engine::MouseButton::LEFT;
            e.pressed = pressed;
            e.position = at;
            tree->push_input(e);
        }
    }

    // A key pressed down (as the platform reports it), through the Gui and then the nodes.
    void press_key(const char* name) {
        engine::InputEvent e;
        e.kind = engine::InputKind::KEY;
        e.key = name;
        e.pressed = true;
        tree->push_input(e);
    }

    TempDir saves;
    std::vector<rewards_test::PlayedSound> played;
    ui_test::RecordingCanvas canvas;  // outlives the Gui that measures with it
    engine::Services services;
    engine::FakeClock* clock = nullptr;
    engine::SceneTree* tree = nullptr;
    engine::Gui* gui = nullptr;
    game::EventBus* bus = nullptr;
    game::TesselSaver* saver = nullptr;
    game::Master* master = nullptr;
};

}  // namespace test_support
