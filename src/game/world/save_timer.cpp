/*
 * Drives a one-shot timer that is re-armed by hand: ready connects the expiry and starts the first
 * period, and an expiry that runs to its end starts the next.
 */
#include "game/world/save_timer.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/world/world.h"

namespace game {

const engine::ClassInfo& SaveTimer::static_class_info() {
    static const engine::ClassInfo info("SaveTimer", &engine::Timer::static_class_info());
    return info;
}

void SaveTimer::ready() {
    timeout.connect(*this, [this] { on_timeout(); });
    start();
}

void SaveTimer::on_timeout() {
    // Raised ahead of the write, so that what handlers put in the store during the emit goes into
    // it.
    engine::service<EventBus>().save.emit();
    auto& master = engine::service<Master>();
    const auto* world = dynamic_cast<const World*>(master.world.get());
    if (!world || !world->get_save()) return;
    // Without a chosen slot there is nowhere to write; the next expiry tries again.
    if (master.current_save_slot().empty()) {
        engine::log_warn("没有当前存档位，跳过定时存档");
    } else if (const std::int64_t now = engine::service<engine::Clock>().unix_seconds();
               !last_write_ || now - *last_write_ >= least_clock_seconds_) {
        engine::service<TesselSaver>().save(master.current_save_slot());
        // Moves only on a write, so skipped expiries do not push the next one back: with a least
        // time of 1, a write at second 100 allows another from 101.
        last_write_ = now;
    }
    start();
}

void pace_saves_by_clock(engine::Node& world) {
    if (auto* timer = dynamic_cast<SaveTimer*>(world.find_child("SaveTimer", false))) timer->set_least_clock_seconds(1);
}

}  // namespace game
