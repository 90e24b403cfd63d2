// StatisticsState: the hero's lifetime figures of a slot, counted from the event bus and declared as a field table
// (field_table.h): play time, kills, deaths, damage dealt and taken, the best single hit, the highest stage and
// tower floor (followed on Master's fields), items found by quality, gacha pulls and the companions they gave, dungeons
// won. Nothing an ascension does clears them. A continued slot restores them (a slot saved before they existed starts
// them at zero). One instance lives in the service registry, provided by the statistics system.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "game/global/const.h"
#include "game/global/field_table.h"

namespace game {

class EventBus;
class Master;
class TesselSaver;

class StatisticsState : public engine::Object {
    FieldTable fields_;
    Master& master_;

public:
    StatisticsState(EventBus& bus, TesselSaver& saver, Master& master);

    Field<double> play_seconds{fields_, {.name = "play_seconds", .key = "statistics_play_seconds", .start = 0.0}};
    Field<std::int64_t> kills{fields_, {.name = "kills", .key = "statistics_kills", .start = 0}};
    Field<std::int64_t> deaths{fields_, {.name = "deaths", .key = "statistics_deaths", .start = 0}};
    Field<double> damage_dealt{fields_, {.name = "damage_dealt", .key = "statistics_damage_dealt", .start = 0.0}};
    Field<double> damage_taken{fields_, {.name = "damage_taken", .key = "statistics_damage_taken", .start = 0.0}};
    Field<double> best_hit{fields_, {.name = "best_hit", .key = "statistics_best_hit", .start = 0.0}};
    Field<std::int64_t> best_stage{fields_, {.name = "best_stage", .key = "statistics_best_stage", .start = 0}};
    Field<std::int64_t> best_tower_floor{
        fields_, {.name = "best_tower_floor", .key = "statistics_best_tower_floor", .start = 0}};
    // Quality member name ("GOLD") -> items of that quality dropped for the hero.
    Field<engine::MapPtr> items_found{
        fields_, {.name = "items_found", .key = "statistics_items_found", .start = [] { return engine::make_map(); }}};
    Field<std::int64_t> gacha_pulls{fields_, {.name = "gacha_pulls", .key = "statistics_gacha_pulls", .start = 0}};
    Field<std::int64_t> companions_gained{
        fields_, {.name = "companions_gained", .key = "statistics_companions_gained", .start = 0}};
    Field<std::int64_t> dungeons_won{fields_, {.name = "dungeons_won", .key = "statistics_dungeons_won", .start = 0}};

    std::int64_t items_found_of(Const::EQUIPMENT_QUALITY quality) const;
    // The best stage, counting the one the hero stands on: a new hero is on stage 1 before any stage changes.
    std::int64_t highest_stage() const;
    // The battle screen's clock: game seconds spent in the world.
    void add_play_time(double seconds);
    const FieldTable& fields() const { return fields_; }

private:
    void on_load_save();
    void on_damage_dealt(const std::string& number);
    void note_stage();
};

}  // namespace game
