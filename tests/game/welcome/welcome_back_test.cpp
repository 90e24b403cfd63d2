// The welcome-back popup on the battle screen: with a full bag it carries a button that opens the bag; otherwise it
// is the plain popup with the summary.
#include "game/welcome/welcome_back.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/items/inventory.h"
#include "game/ui/hud/hud.h"
#include "game/ui/widgets/modal_queue.h"
#include "game/ui/widgets/popup.h"
#include "game/world/world_fixture.h"

namespace {

class WelcomeBackOnTheHud : public world_test::WorldTest {
protected:
    game::Hud* start() {
        start_world({});
        frames(2);
        hud = world ? dynamic_cast<game::Hud*>(world->find_child("Hud", false)) : nullptr;
        EXPECT_NE(hud, nullptr);
        // Whatever the start showed goes first.
        while (auto* up = dynamic_cast<game::Popup*>(hud->get_modals()->shown())) {
            up->press_yes();
            frames(1);
        }
        return hud;
    }
    // The offline reward's popup on screen; what its levels put up before it (their summary) is closed first.
    game::Popup* come_back_after(std::int64_t seconds) {
        master->last_leave_time.set(game::TimeResource::at(*clock, clock->unix_seconds() - seconds));
        master->get_offline_reward();
        for (int guard = 0; guard < 10; ++guard) {
            frames(1);
            engine::Node* up = hud->get_modals()->shown();
            if (auto* popup = dynamic_cast<game::Popup*>(up); popup && popup->get_title() == "离线奖励") return popup;
            if (up) up->queue_free();
        }
        return nullptr;
    }

    game::Hud* hud = nullptr;
};

TEST_F(WelcomeBackOnTheHud, AFullBagGivesTheSummaryAButtonToTheBag) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(master->player_inventory);
    master->player_inventory->size = master->player_inventory->count();
    game::Popup* popup = come_back_after(3 * 3600);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->get_title(), "离线奖励");
    EXPECT_NE(popup->get_desc().find("背包已满"), std::string::npos) << popup->get_desc();
    auto* bag = dynamic_cast<engine::Button*>(popup->find_child(game::WelcomeBack::BAG_BUTTON));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->get_text(), "查看背包");
    ASSERT_TRUE(click(*bag));
    frames(2);
    EXPECT_TRUE(popup == nullptr || hud->get_modals()->shown() != popup);
    EXPECT_EQ(hud->get_current_page(), game::PAGE::INVENTORY);
}

TEST_F(WelcomeBackOnTheHud, WithRoomInTheBagThePopupIsThePlainSummary) {
    ASSERT_TRUE(start());
    game::Popup* popup = come_back_after(20);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->get_desc(), game::summary_text(master->last_offline_summary));
    EXPECT_EQ(popup->find_child(game::WelcomeBack::BAG_BUTTON), nullptr);
    EXPECT_EQ(hud->get_current_page(), game::PAGE::HOME);
}

}  // namespace
