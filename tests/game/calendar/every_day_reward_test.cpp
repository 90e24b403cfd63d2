// The daily free draw: its spin slows towards the last of fifty picks, the button starts it once, and only the
// end of the spin clears the pending draw and grants one reward of the base pool; the HUD opens one panel even
// when a pending draw and a new day both ask for it.
#include "game/calendar/every_day_reward.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ui/hud/hud_fixture.h"
#include "engine/ui/base_button.h"
#include "game/global/master.h"
#include "game/records/gacha_pool.h"
#include "game/resources/time_resource.h"
#include "game/ui/widgets/modal_queue.h"

namespace {

using game::EveryDayReward;

TEST(EveryDayRewardSpin, TheWaitsGrowToTheLastPickAndLastAboutFiveSeconds) {
    double total = 0;
    for (int i = 0; i < EveryDayReward::PICKS; ++i) {
        total += EveryDayReward::pick_wait(i);
        if (i > 0) {
            EXPECT_GT(EveryDayReward::pick_wait(i), EveryDayReward::pick_wait(i - 1)) << i;
        }
    }
    EXPECT_NEAR(total, 5.0, 0.25);
}

class EveryDayRewardTest : public hud_test::HudTest {
protected:
    EveryDayRewardTest() {
        fixture.bus->set_should_show_reward_day_reward.connect(listener,
                                                               [this](bool state) { pending.push_back(state); });
        fixture.bus->show_popup.connect(listener, [this](const std::string& title, const std::string& desc, bool,
                                                         const game::Callback&, const game::Callback&) {
            if (title == "获得奖励！") granted.push_back(desc);
        });
    }

    std::vector<EveryDayReward*> panels() const {
        std::vector<EveryDayReward*> out;
        collect(*fixture.tree->get_root(), out);
        return out;
    }
    static void collect(engine::Node& from, std::vector<EveryDayReward*>& out) {
        for (engine::Node* child : from.get_children()) {
            if (auto* panel = dynamic_cast<EveryDayReward*>(child); panel && !child->is_queued_for_deletion())
                out.push_back(panel);
            collect(*child, out);
        }
    }

    std::vector<bool> pending;
    std::vector<std::string> granted;
};

TEST_F(EveryDayRewardTest, TheButtonSpinsOnceAndOnlyTheEndGrantsOneRewardOfTheBasePool) {
    auto* panel = fixture.instance<EveryDayReward>(EveryDayReward::SCENE);
    ASSERT_TRUE(panel);
    const engine::WeakRef<EveryDayReward> alive(panel);
    auto* button = panel->get_node_as<engine::BaseButton>("%YesBtn");
    ASSERT_TRUE(button);
    ASSERT_TRUE(fixture.click(*button));
    EXPECT_TRUE(panel->is_spinning());
    EXPECT_TRUE(button->is_disabled());
    fixture.click(*button);  // a second press during the spin
    const int forge = plays(game::Master::sound("Forge"));
    fixture.frames(290);  // 4.83 s: not yet at the end
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(granted.empty());
    fixture.frames(40);
    EXPECT_EQ(pending, std::vector<bool>{false});
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(plays(game::Master::sound("Forge")), EveryDayReward::PICKS);
    EXPECT_LE(forge, 1);
    EXPECT_FALSE(alive);  // it removed itself
    // What it granted is one of the pool's entries.
    bool in_pool = false;
    for (const game::RewardPtr& r : fixture.master->get_base_gacha_pool()->rewards())
        in_pool |= granted[0].find(game::Reward::get_string(r->type, r->reward_value)) != std::string::npos;
    EXPECT_TRUE(in_pool) << granted[0];
    fixture.frames(400);
    EXPECT_EQ(granted.size(), 1u);
}

TEST_F(EveryDayRewardTest, APendingDrawAndANewDayAtTheSameLoadOpenOnePanel) {
    ASSERT_TRUE(lone_hud());
    fixture.saver->set_data(game::Hud::EVERY_DAY_REWARD_KEY, true);
    fixture.saver->set_data(std::string(fixture.master->last_leave_time.key()),
                            game::TimeResource::at(*fixture.clock, fixture.clock->unix_seconds() - 86'400));
    fixture.bus->load_save.emit();
    fixture.frames(2);
    EXPECT_EQ(panels().size(), 1u);
    EXPECT_TRUE(hud->get_should_show_every_day_reward());
}

}  // namespace
