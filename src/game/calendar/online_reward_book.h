// OnlineRewardBook: the online-time rewards of a slot. Each row of the online-reward table can be claimed once a
// day, once the slot has been played for its `need_time` seconds that day. The seconds played and the rows
// claimed are saved ("online_reward_played_seconds", "online_reward_claimed"), so a restart keeps the waits; the
// first load of a later day starts both again. A service of the calendar system; the page counts the play time
// into it and its items show it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/calendar/check_in_book.h"
#include "game/global/field_table.h"
#include "game/rewards/reward.h"

namespace game {

class EventBus;
class Master;
class TesselSaver;
class TimeManager;

class OnlineRewardBook : public engine::Object {
public:
    static constexpr const char* TOO_EARLY_TIP = "时间不到！";
    // Above a day of seconds no wait of the table lies; a slot holding more was not written by the game.
    static constexpr std::int64_t MAX_PLAYED_SECONDS = 86'400;

    OnlineRewardBook(EventBus& bus, TesselSaver& saver, Master& master, TimeManager& time);

    // A world begins (its page is made): nothing played or claimed, until a slot's load says otherwise.
    void begin_world();

    // The rows of the table, in id order.
    std::vector<std::int64_t> ids() const;
    std::int64_t need_time(std::int64_t id) const;
    std::vector<RewardPtr> reward_list(std::int64_t id) const;

    std::int64_t played_seconds() const { return played_seconds_(); }
    // Play time of the running world; counted only once it has begun.
    void add_play_time(double seconds);
    std::int64_t seconds_left(std::int64_t id) const;
    bool claimed(std::int64_t id) const;
    bool claimable(std::int64_t id) const;
    // Some row waits to be taken.
    bool any_claimable() const;
    // Grants every reward of the row, each with its popup, and marks it claimed for today; too early, a tip.
    ClaimResult claim(std::int64_t id);

    // A row was claimed, the day started again, or another whole second was played.
    engine::Signal<OnlineRewardBook> changed;

private:
    void on_load_save();

    EventBus& bus_;
    Master& master_;
    TimeManager& time_;
    TesselSaver& saver_;
    FieldTable fields_;
    Field<std::int64_t> played_seconds_;
    Field<engine::ListPtr> claimed_ids_;  // the rows claimed today
    double part_second_ = 0;
    bool loaded_ = false;
};

}  // namespace game
