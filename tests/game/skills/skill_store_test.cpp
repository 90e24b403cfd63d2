/*
 * Runs the skill store's scene on its own, without the loadout page around it, and buys by
 * clicking a skill and then BuyBtn. A purchase is checked through the coins, the unlocked skills,
 * the popup and the remaining buttons. A test that changes the unlocked skills itself calls
 * update_ui() to have the list rebuilt, then runs a frame so that the old buttons are gone.
 */
#include "game/skills/skill_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/global/tessel_saver.h"
#include "game/skills/skill_btn.h"
#include "support/game_fixture.h"

namespace {

class SkillStoreTest : public ::testing::Test {
protected:
    SkillStoreTest() {
        // Title and text are joined with a bar, so one string comparison covers both and the
        // vector's length shows how many popups there were.
        fixture.bus->show_popup.connect(
            listener, [this](const std::string& title, const std::string& text, bool, const game::Callback&,
                             const game::Callback&) { popups.push_back(title + "|" + text); });
        store = fixture.instance<game::SkillStore>(game::SkillStore::SCENE);
        // The scene has no page around it to give it a size, so the test sets one for its buttons
        // to be laid out in.
        store->set_size({1000, 1400});
    }

    // Buttons queued for deletion are skipped, since they stay among the children for a while
    // after the list is rebuilt.
    std::vector<game::SkillBtn*> buttons() const {
        std::vector<game::SkillBtn*> out;
        for (engine::Node* child : store->get_node("%Items")->get_children())
            if (auto* button = dynamic_cast<game::SkillBtn*>(child); button && !child->is_queued_for_deletion())
                out.push_back(button);
        return out;
    }
    std::vector<std::int64_t> listed() const {
        std::vector<std::int64_t> ids;
        for (auto* button : buttons()) ids.push_back(button->get_data()->id);
        return ids;
    }
    // Null means that the skill is not for sale. Ask again after each rebuild of the list, because
    // the old buttons are deleted.
    game::SkillBtn* button_of(std::int64_t id) const {
        for (auto* button : buttons())
            if (button->get_data()->id == id) return button;
        return nullptr;
    }
    bool unlocked(std::int64_t id) const {
        for (const auto& v : fixture.master->unlocked_skills()->items)
            if (v.to_int() == id) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the listener connected to this fixture's bus goes
    // before the fixture does.
    test_support::GameFixture fixture;
    engine::Object listener;
    std::vector<std::string> popups;
    game::SkillStore* store = nullptr;
};

TEST_F(SkillStoreTest, ListsEverySkillNotUnlockedInTableOrder) {
    EXPECT_EQ(listed(),
              (std::vector<std::int64_t>{4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011, 4012}));
    fixture.bus->unlocked_ability.emit(4003);
    store->update_ui();
    fixture.frames(1);
    EXPECT_EQ(button_of(4003), nullptr);
    EXPECT_EQ(listed().size(), 11u);
    // After an ascension nothing is unlocked and every skill is for sale again.
    fixture.master->unlocked_skills.set(engine::make_list({}));
    store->update_ui();
    fixture.frames(1);
    EXPECT_EQ(listed().size(), 12u);
}

// The price itself is not enough here, unlike a slot's placement fee: with 2000 coins the sale is
// refused, with 2001 it goes through and leaves 1.
TEST_F(SkillStoreTest, SellsOnlyForMoreCoinsThanThePrice) {
    const std::int64_t price = fixture.master->get_ability_by_id(4002)->cost;  // 2000
    struct Case {
        std::int64_t coins;
        bool sold;
        std::int64_t coins_after;
        std::string popup;
    };
    // The refused case has to come first, since it leaves 4002 in the list for the second one to
    // buy.
    for (const Case& c : {Case{price, false, price, "金币不足|金币不足"},
                          Case{price + 1, true, 1, "购买成功|购买成功，消耗：2000 金币"}}) {
        SCOPED_TRACE(c.coins);
        popups.clear();
        fixture.master->coins.set(c.coins);
        ASSERT_TRUE(fixture.click(*button_of(4002)));
        auto* buy = store->get_node_as<engine::Button>("%BuyBtn");
        EXPECT_EQ(buy->get_text(), "2000金币 购买");
        EXPECT_EQ(store->get_node_as<engine::Label>("%CostLabel")->get_text(), "消耗 10 魔力");
        ASSERT_TRUE(fixture.click(*buy));
        fixture.frames(1);
        EXPECT_EQ(popups, std::vector<std::string>{c.popup});
        EXPECT_EQ(fixture.master->coins(), c.coins_after);
        EXPECT_EQ(unlocked(4002), c.sold);
        // The button must be gone exactly when the skill was sold.
        EXPECT_EQ(button_of(4002) == nullptr, c.sold);
    }
    // Sold: the details are cleared and the list written.
    EXPECT_EQ(store->get_node_as<engine::Label>("%NameLabel")->get_text(), "请选择技能");
    EXPECT_FALSE(store->get_node_as<engine::Control>("%BuyBtn")->is_visible());
    EXPECT_EQ(fixture.saver->get_data("unlocked_skills").as_list()->items.size(), 1u);
}

TEST_F(SkillStoreTest, PricesAndCostsAreWrittenAsTheHudWritesThem) {
    fixture.master->coins.set(123456);
    // The label has followed the new amount without a call to update_ui().
    EXPECT_EQ(store->get_node_as<engine::Label>("%CoinsLabel")->get_text(), "金币：12.3万");
    ASSERT_TRUE(fixture.click(*button_of(4011)));  // 12000 coins
    EXPECT_EQ(store->get_node_as<engine::Button>("%BuyBtn")->get_text(), "1.2万金币 购买");
    ASSERT_TRUE(fixture.click(*button_of(4009)));  // paid with health
    EXPECT_EQ(store->get_node_as<engine::Label>("%CostLabel")->get_text(), "消耗 30 生命");
}

TEST_F(SkillStoreTest, TheLastSkillBoughtLeavesANoteInsteadOfAnEmptyGrid) {
    auto all = engine::make_list({});
    // Unlocks 4001 to 4011, eleven of the twelve skills, so that 4012 is the only one left to buy.
    for (std::int64_t id = 4001; id <= 4011; ++id) all->items.emplace_back(static_cast<long long>(id));
    fixture.master->unlocked_skills.set(all);
    fixture.master->coins.set(20000);
    store->update_ui();
    fixture.frames(1);
    EXPECT_FALSE(store->get_node_as<engine::Control>("%EmptyLabel")->is_visible());
    ASSERT_TRUE(fixture.click(*button_of(4012)));
    ASSERT_TRUE(fixture.click(*store->get_node_as<engine::Button>("%BuyBtn")));
    fixture.frames(1);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(store->get_node_as<engine::Control>("%EmptyLabel")->is_visible());
    // Nothing shown: the buy button is hidden and a press does nothing.
    const std::int64_t coins = fixture.master->coins();
    // buy() is called directly because the hidden button cannot be clicked; without a chosen skill
    // it must leave the coins alone.
    store->buy();
    EXPECT_EQ(fixture.master->coins(), coins);
}

}  // namespace
