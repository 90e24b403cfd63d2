/*
 * Checks the table that ties HUD pages to their prefabs and buttons, and the page enumeration
 * behind it, without starting a game. Rows are added one by one; a refused row must leave the
 * table as it was, so lookups still give the first row or nothing. The enumeration is checked by
 * its numbers and names, since pages are also handled by index.
 */
#include "game/ui/hud/hud_pages.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using game::PAGE;
using game::PageRow;

TEST(HudPageTable, ARowIsRefusedWhenItWouldHideOrShareAnotherOneAndTheFirstStays) {
    // The refused rows below are expected, so the log is kept quiet until they have been tried.
    engine::set_log_quiet(true);
    game::HudPageTable table;
    ASSERT_TRUE(table.add({.page = PAGE::INVENTORY, .prefab = "Scene/UI/Inventory", .button = "InventoryBtn"}));
    ASSERT_TRUE(table.add({.page = PAGE::DUNGEON, .prefab = "Scene/UI/Dungeon"}));  // reached otherwise
    struct Case {
        const char* what;
        PageRow row;
    };
    // Each row breaks one rule only, so its refusal cannot be owed to another. PAGE_COUNT is one
    // past the last page.
    const Case refused[] = {
        {"the home page", {.page = PAGE::HOME, .prefab = "Scene/UI/Home", .button = "HomeBtn"}},
        {"a page that is no page", {.page = static_cast<PAGE>(game::PAGE_COUNT), .prefab = "Scene/UI/X"}},
        {"no prefab", {.page = PAGE::FORGE, .button = "ForgeBtn"}},
        {"a second row of a page", {.page = PAGE::INVENTORY, .prefab = "Scene/UI/Other", .button = "OtherBtn"}},
        {"a button in use", {.page = PAGE::STORE, .prefab = "Scene/UI/Store", .button = "InventoryBtn"}},
    };
    for (const Case& c : refused) EXPECT_FALSE(table.add(c.row)) << c.what;
    engine::set_log_quiet(false);

    ASSERT_EQ(table.rows().size(), 2u);
    EXPECT_EQ(table.prefab(PAGE::INVENTORY), "Scene/UI/Inventory");
    EXPECT_EQ(table.find(PAGE::INVENTORY)->button, "InventoryBtn");
    // A page without a row has an empty prefab, and the refused rows left nothing behind.
    EXPECT_EQ(table.prefab(PAGE::FORGE), "");
    EXPECT_EQ(table.prefab(PAGE::STORE), "");
    EXPECT_EQ(table.find(PAGE::HOME), nullptr);
    // Two rows without a button do not share one.
    EXPECT_TRUE(table.add({.page = PAGE::TOWER, .prefab = "Scene/UI/Tower"}));
}

TEST(HudPages, TheEnumerationKeepsItsValuesAndNamesEachPage) {
    struct Case {
        PAGE page;
        int value;
        const char* name;
    };
    // The name is not always the enumerator's spelling: DAYS_CHICKIN is named DaysCheckin.
    for (const Case c : {Case{PAGE::HOME, 0, "Home"}, Case{PAGE::SETTING, 4, "Setting"}, Case{PAGE::REPO, 8, "Repo"},
                         Case{PAGE::DAYS_CHICKIN, 9, "DaysCheckin"}, Case{PAGE::RANKING_LIST, 16, "RankingList"},
                         Case{PAGE::ONLINE_REWARD, 17, "OnlineReward"}}) {
        EXPECT_EQ(static_cast<int>(c.page), c.value) << c.name;
        EXPECT_EQ(game::page_name(c.page), c.name);
    }
    // The values run from 0 to 17, and a value past them has an empty name.
    EXPECT_EQ(game::PAGE_COUNT, 18);
    EXPECT_EQ(game::page_name(static_cast<PAGE>(game::PAGE_COUNT)), "");
}

}  // namespace
