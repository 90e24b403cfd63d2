/*
 * Takes the payment for a pull, draws and grants the rewards, and keeps a trimmed history of them.
 * pull() handles one draw completely before the next, and remember() appends its record and drops
 * old ones from the front. The history is kept oldest first for this, and newest_first() reverses
 * it for display.
 */
#include "game/gacha/gacha_state.h"

#include "engine/core/log.h"
#include "game/gacha/gacha_draw.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/time_manager.h"

namespace game {

GachaState::GachaState(EventBus& bus, TesselSaver& saver, Master& master, TimeManager& time, engine::Random& random)
    : bus_(bus), master_(master), time_(time), random_(random), fields_("Gacha", saver) {
    bus.load_save.connect(*this, [this] {
        // Restoring comes first: writing before it would store the values held from before the
        // load.
        fields_.restore_all();
        fields_.write_all();
    });
}

bool GachaState::valid_history(const engine::ListPtr& history) {
    for (const engine::Variant& item : history->items)
        if (!item.as<GachaRecord>()) return false;
    return true;
}

std::vector<GachaState::Pulled> GachaState::pull(std::int64_t pool_id, std::int64_t count) {
    if (count < 1) return {};
    // The whole batch is checked up front: 9 stones for 10 draws stop here, before any stone is
    // spent.
    if (master_.gacha_money() < count) {
        bus_.new_tips.emit(NO_STONES);
        return {};
    }
    const GachaPoolPtr pool = offered_pool(master_, pool_id);
    if (!pool) return {};
    std::vector<Pulled> out;
    for (std::int64_t i = 0; i < count; ++i) {
        bus_.gacha_pull_1.emit();
        master_.gacha_money.add(-1);
        const Draw draw = pick_draw(master_, *pool, random_);
        if (!draw.reward) continue;
        // Granted inside the loop because pick_draw() checks the roster: a companion won on draw 3
        // can then come as a memory on draw 7.
        draw.reward->get_reward(false);
        remember(std::make_shared<GachaRecord>(time_.get_current_time_resource()->unix_seconds, pool_id,
                                               draw.reward->type, draw.reward->reward_value, draw.duplicate));
        out.push_back({draw.reward, draw.duplicate, draw_text(draw.reward->type, draw.reward->reward_value)});
    }
    master_.save_all_invenrory();
    engine::log_info("祈愿 {} 次，卡池 {}", count, pool_id);
    return out;
}

void GachaState::remember(GachaRecordPtr record) {
    // Read before the record is moved into the list.
    const std::int64_t now = record->time;
    history.modify([&](engine::List& list) {
        list.items.emplace_back(std::move(record));
        // The oldest go once both the 90 days and the last 500 draws are kept without them.
        std::size_t drop = 0;
        // With 503 records of which the first two are over 90 days old, two are dropped and the
        // third ends the loop. If all were that old, three would go and 500 stay.
        while (list.items.size() - drop > KEEP_AT_LEAST) {
            const auto oldest = list.items[drop].as<GachaRecord>();
            if (oldest && now - oldest->time < KEEP_SECONDS) break;
            ++drop;
        }
        list.items.erase(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(drop));
    });
}

std::vector<GachaRecordPtr> GachaState::newest_first() const {
    std::vector<GachaRecordPtr> out;
    const auto& items = history()->items;
    out.reserve(items.size());
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (auto record = it->as<GachaRecord>()) out.push_back(std::move(record));
    return out;
}

}  // namespace game
