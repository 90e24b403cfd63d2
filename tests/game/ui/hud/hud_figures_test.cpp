// The figures of the battle screen against the slot: the experience bar and the character page while the hero
// fights, the stage strip's remaining count from the first frame, the potion strip and the currencies after a
// load and after whatever changed them, and the full bag's badge, tip and way to the automatic recycling.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/global/tessel_saver.h"
#include "game/items/affix_item.h"
#include "game/items/bag_keeper.h"
#include "game/items/inventory_item.h"
#include "game/rewards/reward.h"
#include "game/ui/inventory/inventory_page.h"
#include "game/world/enemy_home.h"
#include "hud_fixture.h"

namespace hud_test {
namespace {

using RT = game::Reward::REWARD_TYPE;

// A missing label fails the test and gives an empty string, so the caller's comparison goes on
// instead of reading through null. The path is looked up from `from`, which matters for names such
// as %ValueLabel that several panels carry.
std::string label_text(const engine::Node& from, std::string_view path) {
    const auto* label = from.get_node_as<engine::Label>(path);
    EXPECT_NE(label, nullptr) << "no " << path;
    return label ? label->get_text() : std::string();
}

// The slot's keys written to `slot`, then the active set emptied again, as a slot saved by an earlier run.
void save_slot(game::TesselSaver& saver, const std::string& slot,
               std::initializer_list<std::pair<const char*, engine::Variant>> keys) {
    for (const auto& [key, value] : keys) saver.set_data(key, value);
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on.
    ASSERT_TRUE(saver.save(slot));
    // Loading a slot that holds nothing is what empties the active set. It relies on no test here
    // saving to slot3. Without it the keys would still be in memory, and a test could pass without
    // its slot being loaded.
    ASSERT_EQ(saver.load_save("slot3"), game::LoadResult::EMPTY);
}

// Builds the nested map in which a slot keeps its counts per kind, with the counts as 64-bit
// integers like the slot's other numbers.
engine::MapPtr counts(std::initializer_list<std::pair<const char*, std::int64_t>> entries) {
    auto map = engine::make_map();
    for (const auto& [key, count] : entries) map->set(std::string(key), count);
    return map;
}

// The figures are compared with player_data, the hero's base record, and not with the
// player_output_data that lone_hud() fills.
TEST_F(HudTest, TheExperienceBarAndTheCharacterPageShowTheLiveFiguresWhileTheHeroFights) {
    ASSERT_TRUE(world_hud());
    // 180 frames are three seconds at 60 frames a second, enough for the hero to earn experience
    // from real kills.
    fixture.frames(3 * 60);
    const game::CharacterData& base = *fixture.master->player_data;
    ASSERT_GT(base.now_xp(), 0) << "three seconds of fighting gave experience";
    // The bar holds a percentage, so 50 of 200 experience would stand at 25. The tolerance only
    // absorbs floating-point rounding.
    EXPECT_NEAR(node<engine::ProgressBar>("%XpBar")->get_value(), base.now_xp() / base.next_level_xp() * 100, 1e-9);
    EXPECT_EQ(label_text(*hud, "%LevelLabel"), "Lv." + std::to_string(base.level()));

    ASSERT_TRUE(fixture.click(*node<engine::Button>("%CharacterBtn")));
    engine::Control* page = hud->get_page(game::PAGE::CHARACTER_PANEL);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->is_visible_in_tree());
    engine::Node* grid = page->get_node("%Propertys");
    // A row of the grid is named after the property it shows, so the experience row is found by
    // that name.
    engine::Node* row = grid ? grid->find_child("now_xp") : nullptr;
    ASSERT_NE(row, nullptr);
    // Reads the label anew at each call, so the same lambda serves before and after the kill.
    const auto shown_xp = [row] { return label_text(*row, "%ValueLabel"); };
    EXPECT_EQ(shown_xp(), game::two_decimals_cut(base.now_xp()));
    EXPECT_EQ(label_text(*page, "%LevelLabel"), "Lv." + std::to_string(base.level()));

