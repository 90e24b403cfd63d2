/*
 * Checks the two offers that pay out after a sponsor panel's countdown: the special goods in the
 * store and the button that floats across the screen. An offer asks through a popup, and a yes
 * makes it wait and opens the panel. The countdown's end counts one watched advertisement and pays
 * the offer that is waiting. Time is driven by hand at 60 frames a second, so the tests can stop
 * just before and just after a moment that matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/texture_rect.h"
#include "game/global/master.h"
#include "game/resources/time_resource.h"
#include "game/store/ad_reward_btn.h"
#include "game/store/ad_service.h"
#include "game/store/special_goods_item.h"
#include "game/store/store_ui.h"
#include "store_fixture.h"

namespace {

class RewardedOffersTest : public ::testing::Test, protected store_test::StoreFixture {
protected:
    RewardedOffersTest() {
        store = fixture.instance<game::StoreUi>("Scene/UI/StoreUi");
        reopen();
    }

    // The store is hidden first so that show is a real change; showing it makes the goods items
    // anew.
    void reopen() {
        store->hide();
        store->show();
    }
    // Looks the item up on each call instead of keeping a pointer, because reopening replaces it.
    // The replaced item may still be a child until it is deleted, so queued ones are skipped. It
    // throws when none is left, as a reference can't stand for nothing.
    game::SpecialGoodsItem& special() {
        for (engine::Node* child : store->get_node("%SpecialGoods")->get_children())
            if (auto* item = dynamic_cast<game::SpecialGoodsItem*>(child); item && !item->is_queued_for_deletion())
                return *item;
        throw std::logic_error("no special goods");
    }
    engine::Button& special_button() { return *special().get_node_as<engine::Button>("%BuyBtn"); }
    std::string special_cover() { return special().get_node_as<engine::TextureRect>("%Cover")->get_texture(); }
    void ask_for_special() {
        special().press_buy();
        answer_yes("购买");
    }
    std::int64_t gacha_money() const { return fixture.master->gacha_money(); }

    game::StoreUi* store = nullptr;
};

TEST_F(RewardedOffersTest, TheSpecialGoodsIsGrantedAfterTheCountdownAndThenSoldOutAlsoAfterReopening) {
    EXPECT_EQ(special_cover(), game::SpecialGoodsItem::COVER);
    EXPECT_FALSE(special_button().is_disabled());
    ask_for_special();
    EXPECT_TRUE(special().is_waiting());
    // One frame short of the countdown nothing is granted yet.
    fixture.frames(game::SponsorPanel::SECONDS * 60 - 1);
    EXPECT_EQ(gacha_money(), 0);
    EXPECT_TRUE(sponsor_panel());
    // Together with the frames before, this comes to SECONDS * 60 + 2, the same span that
    // watch_to_the_end runs.
    fixture.frames(3);
    EXPECT_FALSE(sponsor_panel());
    EXPECT_FALSE(special().is_waiting());
    EXPECT_EQ(gacha_money(), 3);
    EXPECT_EQ(reward_popups(), 1u);
    EXPECT_TRUE(fixture.master->buyed_prime_access_today());
    EXPECT_EQ(fixture.master->today_watch_ad_count(), 1);
    EXPECT_EQ(special_cover(), game::SpecialGoodsItem::SOLD_OUT_COVER);
    EXPECT_TRUE(special_button().is_disabled());

    // The reopened store builds a new item, so the sold-out look must come from the day's flag in
    // master and not from the old item.
    reopen();
    EXPECT_EQ(special_cover(), game::SpecialGoodsItem::SOLD_OUT_COVER);
    EXPECT_TRUE(special_button().is_disabled());
}

TEST_F(RewardedOffersTest, SoldOutLastsUntilALoadOnALaterDay) {
    engine::FakeClock& clock = *fixture.clock;
    for (const bool later_day : {false, true}) {
        SCOPED_TRACE(later_day);
        fixture.master->buyed_prime_access_today.set(true);
        // A leave two whole days back falls on an earlier date whatever the clock's hour, while a
        // leave at the present second is the same day.
        const std::int64_t left = clock.unix_seconds() - (later_day ? 2 * 86'400 : 0);
        fixture.master->last_leave_time.set(game::TimeResource::at(clock, left));
        // The load is what compares the days and clears the flag; reopening then makes the item
        // read it again.
        fixture.bus->load_save.emit();
        reopen();
        EXPECT_EQ(special_button().is_disabled(), !later_day);
        EXPECT_EQ(special_cover(), later_day ? game::SpecialGoodsItem::COVER : game::SpecialGoodsItem::SOLD_OUT_COVER);
    }
}

TEST_F(RewardedOffersTest, ClosingThePanelEarlyGrantsNothingAndTheOfferWaitsForTheNextReward) {
    ask_for_special();
    fixture.frames(60);
    ASSERT_TRUE(sponsor_panel());
    ASSERT_TRUE(fixture.click(*sponsor_panel()->get_node_as<engine::Control>("%CloseBtn")));
    // A full countdown after the close shows that the closed panel doesn't pay later.
    fixture.frames(game::SponsorPanel::SECONDS * 60);
    EXPECT_FALSE(sponsor_panel());
    EXPECT_EQ(gacha_money(), 0);
    EXPECT_EQ(fixture.master->today_watch_ad_count(), 0);
    EXPECT_TRUE(special().is_waiting());
    EXPECT_FALSE(fixture.master->buyed_prime_access_today());

    // Asked again, the next reward grants it once.
    ask_for_special();
    watch_to_the_end();
    // The offer was asked for twice but pays 3 and not 6: waiting is a state, not a count of
    // requests.
    EXPECT_EQ(gacha_money(), 3);
    EXPECT_EQ(reward_popups(), 1u);
}

TEST_F(RewardedOffersTest, ASecondRequestWhileThePanelIsUpOpensNoSecondPanel) {
    ask_for_special();
    // Calls the service directly, as another offer would, while the first panel is still counting.
    fixture.services.get<game::AdService>().show_reward_video_ad();
    std::size_t panels = 0;
    // Counts panels already queued for deletion too, unlike sponsor_panel(), so a second one that
    // was opened and dropped at once would show up here.
    for (engine::Node* child : fixture.tree->get_root()->get_children())
        panels += dynamic_cast<game::SponsorPanel*>(child) != nullptr;
    EXPECT_EQ(panels, 1u);
    watch_to_the_end();
    EXPECT_EQ(fixture.master->today_watch_ad_count(), 1);
}

class FloatingOfferTest : public RewardedOffersTest {
protected:
    // The base constructor has already opened the store, so both offers live in the same game and
    // share its ad service.
    FloatingOfferTest() { button = fixture.instance<game::AdRewardBtn>("Scene/UI/AdRewardBtn"); }
    void seconds(double s) { fixture.frames(static_cast<int>(s * 60)); }

    game::AdRewardBtn* button = nullptr;
};

// The checks stand at 5, 9.9, 10.1, 69.9 and 70.1 seconds. The button is gone from second 10 and
// back at second 70, so the 70 seconds run from the start of a pass and not from its end.
TEST_F(FloatingOfferTest, ItCrossesInTenSecondsAndComesBackSeventySecondsAfterItStarted) {
    EXPECT_TRUE(button->is_visible());
    seconds(5);
    EXPECT_NEAR(button->get_position().x, game::AdRewardBtn::END.x / 2, 5);
    EXPECT_NEAR(button->get_position().y, game::AdRewardBtn::END.y / 2, 5);
    seconds(4.9);
    EXPECT_TRUE(button->is_visible());
    seconds(0.2);
    EXPECT_FALSE(button->is_visible());
    EXPECT_EQ(button->get_position(), game::AdRewardBtn::START);
    seconds(59.8);
    EXPECT_FALSE(button->is_visible());
    seconds(0.2);
    EXPECT_TRUE(button->is_visible());
}

TEST_F(FloatingOfferTest, CancellingHidesItUntilItsNextPass) {
    seconds(2);
    ASSERT_TRUE(fixture.click(*button));
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().title, "神秘奖励");
    EXPECT_EQ(popups.back().desc, "要观看广告获得神秘奖励吗?");
    popups.back().cancel();
    EXPECT_FALSE(button->is_visible());
    EXPECT_FALSE(button->is_waiting());
    // 2 + 68.1 = 70.1 seconds since the pass began: cancelling hides the button early but doesn't
    // restart the cycle.
    seconds(68.1);
    EXPECT_TRUE(button->is_visible());
}

// Both offers are paid through the same service, so each must take a reward only while it is
// waiting itself.
TEST_F(FloatingOfferTest, ItsRewardAndTheSpecialGoodsNeverGrantEachOther) {
    // The floating offer's reward: one prize of the base pool, the special goods untouched.
    ASSERT_TRUE(fixture.click(*button));
    answer_yes("神秘奖励");
    EXPECT_TRUE(button->is_waiting());
    watch_to_the_end();
    EXPECT_FALSE(button->is_waiting());
    EXPECT_EQ(reward_popups(), 1u);
    EXPECT_FALSE(fixture.master->buyed_prime_access_today());
    EXPECT_FALSE(special_button().is_disabled());

    // The special goods' reward: the floating offer, not waiting, grants nothing more.
    ask_for_special();
    watch_to_the_end();
    EXPECT_EQ(reward_popups(), 2u);
    EXPECT_TRUE(fixture.master->buyed_prime_access_today());
    EXPECT_EQ(fixture.master->today_watch_ad_count(), 2);
}

TEST_F(FloatingOfferTest, AtTheDailyLimitItNeverShows) {
    fixture.master->today_watch_ad_count.set(game::Goods::MAX_AD_WATCH_COUNT);
    // A second button is made after the limit is set, because the fixture's own button started its
    // pass before that.
    auto* late = fixture.instance<game::AdRewardBtn>("Scene/UI/AdRewardBtn");
    EXPECT_FALSE(late->is_visible());
    // 75 seconds go beyond the 70-second cycle, so the start of a second pass is covered as well.
    seconds(75);
    EXPECT_FALSE(late->is_visible());
}

}  // namespace
