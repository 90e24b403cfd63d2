#include "game/statistics/statistics_state.h"

#include <algorithm>
#include <charconv>

#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/items/inventory_item.h"

namespace game {

StatisticsState::StatisticsState(EventBus& bus, TesselSaver& saver, Master& master)
    : fields_("Statistics", saver), master_(master) {
    bus.load_save.connect(*this, [this] { on_load_save(); });
    bus.enemy_die.connect(*this, [this](double) { kills.add(1); });
    bus.player_dead.connect(*this, [this] { deaths.add(1); });
    // Every hit the hero's side lands on an enemy shows its number; that is the one place the bus tells of it.
    bus.show_damage_number.connect(*this,
                                   [this](engine::Vec2, const std::string& text, bool) { on_damage_dealt(text); });
    bus.player_hited.connect(*this,
                             [this](double damage) { damage_taken.set(damage_taken() + std::max(damage, 0.0)); });
    // The best stage and floor follow the game state's fields, whoever assigns them (the stage's own handler of
    // completed_level runs after this service's would).
    master.field_changed.connect(*this, [this](std::string_view name) {
        if (name == "current_level") note_stage();
        if (name == "current_tower_level")
            best_tower_floor.set(std::max(best_tower_floor(), master_.current_tower_level()));
    });
    bus.new_drop_item.connect(*this, [this](const InventoryItemPtr& item, engine::Vec2) {
        if (!item) return;
        const std::string quality(Const::name_of(item->quality));
        items_found.modify([&quality](engine::Map& found) {
            const engine::Variant* now = found.find(quality);
            found.set(quality, (now ? now->to_int() : 0) + 1);
        });
    });
    bus.gacha_pull_1.connect(*this, [this] { gacha_pulls.add(1); });
    bus.get_friend.connect(*this, [this](std::int64_t) { companions_gained.add(1); });
    bus.enter_dungeon_and_success.connect(*this, [this] { dungeons_won.add(1); });
}

std::int64_t StatisticsState::items_found_of(Const::EQUIPMENT_QUALITY quality) const {
    const engine::Variant* count = items_found()->find(std::string(Const::name_of(quality)));
    return count ? count->to_int() : 0;
}

std::int64_t StatisticsState::highest_stage() const { return std::max(best_stage(), master_.current_level()); }

void StatisticsState::add_play_time(double seconds) {
    if (seconds > 0) play_seconds.set(play_seconds() + seconds);
}

void StatisticsState::on_load_save() {
    // A slot saved before the figures existed holds none of them: it starts from zero, not from another slot's.
    for (FieldBase* field : fields_.fields())
        if (!fields_.restore(*field)) field->reset_to_start();
    // The game state's own load, after this one, assigns the slot's stage, which the best stage then follows.
    fields_.write_all();
}

void StatisticsState::on_damage_dealt(const std::string& number) {
    double damage = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), damage);
    if (ec != std::errc() || end != number.data() + number.size() || !(damage > 0)) return;
    damage_dealt.set(damage_dealt() + damage);
    best_hit.set(std::max(best_hit(), damage));
}

void StatisticsState::note_stage() { best_stage.set(std::max(best_stage(), master_.current_level())); }

}  // namespace game
