// The four weathers against the real hero: what each takes from the hero and gives back, the heat's ticks, the
// snow's freeze cycle and tints, and that every weather of the table is drawn and heard.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/canvas_layer.h"
#include "engine/render/particles_2d.h"
#include "engine/scene/timer.h"
#include "field_fixture.h"
#include "game/field/ambient_sound.h"
#include "game/field/hot_wheather.h"
#include "game/field/ocean_wheater.h"
#include "game/field/rainy_day.h"
#include "game/field/snowy_day.h"
#include "game/field/wheather_scene.h"
#include "game/records/wheather_data.h"
#include "game/tessel/tessel_buff_manager.h"

using field_test::FieldTest;
using game::Player;

namespace {

game::CharacterDataPtr base_record(const Player& hero) { return hero.get_buff_manager()->compute_data(); }

// Tweens land on their end value up to rounding.
::testing::AssertionResult tinted(engine::Color actual, engine::Color wanted) {
    const bool same = std::abs(actual.r - wanted.r) < 1e-9 && std::abs(actual.g - wanted.g) < 1e-9 &&
                      std::abs(actual.b - wanted.b) < 1e-9 && std::abs(actual.a - wanted.a) < 1e-9;
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "tint " << actual.to_hex() << ", wanted " << wanted.to_hex();
}

struct SpeedCase {
    double before;
    double during;
};

}  // namespace

// The speed rule keeps the hero at 800 at least: the rain takes only what it could, and gives back exactly that.
TEST_F(FieldTest, RainTakesWhatTheSpeedFloorAllowsAndGivesBackExactlyThat) {
    Player* hero = add_hero();
    ASSERT_NE(hero, nullptr);
    const game::CharacterDataPtr base = base_record(*hero);
    for (const SpeedCase& c : {SpeedCase{1500, 1300}, SpeedCase{900, 800}, SpeedCase{800, 800}}) {
        SCOPED_TRACE(c.before);
        base->set_speed(c.before);
        auto* rain = add_wheather<game::RainyDay>("RainyDay");
        ASSERT_NE(rain, nullptr);
        EXPECT_DOUBLE_EQ(base->speed(), c.during);
        // Something else changes the speed meanwhile: only the rain's own drop is returned.
        base->set_speed(base->speed() + 50);
        rain->disappear();
        EXPECT_DOUBLE_EQ(base->speed(), c.before + 50);
        rain->disappear();  // a second call owes nothing
        EXPECT_DOUBLE_EQ(base->speed(), c.before + 50);
        engine::WeakRef<engine::Node> gone(rain);
        frames(1);
        EXPECT_FALSE(gone);
    }
}

TEST_F(FieldTest, OceanTakesHalfTheBaseFireDamageAndReturnsIt) {
    Player* hero = add_hero();
    ASSERT_NE(hero, nullptr);
    const game::CharacterDataPtr base = base_record(*hero);
    for (const SpeedCase& c : {SpeedCase{40, 20}, SpeedCase{31, 15.5}, SpeedCase{0, 0}}) {
        SCOPED_TRACE(c.before);
        base->set_fire_damage(c.before);
        auto* ocean = add_wheather<game::OceanWheater>("OceanWheater");
        ASSERT_NE(ocean, nullptr);
        EXPECT_DOUBLE_EQ(base->fire_damage(), c.during);
        ocean->disappear();
        EXPECT_DOUBLE_EQ(base->fire_damage(), c.before);
        frames(1);
    }
}

TEST_F(FieldTest, HeatTakesOneHealthPerTickAndATickAtOneKills) {
    Player* hero = add_hero();
    ASSERT_NE(hero, nullptr);
    const game::CharacterDataPtr& out = hero->get_output_data();
    out->set_hp(3);
    auto* heat = add_wheather<game::HotWheather>("HotWheather");
    ASSERT_NE(heat, nullptr);
    const double period = heat->get_node_as<engine::Timer>("HeatTimer")->get_wait_time();
    seconds(period - 0.05);
    EXPECT_DOUBLE_EQ(hero->get_output_data()->hp(), 3);
    seconds(0.1);
    EXPECT_DOUBLE_EQ(hero->get_output_data()->hp(), 2);
    hero->get_output_data()->set_hp(1);
    seconds(period);
    EXPECT_DOUBLE_EQ(hero->get_output_data()->hp(), 0);
    EXPECT_TRUE(hero->get_die_sign());
    EXPECT_EQ(player_dead, 1);
    // The heat keeps burning while the hero lies dead, which is no second death.
    seconds(3 * period);
    EXPECT_EQ(player_dead, 1);
}

// Short periods keep the cycles quick; the logic does not depend on them.
class SnowTest : public FieldTest {
protected:
    game::SnowyDay* add_snow(double freeze = 0.5, double thaw = 0.5) {
        auto node = load(std::string(field_test::WHEATHER_DIR) + "SnowyDay");
        auto* snow = dynamic_cast<game::SnowyDay*>(node.get());
        if (!snow) {
            ADD_FAILURE() << "SnowyDay is not a SnowyDay";
            return nullptr;
        }
        freeze_timer = snow->get_node_as<engine::Timer>("FreezeTimer");
        thaw_timer = snow->get_node_as<engine::Timer>("ThawTimer");
        freeze_timer->set_wait_time(freeze);
        thaw_timer->set_wait_time(thaw);
        wheathers->add_child(std::move(node));
        return snow;
    }

    engine::Color tint() const { return hero->get_display()->get_modulate(); }

    // Frame by frame until `done`, at most 3 s.
    template <class F>
    bool step_until(F done) {
        for (int i = 0; i < 180 && !done(); ++i) frames(1);
        return done();
    }

