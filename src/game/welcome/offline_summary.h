// What the time away paid, as the offline reward computed it, and the welcome-back text the popup shows. Plain
// values; nothing here pays anything.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct OfflineSummary {
    static constexpr double XP_CAP = 5000;
    static constexpr std::int64_t COIN_CAP = 10000;
    static constexpr std::int64_t DAY_SECONDS = 86'400;

    std::int64_t seconds_away = 0;
    std::int64_t coins = 0;
    double xp = 0;              // all the experience credited
    double xp_left = 0;         // what is left of it after the levels it brought (the popup's 经验)
    std::int64_t levels = 0;    // levels it brought
    bool coins_capped = false;  // the coins would have been more without their cap
    bool xp_capped = false;
    bool level_capped = false;  // the hero stands at the level cap, so experience waits for an ascension
    bool bag_full = false;
};

// "2天3小时5分钟"; whole units from the largest present down to minutes; under a minute "不到1分钟".
std::string duration_text(std::int64_t seconds);
// The popup's text: the time away, "离线奖励：", "金币 %s", "经验 %s", then what the figures mean (caps, levels,
// the bag, a reminder after a day away). With no time away only the three reward lines.
std::string summary_text(const OfflineSummary& summary);

}  // namespace game
