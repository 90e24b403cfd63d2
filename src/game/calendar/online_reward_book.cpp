/*
 * Counts the play time of a slot and settles claims against the online-reward table held by
 * Master. The played seconds and claimed ids live in saved fields, while the part of a second not
 * yet counted and the loaded_ flag exist only in memory. Time enters through add_play_time, the
 * queries work out a row's state from it, and claim records the id before paying out.
 */
#include "game/calendar/online_reward_book.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/calendar/slot_day.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"

namespace game {

namespace {

// Makes a new list on each call: the result is a pointer, and one shared empty list could be
// filled by a claim and no longer serve as a clean start.
engine::ListPtr no_ids() { return engine::make_list(); }

// An empty list passes, while a single entry of another kind fails the whole list.
bool whole_numbers(const engine::ListPtr& list) {
    return std::all_of(list->items.begin(), list->items.end(),
                       [](const engine::Variant& v) { return v.kind() == engine::VariantKind::INT; });
}

}  // namespace

// Members are built in the order the class declares them, so fields_ has to stay declared ahead of
// the two fields that take it here.
OnlineRewardBook::OnlineRewardBook(EventBus& bus, TesselSaver& saver, Master& master, TimeManager& time)
    : bus_(bus),
      master_(master),
      time_(time),
      saver_(saver),
      fields_("OnlineRewardBook", saver),
      played_seconds_(fields_,
                      {.name = "online_reward_played_seconds",
                       .key = "online_reward_played_seconds",
                       .start = 0,
                       .rule = [](std::int64_t s) { return std::clamp<std::int64_t>(s, 0, MAX_PLAYED_SECONDS); },
                       .valid = between<std::int64_t>(0, MAX_PLAYED_SECONDS)}),
      claimed_ids_(
          fields_,
          {.name = "online_reward_claimed", .key = "online_reward_claimed", .start = no_ids, .valid = whole_numbers}) {
    bus_.load_save.connect(*this, [this] { on_load_save(); });
}

std::vector<std::int64_t> OnlineRewardBook::ids() const {
    std::vector<std::int64_t> ids;
    for (const auto& [id, row] : master_.online_rewards()) ids.push_back(id);
    return ids;
}

std::int64_t OnlineRewardBook::need_time(std::int64_t id) const {
    const auto& rows = master_.online_rewards();
    const auto it = rows.find(id);
    return it == rows.end() ? 0 : it->second->need_time;
}

std::vector<RewardPtr> OnlineRewardBook::reward_list(std::int64_t id) const {
    return master_.get_online_reward_list_by_id(id);
}

void OnlineRewardBook::add_play_time(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!loaded_ || !(seconds > 0)) return;
    part_second_ += seconds;
    // Sixty frames of a sixtieth make a second, whatever the rounding of their sum.
    const double whole = std::floor(part_second_ + 1e-9);
    if (whole < 1) return;
    // Keeps the rest for later frames: 2.3 s adds 2 and leaves 0.3. The small tolerance can leave
    // a remainder just below zero, which the next frame makes up for.
    part_second_ -= whole;
    played_seconds_.add(static_cast<std::int64_t>(whole));
    changed.emit();
}

std::int64_t OnlineRewardBook::seconds_left(std::int64_t id) const {
    // Stops at 0, which claimable compares against: a need of 300 with 420 played gives 0, not
    // -120.
    return std::max<std::int64_t>(need_time(id) - played_seconds(), 0);
}

bool OnlineRewardBook::claimed(std::int64_t id) const {
    const auto list = claimed_ids_();
    return std::any_of(list->items.begin(), list->items.end(),
                       [id](const engine::Variant& v) { return v.to_int() == id; });
}

bool OnlineRewardBook::claimable(std::int64_t id) const {
    // The table lookup matters here, since an unknown id has a need time of 0 and would otherwise
    // look ready at once.
    return loaded_ && master_.online_rewards().contains(id) && !claimed(id) && seconds_left(id) == 0;
}

bool OnlineRewardBook::any_claimable() const {
    const auto all = ids();
    return std::any_of(all.begin(), all.end(), [this](std::int64_t id) { return claimable(id); });
}

ClaimResult OnlineRewardBook::claim(std::int64_t id) {
    // An id with no row is answered like a claimed one, without a tip.
    if (claimed(id) || !master_.online_rewards().contains(id)) return ClaimResult::ALREADY_CLAIMED;
    if (!claimable(id)) {
        bus_.new_tips.emit(TOO_EARLY_TIP);
        return ClaimResult::TOO_EARLY;
    }
    // Marked first, as a check-in day is.
    claimed_ids_.modify([id](engine::List& list) { list.items.emplace_back(id); });
    for (const RewardPtr& reward : reward_list(id))
        if (reward) reward->get_reward(true);
    changed.emit();
    return ClaimResult::CLAIMED;
}

void OnlineRewardBook::begin_world() {
    played_seconds_.set(0);
    claimed_ids_.set(no_ids());
    part_second_ = 0;
    loaded_ = true;
    changed.emit();
}

void OnlineRewardBook::on_load_save() {
    // Restoring comes first, or it would bring back yesterday's values after the reset; writing
    // comes last, so the store receives whatever the reset left.
    fields_.restore_all();
    if (new_day_since_slot_left(saver_, master_, time_)) {
        engine::log_info("新的一天，在线奖励重新计时");
        played_seconds_.set(0);
        claimed_ids_.set(no_ids());
    }
    fields_.write_all();
    // Drops the fraction gathered before the load, which does not belong to this slot's count.
    part_second_ = 0;
    loaded_ = true;
    changed.emit();
}

}  // namespace game
