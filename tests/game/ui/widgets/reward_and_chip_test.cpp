/*
 * Checks two small cells: one that shows a reward's icon with its amount or name, and a chip with
 * an icon, a short text and a press signal. Both are built from their scenes, added under the root
 * and read back through their named child nodes. The reward cell is filled after it has joined the
 * tree, the chip before, so the chip has to carry its values over into its labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/builder.h"
#include "game/ui/widgets/item_arrow.h"
#include "game/ui/widgets/reward_item_ui.h"
#include "support/game_fixture.h"

namespace {

using T = game::Reward::REWARD_TYPE;

class RewardAndChipTest : public ::testing::Test {
protected:
    test_support::GameFixture fixture;
    engine::Object listener;
};

TEST_F(RewardAndChipTest, RewardShowsItsTypesIconAndItsAmount) {
    // Taken from the fixture's own friends rather than written out, so the id and the name are
    // sure to belong together. The friends list must not be empty, because its first entry is read
    // directly.
    const std::int64_t friend_id = fixture.master->friends().begin()->first;
    const std::string friend_name = fixture.master->friends().begin()->second->name;
    struct Case {
        T type;
        std::int64_t value;
        std::string text;
    };
    // Amounts up to 9999 appear in full here, while 123456 is told in units of ten thousand (万):
    // 123456 / 10000 = 12.3456, shown with one decimal as 12.3.
    const Case cases[] = {
        {T::COINS, 350, "350"},
        {T::GACHA_MONEY, 9999, "9999"},
        {T::XP_BOOK_2, 123456, "12.3万"},
        {T::FRIEND, friend_id, friend_name},  // the value is an id, not an amount
        {T::MEMORY, friend_id, friend_name},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto node = fixture.services.get<game::Builder>().build_a_reward_item_ui();
        auto* ui = dynamic_cast<game::RewardItemUi*>(node.get());
        ASSERT_TRUE(ui);
        fixture.tree->get_root()->add_child(std::move(node));
        ui->update_ui(game::Reward(c.type, c.value));
        // The expected path comes from the game's own lookup, so this proves that the cell uses
        // the icon of its type, not which picture that type has.
        EXPECT_EQ(ui->get_node_as<engine::TextureRect>("%Icon")->get_texture(),
                  game::Reward::get_reward_icon_path(c.type));
        EXPECT_EQ(ui->get_node_as<engine::Label>("%AmountLabel")->get_text(), c.text);
    }
}

TEST_F(RewardAndChipTest, ChipShowsWhatItsCreatorSetAndReportsPresses) {
    auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/ItemArrow");
    auto* chip = dynamic_cast<game::ItemArrow*>(node.get());
    ASSERT_TRUE(chip);
    // Set by property name before the chip is in the tree; the checks below read the values from
    // its child nodes after it has joined.
    chip->set("id", 19);
    chip->set("icon_path", "Assets/UI/Icons/XpBook1.png");
    chip->set("desc", "3");
    fixture.tree->get_root()->add_child(std::move(node));
    EXPECT_EQ(chip->get_id(), 19);
    EXPECT_EQ(chip->get_node_as<engine::TextureRect>("%Icon")->get_texture(), "Assets/UI/Icons/XpBook1.png");
    EXPECT_EQ(chip->get_node_as<engine::Label>("%DescLabel")->get_text(), "3");
    chip->set_desc("2");  // a count that changes later shows at once
    EXPECT_EQ(chip->get_node_as<engine::Label>("%DescLabel")->get_text(), "2");

    int pressed = 0;
    chip->pressed.connect(listener, [&pressed] { ++pressed; });
    ASSERT_TRUE(fixture.click(*chip->get_node_as<engine::Control>("%Icon")));  // the picture does not block
    EXPECT_EQ(pressed, 1);
}

}  // namespace
