// GachaState: the gacha of a slot: the pull (paid in 神恩石, drawn and granted at once) and the pull history,
// every draw kept (time, pool, result, duplicate) for at least 90 days and at least the last 500 draws, saved
// under "gacha_history". One instance lives in the service registry, provided by the gacha system; the gacha page
// pulls through it and shows what it returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "game/gacha/gacha_record.h"
#include "game/global/field_table.h"
#include "game/rewards/reward.h"

namespace game {

class EventBus;
class Master;
class TesselSaver;
class TimeManager;

class GachaState : public engine::Object {
    // First, so that the field table can reach them.
    EventBus& bus_;
    Master& master_;
    TimeManager& time_;
    engine::Random& random_;
    FieldTable fields_;

    static bool valid_history(const engine::ListPtr& history);

public:
    static constexpr std::int64_t KEEP_SECONDS = 90 * 86'400;
    static constexpr std::size_t KEEP_AT_LEAST = 500;
    static constexpr const char* NO_STONES = "神恩石不足";
    static constexpr const char* HISTORY_TYPE = "GachaRecord";

    GachaState(EventBus& bus, TesselSaver& saver, Master& master, TimeManager& time, engine::Random& random);

    // GachaRecord records, oldest first.
    Field<engine::ListPtr> history{fields_,
                                   {.name = "gacha_history",
                                    .key = "gacha_history",
                                    .start = [] { return engine::make_list({}, HISTORY_TYPE); },
                                    .valid = valid_history}};

    struct Pulled {
        RewardPtr reward;  // as granted
        bool duplicate = false;
        std::string text;  // draw_text
    };
    // `count` draws from the offered pool `pool_id`, each paid with one stone, reported on gacha_pull_1, granted
    // without a popup and written into the history before the next. With fewer stones than draws: the tip
    // NO_STONES, nothing drawn and nothing spent.
    std::vector<Pulled> pull(std::int64_t pool_id, std::int64_t count);

    std::vector<GachaRecordPtr> newest_first() const;

private:
    void remember(GachaRecordPtr record);
};

}  // namespace game
