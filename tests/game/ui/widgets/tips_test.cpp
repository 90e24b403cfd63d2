/*
 * Checks how long a tip lives and how several share the screen. Each new tip takes the first free
 * row and rises while it is up, so tips of different ages must be kept from running into each
 * other. The tests count time in frames, 60 to a second, and measure the drawn pill rather than
 * the row number where overlap matters.
 */
#include "game/ui/widgets/tips.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "support/game_fixture.h"

namespace {

class TipsTest : public ::testing::Test {
protected:
    game::Tips* tip(const std::string& text) {
        auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/Tips");
        auto* tips = dynamic_cast<game::Tips*>(node.get());
        EXPECT_TRUE(tips);
        tips->set_text(text);
        fixture.tree->get_root()->add_child(std::move(node));
        return tips;
    }
    // The pill as it is drawn now, in canvas coordinates.
    engine::Rect2 pill(game::Tips& tips) {
        // Lays the controls out first, so the rectangle reflects the latest frames.
        fixture.gui->update_layout();
        return tips.get_node_as<engine::Control>("Pill")->get_global_rect();
    }

    test_support::GameFixture fixture;
};

TEST_F(TipsTest, ShowsItsTextAndGoesExactlyTwoSecondsAfterItWasAdded) {
    engine::WeakRef<game::Tips> tips(tip("背包已满"));
    EXPECT_EQ(tips->get_node_as<engine::Label>("%TextLabel")->get_text(), "背包已满");
    const int frames = static_cast<int>(game::Tips::LIFETIME * 60);
    // Stops one frame short of the lifetime: the tip must still exist and still be at least
    // faintly visible. The next single frame removes it.
    fixture.frames(frames - 1);
    ASSERT_TRUE(tips);
    EXPECT_GT(tips->get_modulate().a, 0);
    fixture.frames(1);
    EXPECT_FALSE(tips);
}

TEST_F(TipsTest, SeveralTipsStackInFreeRowsWithoutOverlapping) {
    game::Tips* first = tip("一");
    // A new tip's pill is centred in its row, to within a pixel.
    EXPECT_NEAR(pill(*first).y + pill(*first).h / 2, game::Tips::FIRST_ROW_Y + game::Tips::ROW_SPACING / 2, 1);
    // Gives the first tip a head start, so the three have risen by different amounts when they are
    // compared.
    fixture.frames(60);
    game::Tips* second = tip("二");
    game::Tips* third = tip("三");
    EXPECT_EQ(first->get_row(), 0);
    EXPECT_EQ(second->get_row(), 1);
    EXPECT_EQ(third->get_row(), 2);
    // The first has risen the most; still no two pills share a pixel row.
    fixture.frames(50);
    EXPECT_LE(pill(*first).y + pill(*first).h, pill(*second).y);
    EXPECT_LE(pill(*second).y + pill(*second).h, pill(*third).y);

    // 60 + 50 + 10 = 120 frames make up the first tip's two seconds, so its pointer must not be
    // used from here on. The second tip has lived just 60 frames and has risen towards row 0,
    // where the fourth now starts, so the two must still not overlap.
    fixture.frames(10);  // the first is gone; its row is free again
    engine::WeakRef<game::Tips> second_ref(second);
    game::Tips* fourth = tip("四");
    EXPECT_EQ(fourth->get_row(), 0);
    EXPECT_LE(pill(*fourth).y + pill(*fourth).h, pill(*second).y);
    EXPECT_TRUE(second_ref);
}

}  // namespace
