#include "game/ui/widgets/damage_lable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/label.h"
#include "support/game_fixture.h"

namespace {

class DamageLableTest : public ::testing::Test {
protected:
    game::DamageLable* number(engine::Vec2 at, bool crit) {
        auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/DamageLable");
        auto* label = dynamic_cast<game::DamageLable*>(node.get());
        EXPECT_TRUE(label);
        label->set_up(at, "1234", crit);
        fixture.tree->get_root()->add_child(std::move(node));
        return label;
    }

    test_support::GameFixture fixture;
};

TEST_F(DamageLableTest, LivesTwoSecondsOrTwoPointFourForACriticalHit) {
    struct Case {
        bool crit;
        double lifetime;
    };
    for (const Case c : {Case{false, game::DamageLable::LIFETIME}, Case{true, game::DamageLable::CRIT_LIFETIME}}) {
        SCOPED_TRACE(c.crit ? "critical" : "ordinary");
        engine::WeakRef<game::DamageLable> label(number({500, 900}, c.crit));
        const int frames = static_cast<int>(std::lround(c.lifetime * 60));
        fixture.frames(frames - 1);
        EXPECT_TRUE(label);
        fixture.frames(1);
        EXPECT_FALSE(label);
    }
}

TEST_F(DamageLableTest, ACriticalHitIsPureRedInTheCriticalRole) {
    const engine::Label* ordinary = number({100, 100}, false)->get_node_as<engine::Label>("%TextLabel");
    const engine::Label* crit = number({100, 100}, true)->get_node_as<engine::Label>("%TextLabel");
    EXPECT_EQ(ordinary->get_text(), "1234");
    EXPECT_EQ(ordinary->get_role(), engine::TextRole::DAMAGE);
    EXPECT_NE(ordinary->get_font_color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(ordinary->has_outline());
    EXPECT_EQ(crit->get_role(), engine::TextRole::DAMAGE_CRITICAL);
    EXPECT_EQ(crit->get_font_color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(crit->has_outline());
}

TEST_F(DamageLableTest, DriftsThreeHundredWithinFortyFiveDegreesOfStraightUp) {
    const engine::Vec2 start{540, 1000};
    bool went_left = false;
    bool went_right = false;
    std::vector<game::DamageLable*> labels;
    for (int i = 0; i < 40; ++i) {
        game::DamageLable* label = number(start, i % 2 == 0);
        const engine::Vec2 d = label->get_target() - start;
        EXPECT_NEAR(d.length(), game::DamageLable::DRIFT, 1e-6);
        EXPECT_LE(std::fabs(d.x), -d.y + 1e-9) << "more than 45° off straight up: " << d.x << ", " << d.y;
        went_left |= d.x < -1;
        went_right |= d.x > 1;
        labels.push_back(label);
    }
    EXPECT_TRUE(went_left && went_right) << "the angle is not spread";
    // The drift takes one second and ends on the target.
    fixture.frames(30);
    const engine::Vec2 halfway = labels[0]->get_position() - start;
    EXPECT_NEAR(halfway.length(), game::DamageLable::DRIFT / 2, 1);
    fixture.frames(30);
    for (game::DamageLable* label : labels) {
        EXPECT_NEAR(label->get_position().x, label->get_target().x, 1e-6);
        EXPECT_NEAR(label->get_position().y, label->get_target().y, 1e-6);
    }
}

}  // namespace
