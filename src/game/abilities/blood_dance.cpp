/*
 * Ties the effect's life to its timer and separately hands the hero a buff, so either half works
 * without the other.
 */
#include "game/abilities/blood_dance.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/timer.h"
#include "game/characters/player.h"
#include "game/global/master.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

void BloodDance::ready() {
    if (auto* timer = dynamic_cast<engine::Timer*>(get_node("Timer"))) {
        // Connected before the early returns below, so the dance still ends on time when there is
        // no hero or no such buff.
        timer->timeout.connect(*this, [this] { queue_free(); });
        timer->start();
    }
    Player* player = hero();
    TesselBuffManager* manager = player ? player->get_buff_manager() : nullptr;
    if (!manager) return;
    const TesselBaseBuffPtr buff = engine::service<Master>().get_buff_by_id(BUFF_ID);
    if (!buff) {
        engine::log_info("血之舞: 没有技能增益 {}", BUFF_ID);
        return;
    }
    manager->add_buff(buff);
}

}  // namespace game
