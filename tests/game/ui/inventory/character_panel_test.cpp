// The character page and its stat rows: what shows when the page opens, the rows' names and two-decimal values,
// rows that watch a record of their own, and that every row names a real stat.
#include "game/ui/inventory/character_panel.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/label.h"
#include "game/ui/inventory/property_info_item.h"
#include "game/ui/widgets/title_bar.h"
#include "inventory_fixture.h"

namespace inventory_test {
namespace {

// Each test brings the panel up from its scene or, in the last one, a single row, changes the hero
// or another record, and reads back label texts. Data reaches a row in three ways here: when the
// page is shown, when player_data_change is emitted while it is visible, and when set_watch_data
// hands the row its own record. The helpers text and rows read the panel member, so open_panel
// must run before either is used.
class CharacterPanelTest : public InventoryUiTest {
protected:
    // Hiding happens after the scene is instantiated, so a later set_visible(true) is a real
    // change from hidden to shown.
    game::CharacterPanel* open_panel(bool visible) {
        panel = fixture.instance<game::CharacterPanel>("Scene/UI/CharacterPanel");
        if (!visible) panel->set_visible(false);
        return panel;
    }
    std::string text(const std::string& path) const { return panel->get_node_as<engine::Label>(path)->get_text(); }
    // Children of another type are skipped by the cast, so the list holds stat rows only, in child
    // order.
    std::vector<game::PropertyInfoItem*> rows() const {
        std::vector<game::PropertyInfoItem*> out;
        for (engine::Node* child : panel->get_node("%Propertys")->get_children())
            if (auto* row = dynamic_cast<game::PropertyInfoItem*>(child)) out.push_back(row);
        return out;
    }

    game::CharacterPanel* panel = nullptr;
};

TEST_F(CharacterPanelTest, ShowingThePageReadsLevelNameAndEveryStat) {
    open_panel(false);
    // These setters run while the page is hidden and no player_data_change follows, so the texts
    // expected below must be read at the moment of showing.
    hero->set_level(17);
    hero->set_max_hp(1234.5678);
    hero->set_critical_rate(0.3);
    hero->set_speed(850);
    fixture.master->player_name.set("云游者");

    panel->set_visible(true);
    EXPECT_EQ(panel->get_node_as<game::TitleBar>("%TitleBar")->get_title_text(), "角色");
    EXPECT_EQ(text("%LevelLabel"), "Lv.17");
    EXPECT_EQ(text("%NameLabel"), "云游者");
    const struct {
        const char* row;
        const char* title;
        // Values are cut at two decimals, not rounded up: 1234.5678 gives 1234.56, where rounding
        // would give 1234.57.
        const char* value;
    } cases[] = {
        {"max_hp", "最大生命值", "1234.56"},
        {"critical_rate", "暴击率", "0.30"},
        {"speed", "速度", "850.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto* row = panel->get_node("%Propertys")->get_node_as<game::PropertyInfoItem>(c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->get_node_as<engine::Label>("%TitleLabel")->get_text(), c.title);
        EXPECT_EQ(row->get_node_as<engine::Label>("%ValueLabel")->get_text(), c.value);
    }
}

TEST_F(CharacterPanelTest, EveryRowShowsARealStatOfTheHeroOnce) {
    open_panel(true);
    std::set<std::string> stats;
    for (game::PropertyInfoItem* row : rows()) {
        EXPECT_TRUE(hero->has(row->get_value_index())) << row->get_value_index();
        // insert reports false in second when the name is already in the set, so two rows for one
        // stat fail here with that name in the message.
        EXPECT_TRUE(stats.insert(row->get_value_index()).second) << row->get_value_index();
    }
    // The lower bound also stops the test from passing on a panel with no rows, where the loop
    // would check nothing.
    EXPECT_GE(stats.size(), 30u);
}

TEST_F(CharacterPanelTest, RowsFollowTheHeroWhileShownOnly) {
    open_panel(true);
    auto* row = panel->get_node("%Propertys")->get_node_as<game::PropertyInfoItem>("luck");
    ASSERT_NE(row, nullptr);
    // Setting the stat does not emit the signal in this test; the row is read only after the
    // explicit player_data_change.
    hero->set_luck(2.5);
    fixture.bus->player_data_change.emit();
    EXPECT_EQ(row->get_node_as<engine::Label>("%ValueLabel")->get_text(), "2.50");

    // Luck becomes 7 and the signal is sent again, yet the hidden row must keep 2.50 instead of
    // moving to 7.00.
    panel->set_visible(false);
    hero->set_luck(7);
    fixture.bus->player_data_change.emit();
    EXPECT_EQ(row->get_node_as<engine::Label>("%ValueLabel")->get_text(), "2.50");
}

TEST_F(CharacterPanelTest, ARowNotWatchingTheHeroShowsItsOwnRecord) {
    auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/PropertyInfoItem");
    auto* row = static_cast<game::PropertyInfoItem*>(node.get());
    row->set_name("defense");
    // The flag and the name are both set before the row joins the tree, so it never enters as a
    // watcher of the hero.
    row->set("watch_player", false);
    // add_child takes over the owning pointer and returns the node; row stays usable because only
    // ownership moves, not the object.
    auto* added = static_cast<game::PropertyInfoItem*>(fixture.tree->get_root()->add_child(std::move(node)));
    ASSERT_EQ(added, row);
    // The hero gets a value far from the record's 12.345, so a row reading the wrong source would
    // show 99.00.
    hero->set_defense(99);
    auto other = std::make_shared<game::CharacterData>();
    other->set_defense(12.345);
    row->set_watch_data(other);
    EXPECT_EQ(row->get_node_as<engine::Label>("%TitleLabel")->get_text(), "防御");
    EXPECT_EQ(row->get_node_as<engine::Label>("%ValueLabel")->get_text(), "12.34");
    // The hero's signal must leave this row alone, so the text is compared once more after it.
    fixture.bus->player_data_change.emit();
    EXPECT_EQ(row->get_node_as<engine::Label>("%ValueLabel")->get_text(), "12.34");
}

}  // namespace
}  // namespace inventory_test