    Player* hero = nullptr;
    engine::Timer* freeze_timer = nullptr;
    engine::Timer* thaw_timer = nullptr;
};

TEST_F(SnowTest, EveryCycleEndsInIdleFrozenOrNot) {
    hero = add_hero();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->get_display(), nullptr);
    ASSERT_NE(add_snow(), nullptr);
    int frozen = 0, spared = 0, ends = 0;
    // Connected after the snow's own handlers, so these see what each timer's end did.
    freeze_timer->timeout.connect(listener, [&] {
        (hero->get_current_state() == Player::STATE::FREEZEING ? frozen : spared) += 1;
        // The thaw follows either way.
        EXPECT_FALSE(thaw_timer->is_stopped());
    });
    thaw_timer->timeout.connect(listener, [&] {
        ++ends;
        EXPECT_EQ(hero->get_current_state(), Player::STATE::IDLE);
        EXPECT_FALSE(freeze_timer->is_stopped());
    });
    for (int cycle = 0; cycle < 16; ++cycle) {
        const int tossed = frozen + spared, was_frozen = frozen;
        ASSERT_TRUE(step_until([&] { return frozen + spared > tossed; }));
        seconds(0.15);  // past the 0.1 s tint
        if (frozen > was_frozen) {
            EXPECT_EQ(hero->get_current_state(), Player::STATE::FREEZEING);
            EXPECT_TRUE(tinted(tint(), game::SnowyDay::FROZEN_TINT));
        } else {
            EXPECT_TRUE(tinted(tint(), engine::Color{}));
        }
        const int ended = ends;
        ASSERT_TRUE(step_until([&] { return ends > ended; }));
        seconds(0.15);
        EXPECT_TRUE(tinted(tint(), engine::Color{}));
        EXPECT_EQ(hero->get_current_state(), Player::STATE::IDLE);
    }
    EXPECT_EQ(ends, 16);
    EXPECT_GT(frozen, 0);
    EXPECT_GT(spared, 0);
    EXPECT_TRUE(was_played(game::SnowyDay::FREEZE_SOUND));
}

// A hero that is dead when the snow comes ends the cycle within one round: no freeze, no new freeze timer.
TEST_F(SnowTest, ADeadHeroStopsTheCycle) {
    hero = add_hero();
    ASSERT_NE(hero, nullptr);
    hero->die();
    ASSERT_EQ(hero->get_current_state(), Player::STATE::DEAD);
    auto* snow = add_snow(0.1, 0.1);
    ASSERT_NE(snow, nullptr);
    bool ever_frozen = false;
    freeze_timer->timeout.connect(listener,
                                  [&] { ever_frozen |= hero->get_current_state() == Player::STATE::FREEZEING; });
    seconds(0.5);
    ASSERT_TRUE(hero->get_die_sign()) << "the hero revived before the cycle could meet its death";
    EXPECT_TRUE(freeze_timer->is_stopped());
    EXPECT_TRUE(thaw_timer->is_stopped());
    seconds(5);  // revived meanwhile; the cycle stays stopped
    EXPECT_FALSE(hero->get_die_sign());
    EXPECT_TRUE(freeze_timer->is_stopped());
    EXPECT_TRUE(thaw_timer->is_stopped());
    EXPECT_FALSE(ever_frozen);
}

TEST_F(SnowTest, TheHerosDeathRemovesTheSnow) {
    hero = add_hero();
    ASSERT_NE(hero, nullptr);
    engine::WeakRef<engine::Node> snow(add_snow());
    ASSERT_TRUE(snow);
    frames(1);
    hero->die();
    frames(1);
    EXPECT_FALSE(snow);
}

// Leaving the snow while frozen gives the hero its colour back (the world then sets it to IDLE).
TEST_F(SnowTest, DisappearingWhileFrozenThawsTheTint) {
    hero = add_hero();
    ASSERT_NE(hero, nullptr);
    auto* snow = add_snow(0.2, 5);
    ASSERT_NE(snow, nullptr);
    for (int i = 0; i < 40 && hero->get_current_state() != Player::STATE::FREEZEING; ++i) {
        seconds(0.25);
        if (hero->get_current_state() != Player::STATE::FREEZEING) freeze_timer->start();  // toss again
    }
    ASSERT_EQ(hero->get_current_state(), Player::STATE::FREEZEING);
    seconds(0.15);
    ASSERT_TRUE(tinted(tint(), game::SnowyDay::FROZEN_TINT));
    snow->disappear();
    seconds(0.15);
    EXPECT_TRUE(tinted(tint(), engine::Color{}));
}

// Every weather of the table: its prefab holds its class, draws particles on a screen layer and plays a sound.
TEST_F(FieldTest, EveryWeatherOfTheTableIsDrawnAndHeard) {
    ASSERT_FALSE(master->wheathers().empty());
    for (const auto& [id, row] : master->wheathers()) {
        SCOPED_TRACE(row->scene_name);
        const game::WheatherDataPtr data = master->get_wheather_by_id(id);
        ASSERT_NE(data, nullptr);
        auto node = load(data->scene_path);
        auto* effect = dynamic_cast<game::WheatherScene*>(node.get());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->class_info().name(), row->scene_name);
        effect->wheather_info = data;
        int emitters = 0;
        for (engine::Node* child : effect->get_children()) {
            if (!dynamic_cast<engine::CanvasLayer*>(child)) continue;
            for (engine::Node* layer_child : child->get_children())
                if (auto* p = dynamic_cast<engine::Particles2D*>(layer_child); p && p->is_emitting()) ++emitters;
        }
        EXPECT_GT(emitters, 0);
        const std::size_t heard = played.size();
        wheathers->add_child(std::move(node));
        frames(30);
        EXPECT_GT(played.size(), heard);
        effect->disappear();
        frames(1);
    }
}
