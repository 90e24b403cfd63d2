// The inventory interface tests' game: the headless game fixture with a world holding the bag and the
// equipment slots (registered as Master.world), a hero record, hand-made items and a recorder of the tooltip
// requests and bag signals, in the order they came.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/global/sound_manager.h"
#include "game/items/bag_keeper.h"
#include "game/items/equipment_slots.h"
#include "game/items/inventory_item.h"
#include "game/resources/character_data.h"
#include "support/game_fixture.h"

namespace inventory_test {

using Q = game::Const::EQUIPMENT_QUALITY;
using T = game::Const::EQUIPMENT_TYPE;

// Builds the small world that the inventory interface tests share and the items they put into it.
// The InventoryUiTest constructor sets up the world, bag, slots and hero in a fixed order, then
// learns which sound file a click plays. Tests act through the bus or straight on the bag, and
// BusLog, connected to the same bus, keeps what was sent for later comparison. Tests clear its
// lists, or the list of played sounds, when the setup itself would disturb a count.
inline game::InventoryItemPtr make_item(std::string name, Q quality = Q::NORMAL, T type = T::头盔,
                                        std::int64_t price = 0) {
    auto item = std::make_shared<game::InventoryItem>();
    item->name = std::move(name);
    item->quality = quality;
    item->type = type;
    item->price = price;
    item->texture_path = "Assets/Texture/Icons/头盔/1.png";
    return item;
}

// One tooltip request as the bus carried it.
struct TooltipCall {
    game::InventoryItemPtr item;
    bool down = false, move = false, display = false, differ = false;
    game::InventoryItemPtr differ_item;
    // The default comparison covers every field, and item pointers compare by identity: a second
    // item with equal contents does not match.
    bool operator==(const TooltipCall&) const = default;
};

// Listens on the bus and stores signals as data. The handlers capture this, so the object has to
// stay at one address while it is connected.
class BusLog : public engine::Object {
public:
    explicit BusLog(game::EventBus& bus) {
        bus.change_item_tooltip_state.connect(*this, [this](game::InventoryItemPtr item, bool down, bool move,
                                                            bool display, bool differ, game::InventoryItemPtr other) {
            // A tooltip request is stored twice: in full here, and as a bare word in events, so
            // its place among the other signals is kept.
            tooltips.push_back({item, down, move, display, differ, other});
            events.emplace_back("tooltip");
        });
        bus.update_inventory.connect(*this, [this] { events.emplace_back("update_inventory"); });
        bus.recycle_equipment.connect(*this, [this] { events.emplace_back("recycle_equipment"); });
        // The item's name is part of the event, so removing 物品0 is logged as remove:物品0. The
        // handler reads through the pointer and needs a non-null item.
        bus.remove_item.connect(*this,
                                [this](game::InventoryItemPtr item) { events.push_back("remove:" + item->name); });
        // Tips go to their own list and do not appear in events, so count does not see them.
        bus.new_tips.connect(*this, [this](std::string text) { tips.push_back(std::move(text)); });
    }
    // Matches whole strings only: counting remove: finds nothing, while remove:物品0 finds that
    // item's removals.
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    std::vector<TooltipCall> tooltips;
    std::vector<std::string> events;
    std::vector<std::string> tips;
};

class InventoryUiTest : public ::testing::Test {
protected:
    InventoryUiTest() {
        auto* root = fixture.tree->get_root();
        world = root->add_child(std::make_unique<engine::Node2D>("World"));
        // Master gets the world before the bag and the slots join it, so they can already find it
        // there when they enter the tree.
        fixture.master->world = world;
        auto bag_node = std::make_unique<game::BagKeeper>();
        bag_node->set_name("Bag");
        bag = world->add_child(std::move(bag_node));
        auto slots_node = std::make_unique<game::EquipmentSlots>();
        slots_node->set_name("EquipmentSlots");
        slots = world->add_child(std::move(slots_node));
        hero = std::make_shared<game::CharacterData>();
        fixture.master->player_data = hero;
        // Both fields share one record, so a change made through hero is seen whichever of the two
        // is read.
        fixture.master->player_output_data = hero;
        // The file the click resolves to; the next frame lets the same sound play again.
        fixture.services.get<game::SoundManager>().play_ui_sound(game::Master::CLICK_SOUNDS);
        // If no sound was played, click_file keeps its initial mark and is not overwritten.
        if (!fixture.played.empty()) click_file = fixture.played.back().file;
        // The trial sound is dropped so that clicks_played starts from zero in each test.
        fixture.played.clear();
        fixture.frames(1);
    }

    // How many interface clicks the sound device played.
    int clicks_played() const {
        return static_cast<int>(std::count_if(fixture.played.begin(), fixture.played.end(),
                                              [this](const auto& sound) { return sound.file == click_file; }));
    }

    const game::InventoryPtr& inventory() const { return bag->get_inventory(); }
    // Items go straight into the inventory, without a bus signal, and are all helmets. Numbering
    // restarts at 0 on each call, so two calls give repeated names.
    void fill(int count, Q quality = Q::BLUE, std::int64_t price = 0) {
        for (int i = 0; i < count; ++i)
            inventory()->add_item(make_item("物品" + std::to_string(i), quality, T::头盔, price));
    }

    test_support::GameFixture fixture;
    std::string click_file = "?";
    // Declared after fixture because it needs the bus when it is built; members are destroyed in
    // reverse order, so the log also goes before the bus.
    BusLog log{*fixture.bus};
    // These three are plain pointers to nodes owned by the scene tree.
    engine::Node2D* world = nullptr;
    game::BagKeeper* bag = nullptr;
    game::EquipmentSlots* slots = nullptr;
    game::CharacterDataPtr hero;
};

}  // namespace inventory_test
