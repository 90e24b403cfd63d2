/*
 * Checks the price table of the forge. Quality and the number of forges already done go into
 * forge_cost, which yields an amount per currency key and three chips ready for display. The chips
 * are checked against the amounts and against money_icon, so what is shown and what is charged
 * cannot drift apart.
 */
#include "game/forge/forge_cost.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using Q = game::Const::EQUIPMENT_QUALITY;

// One row of the table: the two inputs, the amounts in the order of the keys array in the test
// body, and the chip texts from left to right.
struct Case {
    Q quality;
    std::int64_t forge_count;
    std::array<std::int64_t, 4> white_blue_purple_yellow;
    std::array<const char*, 3> chips;
};

TEST(ForgeCost, TheQualityPicksTheCurrenciesAndEachForgeDoneAddsOne) {
    // NORMAL starts at 5 of white, blue and purple; the other qualities listed start at 10 of
    // blue, purple and yellow. The forge count is added to each charged currency: DEEP_YELLOW
    // forged 3 times costs 10 + 3 = 13, and 129'990 + 10 = 130'000 is shown as 13万.
    for (const Case& c : {
             Case{Q::NORMAL, 0, {5, 5, 5, 0}, {"奉献之灰：5", "天堂之尘：5", "赦罪之血：5"}},
             Case{Q::NORMAL, 2, {7, 7, 7, 0}, {"奉献之灰：7", "天堂之尘：7", "赦罪之血：7"}},
             Case{Q::BLUE, 0, {0, 10, 10, 10}, {"天堂之尘：10", "赦罪之血：10", "天使之泪：10"}},
             Case{Q::DEEP_YELLOW, 3, {0, 13, 13, 13}, {"天堂之尘：13", "赦罪之血：13", "天使之泪：13"}},
             Case{Q::GOLD, 0, {0, 10, 10, 10}, {"天堂之尘：10", "赦罪之血：10", "天使之泪：10"}},
             // Prices of a much forged item read like the HUD's balances.
             Case{Q::GOLD,
                  129'990,
                  {0, 130'000, 130'000, 130'000},
                  {"天堂之尘：13万", "赦罪之血：13万", "天使之泪：13万"}},
         }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.quality)) + " forged " + std::to_string(c.forge_count));
        const game::ForgeCost cost = game::forge_cost(c.quality, c.forge_count);
        // The currency that is not charged is still present with amount 0, so at() works for each
        // of the four keys.
        EXPECT_EQ(cost.amounts.size(), 4u);
        const std::array<const char*, 4> keys{"white", "blue", "purple", "yellow"};
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(cost.amounts.at(keys[i]), c.white_blue_purple_yellow[i]);
        for (std::size_t i = 0; i < c.chips.size(); ++i) {
            EXPECT_EQ(cost.chips[i].text, c.chips[i]);
            EXPECT_EQ(cost.chips[i].icon, game::money_icon(cost.chips[i].key));
            EXPECT_GT(cost.amounts.at(cost.chips[i].key), 0) << "a chip shows a currency the forge does not take";
        }
    }
}

TEST(ForgeCost, EachCurrencyHasItsNameAndIcon) {
    EXPECT_EQ(game::money_name("white"), "奉献之灰");
    EXPECT_EQ(game::money_icon("white"), "Assets/UI/Icons/MoneyWhite.png");
    EXPECT_EQ(game::money_name("blue"), "天堂之尘");
    // Key and picture name differ here: blue uses the purple picture, and purple below uses the
    // red one.
    EXPECT_EQ(game::money_icon("blue"), "Assets/UI/Icons/MoneyPurple.png");
    EXPECT_EQ(game::money_name("purple"), "赦罪之血");
    EXPECT_EQ(game::money_icon("purple"), "Assets/UI/Icons/MoneyRed.png");
    EXPECT_EQ(game::money_name("yellow"), "天使之泪");
    EXPECT_EQ(game::money_icon("yellow"), "Assets/UI/Icons/MoneyYellow.png");
    // An unknown key gives an empty name instead of failing.
    EXPECT_EQ(game::money_name("coins"), "");
}

}  // namespace
