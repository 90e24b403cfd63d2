/*
 * Checks the widgets that tell how stats changed: the number format of a single line, the
 * comparison panel and the level-up summary. Both panels fill an %Items list with PropertyUpArrow
 * lines, and lines_of() turns such a list into plain values, so the tests compare titles, numbers
 * and colours without caring how a line is built. The later tests cover how each panel is
 * dismissed, and for the summary also which presses it leaves to the controls beneath it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/resources/character_data.h"
#include "game/ui/widgets/level_up_summary.h"
#include "game/ui/widgets/property_contrast.h"
#include "game/ui/widgets/property_up_arrow.h"
#include "support/game_fixture.h"

namespace {

// One line of a list as the player reads it. The colour is that of the new value, which is where a
// gain or a loss shows.
struct Line {
    std::string title, origin, after;
    engine::Color colour;
};

// What the lines of a list show, in order.
std::vector<Line> lines_of(engine::Node& list) {
    std::vector<Line> lines;
    for (engine::Node* child : list.get_children()) {
        auto* line = dynamic_cast<game::PropertyUpArrow*>(child);
        // Children of other types are passed over, so the size of the result counts stat lines and
        // not nodes.
        if (!line) continue;
        const auto* after = line->get_node_as<engine::Label>("%NewLabel");
        lines.push_back({line->get_node_as<engine::Label>("%TitleLabel")->get_text(),
                         line->get_node_as<engine::Label>("%OriginLabel")->get_text(), after->get_text(),
                         after->get_font_color()});
    }
    return lines;
}

// Builds the two-element list, old value first, that the comparison panel expects for each stat.
engine::ListPtr pair(engine::Variant before, engine::Variant after) { return engine::make_list({before, after}); }

class StatChangeTest : public ::testing::Test {
protected:
    test_support::GameFixture fixture;
    const engine::Theme& theme = *engine::Theme::standard();
};

TEST(PropertyUpArrowFormat, ExactlyTwoDecimals) {
    // Values are rounded, not cut: 1234.567 becomes 1234.57. A small negative such as -0.001
    // rounds to zero and must lose its sign as well, or the player would read "-0.00".
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"}, {1, "1.00"}, {2.5, "2.50"}, {-3.14159, "-3.14"}, {1234.567, "1234.57"}, {-0.001, "0.00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(game::PropertyUpArrow::format_value(value), text) << value;
}

TEST_F(StatChangeTest, ComparisonListsEveryStatInOrderWithDisplayNamesAndChangeColours) {
    auto* panel = fixture.instance<game::PropertyContrast>("Scene/UI/PropertyContrast");
    ASSERT_TRUE(panel);
    auto data = engine::make_map();
    data->set("max_hp", pair(100, 106.5));
    data->set("strength", pair(5, 4));
    data->set("atk_cd", pair(0.8, 0.7));  // a shorter cooldown is a gain
    data->set("自定义", pair(2.0, 2.0));  // not a stat name: shown as it is
    data->set("broken", engine::Variant("not a pair"));
    panel->show_animation(data);
    const std::vector<Line> lines = lines_of(*panel->get_node("%Items"));
    // Five entries went in. The one holding a string has no before and after, so it gets no line.
    // This has to be an assert, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].title, "最大生命值");
    EXPECT_EQ(lines[0].origin, "100.00");
    EXPECT_EQ(lines[0].after, "106.50");
    EXPECT_EQ(lines[0].colour, theme.good);
    EXPECT_EQ(lines[1].title, "力量");
    EXPECT_EQ(lines[1].after, "4.00");
    // Strength falls from 5 to 4 and counts as bad, while the cooldown below falls from 0.8 to 0.7
    // and counts as good: the colour depends on the stat, not just on the direction.
    EXPECT_EQ(lines[1].colour, theme.bad);
    EXPECT_EQ(lines[2].title, "攻击冷却时间");
    EXPECT_EQ(lines[2].colour, theme.good);
    EXPECT_EQ(lines[3].title, "自定义");
    // Equal values, 2.0 and 2.0, are neither gain nor loss and take the dim text colour.
    EXPECT_EQ(lines[3].colour, theme.text_dim);
}

TEST_F(StatChangeTest, APressAnywhereOrEscapeRemovesTheComparison) {
    for (const bool by_key : {false, true}) {
        SCOPED_TRACE(by_key ? "Escape" : "press");
        // Each way of closing gets a panel of its own, held weakly because the panel is expected
        // to be gone at the end of the round.
        engine::WeakRef<game::PropertyContrast> panel(
            fixture.instance<game::PropertyContrast>("Scene/UI/PropertyContrast"));
        ASSERT_TRUE(panel);
        auto data = engine::make_map();
        data->set("defense", pair(1, 3));
        panel->show_animation(data);
        fixture.frames(20);  // opened
        if (by_key) {
            fixture.press_key("Escape");
        } else {
            // The middle of the screen is the middle of the box: a press there closes it too.
            ASSERT_TRUE(fixture.click(*panel->get_node_as<engine::Control>("%CloseBtn")));
        }
        fixture.frames(1);
        EXPECT_FALSE(panel);
    }
}

TEST_F(StatChangeTest, LevelUpSummaryShowsEachStatBeforeAndAfterAndLaterLevelsJoinIt) {
    auto data = std::make_shared<game::CharacterData>();
    data->set_level(4);
    data->set_strength(3);
    data->set_max_hp(60);
    // One real level-up from known values, so the summary has level 4 to 5 and strength 3 to 4 to
    // tell.
    data->level_up();
    fixture.master->player_data = data;
    fixture.master->player_output_data = data->copy();

    auto* summary = fixture.instance<game::LevelUpSummary>("Scene/UI/LevelUpAnimation");
    ASSERT_TRUE(summary);
    summary->add_level_ups(*fixture.master->get_player_level_up_info());
    EXPECT_EQ(summary->get_node_as<engine::Label>("%LevelLabel")->get_text(), "Lv.5");
    std::vector<Line> lines = lines_of(*summary->get_node("%Items"));
    // Guards the loop below, which uses the same index for the lines and for the seven titles.
    ASSERT_EQ(lines.size(), 7u);
    const std::vector<std::string> titles{"等级", "最大血量", "最大魔力", "闪避", "力量", "智慧", "敏捷"};
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].title, titles[i]);  // already display texts
    EXPECT_EQ(lines[0].origin, "4.00");
    EXPECT_EQ(lines[0].after, "5.00");
    EXPECT_EQ(lines[4].origin, "3.00");
    EXPECT_EQ(lines[4].after, "4.00");

    // Two more levels while it is up: one summary from the first level's before to the last one's after.
    data->level_up();
    data->level_up();
    summary->add_level_ups(*fixture.master->get_player_level_up_info());
    // One gained level shows just the level reached, "Lv.5". Once several are joined, the label
    // turns into a span from the level before the first to the last one reached, here 4 to 7.
    EXPECT_EQ(summary->get_node_as<engine::Label>("%LevelLabel")->get_text(), "Lv.4 → Lv.7");
    lines = lines_of(*summary->get_node("%Items"));
    // Still seven lines: the later levels did not add a second set under the first.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].origin, "4.00");
    EXPECT_EQ(lines[0].after, "7.00");
    EXPECT_EQ(lines[1].origin, "60.00");
    // The before values stay those of the first level-up while the after values move on: three
    // levels took health from 60 to 78 and strength from 3 to 6.
    EXPECT_EQ(lines[1].after, "78.00");
    EXPECT_EQ(lines[4].origin, "3.00");
    EXPECT_EQ(lines[4].after, "6.00");
}

// Presses beside the box, and on it in the first moment, belong to what lies under it.
TEST_F(StatChangeTest, TheLevelUpSummaryTakesOnlyPressesOnItsBoxOnceItHasBeenUp) {
    int under_presses = 0;
    int beside_presses = 0;
    auto* under = fixture.tree->get_root()->add_child(std::make_unique<engine::Button>("Under"));
    // Covers x 140 to 940 and y 560 to 1360, so its middle is (540, 960), the middle of the 1080 ×
    // 1920 canvas, where the summary's box lies. Beside sits near the bottom left corner, clear of
    // the box.
    under->set_position({140, 560});
    under->set_size({800, 800});
    under->pressed.connect(*under, [&under_presses] { ++under_presses; });
    auto* beside = fixture.tree->get_root()->add_child(std::make_unique<engine::Button>("Beside"));
    beside->set_position({40, 1700});
    beside->set_size({200, 120});
    beside->pressed.connect(*beside, [&beside_presses] { ++beside_presses; });

    engine::WeakRef<game::LevelUpSummary> summary(fixture.instance<game::LevelUpSummary>("Scene/UI/LevelUpAnimation"));
    ASSERT_TRUE(summary);
    fixture.frames(1);
    // The summary is up but still within its grace time, so a press on its box goes through to the
    // button beneath and does not dismiss it.
    ASSERT_TRUE(fixture.click(*under));
    EXPECT_EQ(under_presses, 1);
    ASSERT_TRUE(fixture.click(*beside));
    EXPECT_EQ(beside_presses, 1);
    fixture.frames(1);
    EXPECT_TRUE(summary);

    // Just before and just after the grace ends.
    fixture.frames(static_cast<int>(game::LevelUpSummary::PRESS_GRACE_SECONDS * 60) - 3);
    ASSERT_TRUE(fixture.click(*under));
    EXPECT_EQ(under_presses, 2);
    fixture.frames(3);
    // Even after the grace, a press outside the box reaches its button and leaves the summary
    // alone.
    ASSERT_TRUE(fixture.click(*beside));
    EXPECT_EQ(beside_presses, 2);
    // The same spot as before now belongs to the box: Under stays at 2 presses, and the summary is
    // gone after the next frame.
    ASSERT_TRUE(fixture.click(*under));
    EXPECT_EQ(under_presses, 2);
    fixture.frames(1);
    EXPECT_FALSE(summary);
}

}  // namespace
