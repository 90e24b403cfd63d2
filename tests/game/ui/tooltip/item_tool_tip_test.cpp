/*
 * Drives two item tooltips through the game's bus and checks what the player would see:
 * visibility, texts, colours, button and place on the canvas. The fixture builds a passive panel
 * and an active one from the same scene and links them, so one request to the active panel can
 * also fill the passive one. Requests go in mostly as emissions of change_item_tooltip_state, and
 * button presses come out as equipment_up, equipment_down or move_item. The active panel remembers
 * its item between emissions and closes when the shown item is sent again, so tests that walk
 * through several forms send a fresh instance each time.
 */
#include "game/ui/tooltip/item_tool_tip.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/master.h"
#include "game/ui/inventory/item_cell.h"
#include "game/ui/tooltip/affix_label.h"
#include "game/ui/tooltip/tooltip_placement.h"
#include "support/game_fixture.h"
#include "tooltip_items.h"

namespace {

namespace Const = game::Const;
using game::ItemToolTip;
using tooltip_test::make_item;

// The HUD's pair: the active panel and the passive one that shows the worn item, with the pointer where the
// test says.
class ItemToolTipTest : public ::testing::Test {
protected:
    ItemToolTipTest() {
        // The passive one is marked by its layout before it joins, as in the HUD.
        auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/ItemToolTip");
        node->set("differed_item", true);
        worn = dynamic_cast<ItemToolTip*>(fixture.tree->get_root()->add_child(std::move(node)));
        active = fixture.instance<ItemToolTip>("Scene/UI/ItemToolTip");
        active->set_target_differ_item(worn);
        // Both callbacks read the member when they are called, not a copy taken here, so a test
        // moves the pointer by assigning to it before the next emission.
        active->pointer_position = [this] { return pointer; };
        worn->pointer_position = [this] { return pointer; };
    }

    engine::Button& use_btn() { return *active->get_node_as<engine::Button>("%UseBtn"); }
    std::string text_of(ItemToolTip& panel, const char* path) {
        return panel.get_node_as<engine::Label>(path)->get_text();
    }
    // Texts of the affix lines in child order. Children of other types are passed over, so an
    // empty result does not mean an empty node.
    std::vector<std::string> lines(ItemToolTip& panel, const char* list) {
        std::vector<std::string> out;
        for (engine::Node* child : panel.get_node(list)->get_children())
            if (auto* line = dynamic_cast<game::AffixLabel*>(child)) out.push_back(line->get_text());
        return out;
    }

    test_support::GameFixture fixture;
    ItemToolTip* worn = nullptr;
    ItemToolTip* active = nullptr;
    engine::Vec2 pointer{200, 300};
};

// The same bus serves both panels, so a passive panel that listened would open here as a
// duplicate. Its null item shows that it was not filled while hidden either.
TEST_F(ItemToolTipTest, StartsHiddenAndThePassivePanelHearsNothing) {
    EXPECT_FALSE(active->is_visible());
    EXPECT_FALSE(worn->is_visible());
    auto item = make_item("铁盔");
    fixture.bus->change_item_tooltip_state.emit(item);
    EXPECT_TRUE(active->is_visible());
    EXPECT_FALSE(worn->is_visible());
    EXPECT_EQ(worn->get_item(), nullptr);
}

// One request and the form it should give. The flags down, move and display travel with the
// emission, while hide_yes_btn is a setting of the panel. An empty button_text leaves the hidden
// button's text unchecked.
struct FormCase {
    const char* name;
    bool down, move, display, hide_yes_btn;
    bool button_shown;
    std::optional<std::string> button_text;
    ItemToolTip::State state;
};

TEST_F(ItemToolTipTest, EachSenderGetsItsForm) {
    const std::vector<FormCase> cases{
        {"equip", false, false, false, false, true, "装备", ItemToolTip::State::UP},
        {"unequip", true, false, false, false, true, "卸下", ItemToolTip::State::DOWN},
        {"move", false, true, false, false, true, "移动", ItemToolTip::State::MOVE},
        {"move wins over down", true, true, false, false, true, "移动", ItemToolTip::State::MOVE},
        {"display", false, false, true, false, false, std::nullopt, ItemToolTip::State::UP},
        {"never a button", false, false, false, true, false, std::nullopt, ItemToolTip::State::UP},
    };
    // All rows run on one panel that stays open from row to row. A new item is needed each time,
    // since sending the same one twice would toggle the panel shut, and hide_yes_btn is set in
    // each row so that none inherits it.
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        active->set_hide_yes_btn(c.hide_yes_btn);
        fixture.bus->change_item_tooltip_state.emit(make_item("新物品"), c.down, c.move, c.display);
        EXPECT_TRUE(active->is_visible());
        EXPECT_EQ(use_btn().is_visible(), c.button_shown);
        if (c.button_text) {
            EXPECT_EQ(use_btn().get_text(), *c.button_text);
        }
        EXPECT_EQ(active->get_current_state(), c.state);
    }
}