    // A kill behind the open page reaches it at once.
    const std::string before = shown_xp();
    fixture.bus->enemy_die.emit(3);
    // Shows that the kill gave experience at all. The comparison below would also hold if neither
    // the record nor the label had moved.
    EXPECT_NE(shown_xp(), before);
    EXPECT_EQ(shown_xp(), game::two_decimals_cut(base.now_xp()));
}

// A new game (false) or a slot loaded at stage 7 (true).
class HudRemainingTest : public HudTest, public testing::WithParamInterface<bool> {};

TEST_P(HudRemainingTest, TheRemainingCountIsTheSpawnersFromTheFirstFrame) {
    if (GetParam()) {
        // Only the stage is stored, so whatever else the world needs must come from its defaults.
        save_slot(*fixture.saver, "slot2", {{"current_level", std::int64_t{7}}});
        fixture.master->should_load.set(true);
        fixture.master->current_save_slot.set("slot2");
    }
    // The world is made directly because world_hud() runs two frames, and this test needs the
    // labels before the first one.
    world = fixture.instance<game::World>(game::World::SCENE);
    ASSERT_NE(world, nullptr);
    hud = dynamic_cast<game::Hud*>(world->get_child(world->get_child_count() - 1));
    ASSERT_NE(hud, nullptr);
    auto* home = world->get_node_as<game::EnemyHome>("EnemyHome");
    ASSERT_NE(home, nullptr);
    const auto remaining = [&] { return label_text(*hud, "%RemainLabel"); };
    // No frame has run yet.
    EXPECT_EQ(remaining(), "余剩：" + std::to_string(home->need_killed_enemys - home->killed_enemys) + " 只怪物");
    // Pins the number itself, the same for a new game and for stage 7. The check above would also
    // pass if label and spawner were wrong together.
    EXPECT_EQ(remaining(), "余剩：30 只怪物");
    // One kill takes the count from 30 to 29, again with no frame in between.
    fixture.bus->enemy_die.emit(0);
    EXPECT_EQ(remaining(), "余剩：29 只怪物");
}

INSTANTIATE_TEST_SUITE_P(Starts, HudRemainingTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Loaded" : "NewGame"; });

// Every stored number differs from the others, so a panel bound to the wrong key would show up.
TEST_F(HudTest, ThePotionStripAndTheCurrenciesShowTheLoadedSlot) {
    save_slot(*fixture.saver, "slot1",
              {{"player_healing_items", counts({{"hp_potion", 4}, {"mp_potion", 3}})},
               {"gacha_money", std::int64_t{300}},
               {"coins", std::int64_t{4321}},
               {"moneys", counts({{"white", 5}, {"blue", 6}, {"purple", 7}, {"yellow", 8}})}});
    // The flag and the slot must be set before world_hud() creates the world and runs its first
    // frames.
    fixture.master->should_load.set(true);
    fixture.master->current_save_slot.set("slot1");
    ASSERT_TRUE(world_hud());
    EXPECT_EQ(label_text(*node("%HealingItemsBar"), "%HpCount"), "4");
    EXPECT_EQ(label_text(*node("%HealingItemsBar"), "%MpCount"), "3");
    struct Shown {
        const char* panel;
        const char* value;
    };
    for (const Shown s : {Shown{"GachaMoney", "300"}, Shown{"Coins", "4321"}, Shown{"MoneyWhite", "5"},
                          Shown{"MoneyBlue", "6"}, Shown{"MoneyPurple", "7"}, Shown{"MoneyYellow", "8"}}) {
        SCOPED_TRACE(s.panel);
        // Each panel has its own %ValueLabel, so the panel is found by path first and the label is
        // then looked up from it.
        EXPECT_EQ(label_text(*node(std::string("TopBar/Currencies/") + s.panel), "%ValueLabel"), s.value);
    }
}

// Balances are changed by five different routes, and after each one the panel is read at once,
// with neither a frame nor a general refresh to help it.
TEST_F(HudTest, EveryCurrencyPanelFollowsItsBalanceWhateverChangedIt) {
    ASSERT_TRUE(lone_hud());
    struct Case {
        const char* name;
        const char* panel;
        // Makes the change. It runs only inside the loop, after the HUD exists.
        std::function<void()> change;
        // The panel's text after the change. The cases share one game, so balances carry over: the
        // gacha money stands at 100 after the first case, and the last one assigns 300 over it
        // rather than adding up to 400.
        const char* shown;
    };
    game::Master& master = *fixture.master;
    const Case cases[] = {
        {"a reward of 神恩石", "GachaMoney", [] { game::Reward(RT::GACHA_MONEY, 100).get_reward(false); }, "100"},
        {"a reward of 天使之泪", "MoneyYellow", [] { game::Reward(RT::MONEY_YELLOW, 12).get_reward(false); }, "12"},
        {"a kill's currency", "MoneyPurple", [this] { fixture.bus->get_money.emit("purple", 2); }, "2"},
        {"a tower pay-out", "MoneyWhite",
         [&master] {
             master.current_tower_level.set(25);
             master.current_level.set(9);
             master.get_tower_reward();
         },
         "9"},
        {"a script's assignment", "GachaMoney",
         [&master] { master.set_field_by_name("gacha_money", std::int64_t{300}); }, "300"},
    };
    int update_uis = 0;
    // Connected after the HUD was made, so refreshes during its creation do not count.
    fixture.bus->update_ui.connect(listener, [&update_uis] { ++update_uis; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(label_text(*node(std::string("TopBar/Currencies/") + c.panel), "%ValueLabel"), c.shown);
    }
    EXPECT_EQ(update_uis, 0) << "the panels followed the balances, not a general refresh";
}

// Runs on the whole world, with the game's own bag at hand and the full-bag tips counted. A failed
// ASSERT in SetUp keeps the test body from running, so the tests can use `bag` unchecked.
class HudBagTest : public HudTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(world_hud());
        bag = fixture.master->player_inventory;
        ASSERT_NE(bag, nullptr);
        // Other tips may pass over the same signal while the world runs, so only the full-bag text
        // is counted.
        fixture.bus->new_tips.connect(listener, [this](const std::string& tip) {
            if (tip == game::Hud::BAG_FULL_TIP) ++full_tips;
        });
    }
    // Items arrive over the bus, each a separate object, so a later removal takes out exactly one.
    void drop(int count) {
        for (int i = 0; i < count; ++i) fixture.bus->add_item.emit(std::make_shared<game::InventoryItem>());
    }
    // Asks for visibility in the tree, so the badge counts as shown only if the button and all
    // else above it are visible too.
    bool badge_shown() const {
        return node(std::string("%InventoryBtn/") + game::Hud::BAG_FULL_BADGE)->is_visible_in_tree();
    }

    game::InventoryPtr bag;
    int full_tips = 0;
};

TEST_F(HudBagTest, AFullBagShowsItsBadgeAndOneTipNotAStream) {
    // One short of full, the last state in which neither badge nor tip may appear.
    drop(static_cast<int>(bag->size) - 1);
    EXPECT_FALSE(badge_shown());
    EXPECT_EQ(full_tips, 0);
    drop(1);
    EXPECT_TRUE(badge_shown());
    EXPECT_EQ(full_tips, 1);
    drop(5);  // lost, but said once already
    EXPECT_EQ(full_tips, 1);

    // Taking out one item makes room, and the badge must go at once.
    fixture.bus->remove_item.emit(bag->item_list().front());
    EXPECT_FALSE(badge_shown());
    drop(1);
    EXPECT_TRUE(badge_shown()) << "full again";
    EXPECT_EQ(full_tips, 1) << "the badge says it from now on";
}

// The cases run in order on one bag, because the offer depends on what earlier presses did.
TEST_F(HudBagTest, TheFirstPressOfTheBagButtonOnAFullBagOffersTheAutomaticRecycling) {
    auto* page = dynamic_cast<game::InventoryPage*>(hud->get_page(game::PAGE::INVENTORY));
    ASSERT_NE(page, nullptr);
    auto* panel = page->get_node_as<engine::Control>("%AutoRecyclePanel");
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* name;
        int drops;  // before the press
        bool offered;
    };
    // The second case drops a whole bag's worth onto the three items already there, so the bag is
    // certainly full and the surplus is lost. The press with room does not use up the offer; the
    // press on the full bag does, so the third case, still full with no new drops, gets none.
    for (const Case c :
         {Case{"with room", 3, false}, Case{"full", static_cast<int>(bag->size), true}, Case{"full again", 0, false}}) {
        SCOPED_TRACE(c.name);
        drop(c.drops);
        ASSERT_TRUE(fixture.click(*node<engine::Button>("%InventoryBtn")));
        EXPECT_EQ(hud->get_current_page(), game::PAGE::INVENTORY);
        EXPECT_EQ(panel->is_visible_in_tree(), c.offered);
        // The panel is put away and the page left, so what the next case sees comes from its own
        // press.
        page->show_auto_recycle_panel(false);
        hud->change_page(game::PAGE::HOME);
    }
}

}  // namespace
}  // namespace hud_test
