#include "game/tower/tower_state.h"

#include "game/global/event_bus.h"
#include "game/global/master.h"

namespace game {

TowerState::TowerState(EventBus& bus, TesselSaver& saver, Master& master) : fields_("Tower", saver), master_(master) {
    bus.load_save.connect(*this, [this] { on_load_save(); });
    master.field_changed.connect(*this, [this](std::string_view field) { on_master_changed(field); });
}

void TowerState::on_load_save() {
    // Another slot's best must not carry over into a slot that never climbed.
    if (!fields_.restore(current_best_level)) current_best_level.set(0);
    fields_.write_all();
}

void TowerState::on_master_changed(std::string_view field) {
    // Master records the floor reached when a climb ends, before it pays out.
    if (field != "last_tallest_tower_level") return;
    const std::int64_t reached = master_.last_tallest_tower_level();
    if (reached > current_best_level()) current_best_level.set(reached);
}

}  // namespace game