// The hidden button must not stick: the second emission leaves display at its default, and the
// same panel has to bring back the button and its text.
TEST_F(ItemToolTipTest, AfterTheDisplayFormABagItemShowsTheEquipButtonAgain) {
    fixture.bus->change_item_tooltip_state.emit(make_item("锻造候选"), false, false, true);
    ASSERT_FALSE(use_btn().is_visible());
    fixture.bus->change_item_tooltip_state.emit(make_item("背包物品"));
    EXPECT_TRUE(use_btn().is_visible());
    EXPECT_EQ(use_btn().get_text(), "装备");
}

struct ActionCase {
    const char* name;
    bool down, move;
    std::string expected;  // which request the button sent
};

// The three listeners write to one log, so comparing the whole log catches an extra request as
// well as a wrong one. The type is logged as its number: unequipping the ring gives "down " + "7"
// + " to bag", the last part only if the request's flag is true.
TEST_F(ItemToolTipTest, TheButtonSendsItsStatesRequestForTheItemAndCloses) {
    std::vector<std::string> sent;
    game::InventoryItemPtr sent_item;
    fixture.bus->equipment_up.connect(*active, [&](Const::EQUIPMENT_TYPE type, game::InventoryItemPtr item) {
        sent.push_back("up " + std::to_string(static_cast<int>(type)));
        sent_item = item;
    });
    fixture.bus->equipment_down.connect(
        *active, [&](Const::EQUIPMENT_TYPE type, game::InventoryItemPtr item, bool to_bag) {
            sent.push_back("down " + std::to_string(static_cast<int>(type)) + (to_bag ? " to bag" : ""));
            sent_item = item;
        });
    fixture.bus->move_item.connect(*active, [&](game::InventoryItemPtr item) {
        sent.push_back("move");
        sent_item = item;
    });
    const std::vector<ActionCase> cases{
        {"equip", false, false, "up 7"},
        {"unequip", true, false, "down 7 to bag"},
        {"move", false, true, "move"},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        fixture.frames();  // a sound plays once a frame
        sent.clear();
        fixture.played.clear();
        auto ring = make_item("戒指", Const::EQUIPMENT_QUALITY::GOLD, Const::EQUIPMENT_TYPE::戒指);
        fixture.bus->change_item_tooltip_state.emit(ring, c.down, c.move);
        ASSERT_TRUE(fixture.click(use_btn()));
        EXPECT_EQ(sent, std::vector<std::string>{c.expected});
        EXPECT_EQ(sent_item, ring);
        EXPECT_FALSE(active->is_visible());
        ASSERT_EQ(fixture.played.size(), 1u);  // the interface click, once
        EXPECT_EQ(fixture.played[0].bus, "UIBus");
    }
}

// Three presses of one item: open, close, open. The close has to drop the item too, because a
// panel that still held it would take the third press for another repeat and stay shut.
TEST_F(ItemToolTipTest, PressingTheShownItemAgainClosesAndTheNextPressOpens) {
    auto item = make_item("长剑");
    auto& tip = fixture.bus->change_item_tooltip_state;
    tip.emit(item);
    EXPECT_TRUE(active->is_visible());
    tip.emit(item);
    EXPECT_FALSE(active->is_visible());
    EXPECT_NE(active->get_item(), item);  // the blank record stands in
    tip.emit(item);
    EXPECT_TRUE(active->is_visible());
    EXPECT_EQ(active->get_item(), item);
}

