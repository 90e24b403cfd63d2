// The welcome-back summary: its figures are those the offline reward paid by its rules, and its text says what they
// mean (time away, caps, levels, the bag, the reminder after a day).
#include "game/welcome/offline_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/global/master_fixture.h"

namespace {

using game::OfflineSummary;

// The table walks the edges: below 60 seconds there is one fixed text, and above it leftover
// seconds are cut, so 3 hours and 59 seconds still reads as 0 minutes. Once a larger unit appears,
// the smaller ones stay even at zero, as in 3 days, 0 hours, 0 minutes.
TEST(OfflineSummaryText, TheTimeAwayInDaysHoursAndMinutes) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "不到1分钟"},
        {20, "不到1分钟"},
        {59, "不到1分钟"},
        {60, "1分钟"},
        {3 * 3600, "3小时0分钟"},
        {3 * 3600 + 59, "3小时0分钟"},
        {86'400 - 60, "23小时59分钟"},
        {3 * 86'400, "3天0小时0分钟"},
        {86'400 + 2 * 3600 + 5 * 60, "1天2小时5分钟"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::duration_text(c.seconds), c.text) << c.seconds;
}

TEST(OfflineSummaryText, EachFactHasItsLineOnlyWhenItHolds) {
    // With no levels gained and no cap reached, xp_left equals xp, so one experience line is
    // enough and no total follows it.
    const OfflineSummary plain{.seconds_away = 600, .coins = 30, .xp = 450, .xp_left = 450};
    const std::string text = game::summary_text(plain);
    EXPECT_EQ(text, "欢迎回来！你离开了10分钟\n离线奖励：\n金币 30\n经验 450");

    // Every flag is set, and two days away is past the one-day limit, so each optional line has to
    // appear.
    const OfflineSummary all{.seconds_away = 2 * 86'400,
                             .coins = 10000,
                             .xp = 5000,
                             .xp_left = 120.7,
                             .levels = 3,
                             .coins_capped = true,
                             .xp_capped = true,
                             .level_capped = true,
                             .bag_full = true};
    // The experience line shows xp_left cut to a whole number, 120.7 giving 120, while the 5000
    // earned in all gets a line of its own.
    EXPECT_EQ(
        game::summary_text(all),
        "欢迎回来！你离开了2天0小时0分钟\n离线奖励：\n金币 10000（已达上限）\n经验 120\n"
        "共获得经验 5000（已达上限）\n提升 3 级\n已达最大等级，飞升后才能继续升级\n背包已满，之后掉落的装备会丢失\n"
        "离线收益到了上限就不再增加，\n记得常回来看看");
    // No time away at all (the clock went back): only what was paid.
    EXPECT_EQ(game::summary_text(OfflineSummary{}), "离线奖励：\n金币 0\n经验 0");
}

using OfflineSummaryOfTheReward = test_support::MasterFixture;

TEST_F(OfflineSummaryOfTheReward, TheFiguresAreThoseTheRewardRulesPaid) {
    struct Case {
        const char* what;
        std::int64_t away;
        std::int64_t level;
        std::int64_t fly_count;
        bool xp_capped;
        bool level_capped;
    };
    // At level 11 without ascensions, 20 s earns 3 * 10 * 1.5 * 20 * 0.5 = 450, well under the
    // cap. Three hours with one ascension would earn 267300 and is cut to 5000.
    const Case cases[] = {
        {"20 s", 20, 11, 0, false, false},
        {"3 h: the experience cap reached", 3 * 3600, 11, 1, true, false},
        {"3 days at the level cap", 3 * 86'400, 70, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so popups of the previous case must go or the count of one
        // below would fail.
        popups.clear();
        master.fly_count.set(c.fly_count);
        give_hero(c.level);
        master.last_leave_time.set(game::TimeResource::at(clock, clock.unix_seconds() - c.away));
        const std::int64_t coins_before = master.coins();
        master.get_offline_reward();
        const OfflineSummary& s = master.last_offline_summary;

        const double L = static_cast<double>(c.level - 1);
        // The rule is worked out here a second time, independently of the game code; each
        // ascension adds a tenth.
        const double rule_xp = 3 * L * 1.5 * (1 + c.fly_count * 0.1) * static_cast<double>(c.away) * 0.5;
        EXPECT_EQ(s.seconds_away, c.away);
        EXPECT_DOUBLE_EQ(s.xp, std::min(rule_xp, 5000.0));
        EXPECT_EQ(s.xp_capped, c.xp_capped);
        // The coins are one of the six the rule can draw, and exactly what was added.
        std::set<std::int64_t> possible;
        bool capped_possible = false;
        for (std::int64_t r = 0; r <= 5; ++r) {
            // The rate is rounded down before it is multiplied by the seconds. At level 11 a draw
            // of 3 gives 3 coins a second, so 60 for 20 s and 10000 after the cap for 3 h.
            const std::int64_t raw = static_cast<std::int64_t>(std::floor(L * static_cast<double>(r) * 0.1)) * c.away;
            possible.insert(std::min<std::int64_t>(raw, 10000));
            // A draw counts as capped just when its raw sum exceeds 10000; reaching exactly 10000
            // would not.
            capped_possible |= raw > 10000 && s.coins == 10000;
        }
        EXPECT_TRUE(possible.contains(s.coins)) << s.coins;
        EXPECT_EQ(s.coins_capped, capped_possible);
        EXPECT_EQ(master.coins() - coins_before, s.coins);
        EXPECT_EQ(s.levels, master.player_data->level() - c.level);
        EXPECT_EQ(s.level_capped, c.level_capped);
        if (c.level_capped) {
            EXPECT_EQ(s.levels, 0);
        }
        // After a level-up the rest is what the hero still holds towards the next level; without
        // one it is the whole sum.
        EXPECT_DOUBLE_EQ(s.xp_left, s.levels > 0 ? master.player_data->now_xp() : s.xp);
        // The popup shows these figures.
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].first, "离线奖励");
        EXPECT_EQ(popups[0].second, game::summary_text(s));
        EXPECT_NE(popups[0].second.find("离开了" + game::duration_text(c.away)), std::string::npos);
        // The line for the level cap is worded differently, so this search finds only the coin and
        // experience caps.
        EXPECT_EQ(popups[0].second.find("已达上限") != std::string::npos, s.xp_capped || s.coins_capped);
        EXPECT_EQ(popups[0].second.find("记得常回来看看") != std::string::npos, c.away > 86'400);
    }
}

}  // namespace
