/*
 * Builds the welcome-back text from plain values: the reward lines come first, then the time away
 * is put before them and notes are added after them as the flags ask.
 */
#include "game/welcome/offline_summary.h"

namespace game {

namespace {

constexpr const char* CAPPED = "（已达上限）";

}  // namespace

std::string duration_text(std::int64_t seconds) {
    // 183900 s is 3065 minutes: 3065 / 1440 = 2 days, 51 % 24 = 3 hours and 3065 % 60 = 5 minutes.
    const std::int64_t minutes = seconds / 60;
    if (minutes == 0) return "不到1分钟";
    const std::int64_t days = minutes / (24 * 60);
    const std::int64_t hours = minutes / 60 % 24;
    std::string text;
    if (days > 0) text += std::to_string(days) + "天";
    // Zero hours are still written after days: 86400 s reads "1天0小时0分钟".
    if (days > 0 || hours > 0) text += std::to_string(hours) + "小时";
    return text + std::to_string(minutes % 60) + "分钟";
}

std::string summary_text(const OfflineSummary& s) {
    // The cast drops the fraction of the experience, so 12.9 is shown as 12.
    const std::string rewards = "离线奖励：\n金币 " + std::to_string(s.coins) + (s.coins_capped ? CAPPED : "") +
                                "\n经验 " + std::to_string(static_cast<std::int64_t>(s.xp_left));
    if (s.seconds_away <= 0) return rewards;
    std::string text = "欢迎回来！你离开了" + duration_text(s.seconds_away) + "\n" + rewards;
    // Lines short enough for the popup at the largest text size.
    if (s.levels > 0 || s.xp_capped)
        text += "\n共获得经验 " + std::to_string(static_cast<std::int64_t>(s.xp)) + (s.xp_capped ? CAPPED : "");
    if (s.levels > 0) text += "\n提升 " + std::to_string(s.levels) + " 级";
    if (s.level_capped) text += "\n已达最大等级，飞升后才能继续升级";
    if (s.bag_full) text += "\n背包已满，之后掉落的装备会丢失";
    // Exactly one day away does not add the reminder; 86401 s does.
    if (s.seconds_away > OfflineSummary::DAY_SECONDS) text += "\n离线收益到了上限就不再增加，\n记得常回来看看";
    return text;
}

}  // namespace game