// A null item asks for a close, and that path must forget the item as well, or the next press of
// it would count as a repeat.
TEST_F(ItemToolTipTest, AfterAnyCloseTheSameItemOpensAtTheFirstPress) {
    auto item = make_item("长剑");
    auto& tip = fixture.bus->change_item_tooltip_state;
    tip.emit(item);
    tip.emit(nullptr);  // the HUD went home
    EXPECT_FALSE(active->is_visible());
    tip.emit(item);
    EXPECT_TRUE(active->is_visible());

    tip.emit(item, true);
    active->press_use();  // unequipped: the item goes back to the bag
    tip.emit(item);
    EXPECT_TRUE(active->is_visible());
}

TEST_F(ItemToolTipTest, PressingAnEmptyBagCellCloses) {
    auto* cell = fixture.instance<game::ItemCell>("Scene/UI/InventoryItem");
    // A place below the tooltip area, whose lower edge is at 1480, so the open panel cannot cover
    // the cell and take the click.
    cell->set_position({400, 1700});
    fixture.bus->change_item_tooltip_state.emit(make_item("长剑"));
    ASSERT_TRUE(active->is_visible());
    ASSERT_TRUE(fixture.click(*cell->get_node_as<engine::Control>("%Button")));
    EXPECT_FALSE(active->is_visible());
}

TEST_F(ItemToolTipTest, ShowsTheWholeItemAndDropsTheLinesOfTheLastOne) {
    auto rich = make_item("烈焰之冠", Const::EQUIPMENT_QUALITY::GOLD, Const::EQUIPMENT_TYPE::头盔, {"前缀一", "前缀二"},
                          {"后缀一", "后缀二", "后缀三"});
    rich->price = 200;
    fixture.bus->change_item_tooltip_state.emit(rich);
    EXPECT_EQ(text_of(*active, "%TitleLabel"), "烈焰之冠");
    EXPECT_EQ(text_of(*active, "%RateLabel"), "传奇头盔");
    EXPECT_EQ(text_of(*active, "%PriceLabel"), "200 $");
    EXPECT_EQ(text_of(*active, "%MainBuffLabel"), "力量 +[color=#FDF1D3]3.00[/color]");
    EXPECT_EQ(active->get_node_as<engine::TextureRect>("%Icon")->get_texture(), rich->texture_path);
    EXPECT_EQ(lines(*active, "%PreAffixeLabels"), (std::vector<std::string>{"前缀一", "前缀二"}));
    EXPECT_EQ(lines(*active, "%BufAffixeLabels"), (std::vector<std::string>{"后缀一", "后缀二", "后缀三"}));

    // Two prefixes and three suffixes give way to none and one. No frame runs between the emission
    // and the checks, so the old lines must already be out of the lists when emit returns.
    fixture.bus->change_item_tooltip_state.emit(
        make_item("布帽", Const::EQUIPMENT_QUALITY::NORMAL, Const::EQUIPMENT_TYPE::头盔, {}, {"只一条"}));
    EXPECT_TRUE(lines(*active, "%PreAffixeLabels").empty());
    EXPECT_EQ(lines(*active, "%BufAffixeLabels"), std::vector<std::string>{"只一条"});
}

TEST_F(ItemToolTipTest, QualityShowsAsBarColourAndAsTheCornerMarkOfTheCell) {
    const std::vector<std::pair<Const::EQUIPMENT_QUALITY, const char*>> cases{
        {Const::EQUIPMENT_QUALITY::NORMAL, "#757575"}, {Const::EQUIPMENT_QUALITY::BLUE, "#7896BA"},
        {Const::EQUIPMENT_QUALITY::YELLOW, "#366F42"}, {Const::EQUIPMENT_QUALITY::DEEP_YELLOW, "#543460"},
        {Const::EQUIPMENT_QUALITY::GOLD, "#C3A438"},
    };
    // Runs parallel to cases: entry i names the picture for the quality in row i, so both lists
    // must change together. BLUE in row 1 gives ItemBgBlue.png, while YELLOW in row 2 gives
    // ItemBgGreen.png.
    const std::vector<std::string> cells{"Gray", "Blue", "Green", "Purple", "Gold"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].second);
        fixture.bus->change_item_tooltip_state.emit(make_item("物品", cases[i].first));
        EXPECT_EQ(active->get_node_as<engine::ColorRect>("%ItemColor")->get_color().to_hex(), cases[i].second);
        EXPECT_EQ(active->get_node_as<engine::TextureRect>("%QualityCell")->get_texture(),
                  "Assets/UI/Texture/ItemBg" + cells[i] + ".png");
    }
    // The loop ends on gold, so the grey seen afterwards shows that a null item resets the bar to
    // the colour of NORMAL instead of leaving the last one.
    active->set_item(nullptr);
    active->update_ui();
    EXPECT_EQ(active->get_node_as<engine::ColorRect>("%ItemColor")->get_color().to_hex(), "#757575");
}

