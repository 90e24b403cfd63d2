// TowerState: what the tower keeps of the climbs, the best floor ever reached, saved per slot under
// "tower_current_best_level" (field_table.h). It follows the floor Master records when a climb ends, so the best
// is kept whether or not the tower page exists, and a load of the slot restores it (0 for a slot without one).
// One instance lives in the service registry, provided by the tower system; the tower page reads it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/object.h"
#include "game/global/field_table.h"

namespace game {

class EventBus;
class Master;
class TesselSaver;

class TowerState : public engine::Object {
    // First, so that the field can reach it.
    FieldTable fields_;

public:
    static constexpr const char* BEST_LEVEL_KEY = "tower_current_best_level";

    TowerState(EventBus& bus, TesselSaver& saver, Master& master);

    Field<std::int64_t> current_best_level{fields_,
                                           {.name = "current_best_level",
                                            .key = BEST_LEVEL_KEY,
                                            .start = 0,
                                            .valid = between<std::int64_t>(0, 1'000'000'000)}};

    const FieldTable& fields() const { return fields_; }

private:
    void on_load_save();
    void on_master_changed(std::string_view field);

    Master& master_;
};

}  // namespace game
