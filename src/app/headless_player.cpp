#include "app/headless_player.h"

#include <memory>
#include <optional>
#include <set>

#include "engine/core/services.h"
#include "game/characters/player.h"
#include "game/global/const.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/items/bag_keeper.h"
#include "game/items/inventory.h"
#include "game/items/inventory_item.h"
#include "game/system/super_computer.h"
#include "game/tessel/tessel_buff_manager.h"
#include "game/ui/inventory/inventory_models.h"

namespace app {

namespace {

namespace Const = game::Const;

game::InventoryItemPtr worn_item(const game::CharacterData& base, Const::EQUIPMENT_TYPE type) {
    return std::dynamic_pointer_cast<game::InventoryItem>(base.quipment(type));
}

// Every quality an enemy drops; a legendary item comes only as a reward and stays.
constexpr Const::EQUIPMENT_QUALITY RECYCLED[] = {Const::EQUIPMENT_QUALITY::NORMAL, Const::EQUIPMENT_QUALITY::BLUE,
                                                 Const::EQUIPMENT_QUALITY::YELLOW,
                                                 Const::EQUIPMENT_QUALITY::DEEP_YELLOW};

}  // namespace

HeadlessPlayer::HeadlessPlayer() : engine::Node("HeadlessPlayer") {}

void HeadlessPlayer::physics_process(double /*delta*/) {
    if (++steps_ % LOOK_EVERY_STEPS == 0) look_at_bag();
}

void HeadlessPlayer::look_at_bag() {
    auto* hero = dynamic_cast<game::Player*>(engine::service<game::Master>().player.get());
    if (!hero || !hero->get_compute_data()) return;
    put_on_what_is_better(*hero);
    recycle();
}

double HeadlessPlayer::strength_of(const game::CharacterDataPtr& base,
                                   const std::vector<game::TesselBaseBuffPtr>& buffs) {
    if (!base) return 0;
    // A manager of its own, so the hero's records and buffs stay as they are.
    game::TesselBuffManager trial;
    trial.set_compute_data(base->copy());
    trial.add_buff_list(buffs);
    trial.compute();
    const game::CharacterDataPtr& out = trial.output_data();
    return game::SuperComputer::get_average_damage(out, nullptr) * out->max_hp();
}

std::vector<game::TesselBaseBuffPtr> HeadlessPlayer::worn_buffs_with(const game::CharacterData& base,
                                                                     const game::InventoryItemPtr& item) {
    std::vector<game::TesselBaseBuffPtr> buffs;
    for (std::size_t i = 0; i < Const::Members<Const::EQUIPMENT_TYPE>::names.size(); ++i) {
        const auto type = static_cast<Const::EQUIPMENT_TYPE>(i);
        const game::InventoryItemPtr worn = item && item->type == type ? item : worn_item(base, type);
        if (!worn) continue;
        const auto more = worn->buffs();
        buffs.insert(buffs.end(), more.begin(), more.end());
    }
    return buffs;
}

void HeadlessPlayer::put_on_what_is_better(game::Player& hero) {
    const game::InventoryPtr& bag = engine::service<game::Master>().player_inventory;
    if (!bag) return;
    auto& bus = engine::service<game::EventBus>();
    const auto strength_now = [&hero] {
        const game::CharacterDataPtr& base = hero.get_compute_data();
        return strength_of(base, worn_buffs_with(*base, nullptr));
    };
    // Weighed only when a new arrival is to be compared with it: most looks find nothing new.
    std::optional<double> now;
    // Putting an item on changes the bag: go through what it held when the look began. An item judged once stays
    // behind what is worn (that only gets better), so only new arrivals are weighed.
    const std::vector<game::InventoryItemPtr> items = bag->item_list();
    std::set<std::weak_ptr<game::InventoryItem>, std::owner_less<>> seen;
    for (const game::InventoryItemPtr& item : items) {
        seen.insert(item);
        if (judged_.contains(item)) continue;
        if (!now) now = strength_now();
        const game::CharacterDataPtr& base = hero.get_compute_data();
        if (strength_of(base, worn_buffs_with(*base, item)) <= *now) continue;
        bus.equipment_up.emit(item->type, item);
        now.reset();
    }
    // What left the bag is forgotten; an item taken off comes back as a new arrival.
    judged_ = std::move(seen);
}

void HeadlessPlayer::recycle() {
    game::BagKeeper* keeper = game::find_bag_keeper(*this);
    if (!keeper) return;
    if (!recycling_set_) {
        recycling_set_ = true;
        keeper->set_auto_recycle_is_active(true);
        for (const Const::EQUIPMENT_QUALITY quality : RECYCLED) keeper->add_auto_recycle_target(quality);
    }
    keeper->auto_recycle();
}

}  // namespace app