TEST_F(ItemToolTipTest, ComparisonShowsTheWornItemDirectlyAboveThePressedOne) {
    auto worn_ring = make_item("旧戒指", Const::EQUIPMENT_QUALITY::BLUE, Const::EQUIPMENT_TYPE::戒指, {"旧前缀"});
    auto new_ring = make_item("新戒指", Const::EQUIPMENT_QUALITY::GOLD, Const::EQUIPMENT_TYPE::戒指);
    fixture.bus->change_item_tooltip_state.emit(new_ring, false, false, false, true, worn_ring);
    ASSERT_TRUE(active->is_visible());
    ASSERT_TRUE(worn->is_visible());
    EXPECT_EQ(worn->get_item(), worn_ring);
    EXPECT_EQ(text_of(*worn, "%TitleLabel"), "旧戒指");
    EXPECT_FALSE(worn->get_node_as<engine::Button>("%UseBtn")->is_visible());
    const engine::Rect2 top = worn->get_global_rect();
    const engine::Rect2 below = active->get_global_rect();
    // With the pointer at 200, 300 the upper panel starts at 250, 350. The lower one shares its
    // left edge and begins between 0 and 32 below the upper one's end.
    EXPECT_EQ(top.x, pointer.x + 50);
    EXPECT_EQ(top.y, pointer.y + 50);
    EXPECT_EQ(below.x, top.x);
    EXPECT_GE(below.y, top.y + top.h);
    EXPECT_LE(below.y, top.y + top.h + 32);

    // Equipping from it closes both.
    ASSERT_TRUE(fixture.click(use_btn()));
    EXPECT_FALSE(active->is_visible());
    EXPECT_FALSE(worn->is_visible());
}

// The second request leaves the comparison flag at its default, and that must hide the passive
// panel even though the active one stays open.
TEST_F(ItemToolTipTest, APlainRequestAfterAComparisonHidesTheWornPanel) {
    auto worn_ring = make_item("旧戒指");
    fixture.bus->change_item_tooltip_state.emit(make_item("新戒指"), false, false, false, true, worn_ring);
    ASSERT_TRUE(worn->is_visible());
    fixture.bus->change_item_tooltip_state.emit(make_item("别的"), false, true);
    EXPECT_TRUE(active->is_visible());
    EXPECT_FALSE(worn->is_visible());
}

struct EdgeCase {
    const char* name;
    engine::Vec2 pointer;
    bool left_of_pointer, above_pointer;
};

TEST_F(ItemToolTipTest, APanelNearAnEdgeFlipsToTheOtherSideOfThePointer) {
    const std::vector<EdgeCase> cases{
        {"open field", {200, 300}, false, false},
        {"right edge", {1000, 300}, true, false},
        {"the field band's bottom", {200, 1400}, false, true},
        {"bottom edge", {200, 1850}, false, true},
        {"bottom right corner", {1000, 1850}, true, true},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        pointer = c.pointer;
        fixture.bus->change_item_tooltip_state.emit(make_item("物品"));
        const engine::Rect2 r = active->get_global_rect();
        ASSERT_GT(r.h, 200);  // laid out with its content
        // An unflipped panel starts at pointer + 50 and a flipped one ends there or earlier, so
        // one comparison settles the side. With the pointer at 1000 the flipped right edge is at
        // most 1050; at 200 the panel runs on past 250.
        EXPECT_EQ(r.x + r.w <= c.pointer.x + 50, c.left_of_pointer);
        EXPECT_EQ(r.y + r.h <= c.pointer.y + 50, c.above_pointer);
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.w, 1080);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.y + r.h, game::TOOLTIP_AREA.y);  // never over the strips and the bottom bar
    }
}

}  // namespace
