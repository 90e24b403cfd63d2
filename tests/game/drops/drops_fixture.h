// The drop and bag tests' world: a headless game's services over the built resources (the drops classes among
// the registered node classes) with a recording sound device, a field node registered as Master.world,
// recorders of the bus signals the drops and the bag raise, and items made by hand. One DropsWorld is alive at
// a time (one service registry); a save round trip makes a second one over the same save folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/recording_audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/items/inventory_item.h"
#include "support/temp_dir.h"
#include "support/test_game_config.h"

namespace drops_test {

inline constexpr int FRAMES_PER_SECOND = 60;

inline game::InventoryItemPtr make_item(std::string name,
                                        game::Const::EQUIPMENT_QUALITY quality = game::Const::EQUIPMENT_QUALITY::NORMAL,
                                        std::int64_t price = 0,
                                        game::Const::EQUIPMENT_TYPE type = game::Const::EQUIPMENT_TYPE::头盔) {
    auto item = std::make_shared<game::InventoryItem>();
    item->name = std::move(name);
    item->quality = quality;
    item->price = price;
    item->type = type;
    item->texture_path = "Assets/Texture/Icons/头盔/1.png";
    return item;
}

// What the bus carried, in order: "add_item:<name>", "remove_item:<name>", "gold", "tooltip_closed", ...
class BusLog : public engine::Object {
public:
    explicit BusLog(game::EventBus& bus) {
        bus.add_item.connect(*this, [this](game::InventoryItemPtr item) {
            added.push_back(item);
            events.push_back("add_item:" + (item ? item->name : std::string("-")));
        });
        bus.remove_item.connect(*this, [this](game::InventoryItemPtr item) {
            events.push_back("remove_item:" + (item ? item->name : std::string("-")));
        });
        bus.player_getd_gold_equipment.connect(*this, [this] { events.emplace_back("gold"); });
        bus.update_inventory.connect(*this, [this] { events.emplace_back("update_inventory"); });
        bus.change_item_tooltip_state.connect(
            *this, [this](game::InventoryItemPtr item, bool, bool, bool, bool, game::InventoryItemPtr) {
                events.push_back(item ? "tooltip:" + item->name : "tooltip_closed");
            });
    }
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    std::vector<game::InventoryItemPtr> added;
    std::vector<std::string> events;
};

class DropsWorld {
public:
    explicit DropsWorld(const std::filesystem::path& save_dir) {
        game::install_game_services(
            services,
            test_support::test_game_config(save_dir, 7, std::make_unique<test_support::RecordingAudioBackend>(sounds)));
        tree = &services.get<engine::SceneTree>();
        bus = &services.get<game::EventBus>();
        master = &services.get<game::Master>();
        saver = &services.get<game::TesselSaver>();
        world = tree->get_root()->add_child(std::make_unique<engine::Node2D>("World"));
        master->world = world;
        log = std::make_unique<BusLog>(*bus);
    }

    // A prefab instance as its behaviour class, or nullptr.
    template <class T>
    std::unique_ptr<T> build(std::string_view prefab) {
        std::unique_ptr<engine::Node> node = services.get<game::Builder>().build(prefab);
        if (!dynamic_cast<T*>(node.get())) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(node.release()));
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) tree->advance(1.0 / FRAMES_PER_SECOND);
    }

    // A tap (press and release) at a point of the 1080 × 1920 canvas.
    void tap(engine::Vec2 at) {
        for (bool pressed : {true, false}) {
            engine::InputEvent event;
            event.kind = engine::InputKind::MOUSE_BUTTON;
            event.button = engine::MouseButton::LEFT;
            event.position = at;
            event.pressed = pressed;
            tree->push_input(event);
        }
    }

    test_support::RecordingAudioBackend::Log sounds;
    engine::Services services;
    engine::SceneTree* tree = nullptr;
    game::EventBus* bus = nullptr;
    game::Master* master = nullptr;
    game::TesselSaver* saver = nullptr;
    engine::Node2D* world = nullptr;
    std::unique_ptr<BusLog> log;
};

class DropsTest : public ::testing::Test {
protected:
    DropsTest() { engine::set_log_quiet(true); }
    ~DropsTest() override { engine::set_log_quiet(false); }

    // The next run of the game over the same saves: the old world and every node of it are gone.
    void restart() {
        world.reset();
        world.emplace(saves.path());
    }

    test_support::TempDir saves;
    std::optional<DropsWorld> world{std::in_place, saves.path()};
    DropsWorld& w = *world;
};

}  // namespace drops_test
