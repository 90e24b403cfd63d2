/*
 * Advances particle emitters by hand with fixed time steps and inspects the particles they hold,
 * so no result depends on a clock or a running frame loop. Settings are made first, step() then
 * emits, moves and expires particles, and the last test also draws them to see which space they
 * are in.
 */
#include "engine/render/particles_2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "render_test_util.h"

using engine::Particles2D;

namespace {

// At 30 per second and a lifetime of 2 s, this emitter levels off at 60 live particles.
std::unique_ptr<Particles2D> emitter(int seed) {
    auto p = std::make_unique<Particles2D>("Rain");
    p->set_seed(seed);
    p->set_rate(30);
    p->set_lifetime(2);
    p->set_emission_extents({500, 10});
    p->set_speed_min(100);
    p->set_speed_max(300);
    return p;
}

// A step of 1/60 s is worth half a particle at the emitter's rate, so fractions must carry over
// between steps.
void run(Particles2D& p, int frames) {
    for (int i = 0; i < frames; ++i) p.step(1.0 / 60);
}

}  // namespace

TEST(Particles2D, SameSeedSameParticles) {
    auto a = emitter(7), b = emitter(7), c = emitter(8);
    run(*a, 90), run(*b, 90), run(*c, 90);
    // Stops the test on unequal sizes, because the loop indexes both lists by the length of the
    // first.
    ASSERT_EQ(a->particles().size(), b->particles().size());
    for (std::size_t i = 0; i < a->particles().size(); ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
    }
    EXPECT_NE(a->particles()[0].position, c->particles()[0].position);
}

TEST(Particles2D, RateAndLifetimeSetHowManyLive) {
    auto p = emitter(1);
    run(*p, 60);  // one second at 30 per second
    EXPECT_NEAR(static_cast<double>(p->particles().size()), 30, 1);
    run(*p, 120);  // past a lifetime of 2 s: as many leave as arrive
    // After 180 frames about 90 have been emitted and the 30 from the first second are gone.
    EXPECT_NEAR(static_cast<double>(p->particles().size()), 60, 1);
    p->set_emitting(false);
    // One frame more than the 2 s lifetime, so that even the newest particle has expired despite
    // rounding.
    run(*p, 121);
    EXPECT_TRUE(p->particles().empty());
}

TEST(Particles2D, GravityPullsAndTheSpreadHoldsAroundTheDirection) {
    auto p = std::make_unique<Particles2D>();
    p->set_seed(3);
    p->set_rate(600);
    p->set_direction({1, 0});
    p->set_spread(10);
    p->set_gravity({0, 0});
    p->step(0.1);
    ASSERT_FALSE(p->particles().empty());
    for (const auto& q : p->particles()) {
        EXPECT_GT(q.velocity.x, 0);
        // The spread is measured to either side of the direction: 10 degrees each way, not 10 in
        // total.
        EXPECT_LE(std::abs(std::atan2(q.velocity.y, q.velocity.x)), 10 * 3.14159265 / 180 + 1e-9);
    }
    // No newcomers from here on, and particle 0 must outlive the next step for the two velocities
    // to be comparable. Gravity then adds 200 × 0.5 = 100.
    p->set_emitting(false);
    p->set_gravity({0, 200});
    const double vy = p->particles()[0].velocity.y;
    p->step(0.5);
    EXPECT_NEAR(p->particles()[0].velocity.y, vy + 100, 1e-9);
}

TEST(Particles2D, OneShotBurstsOnceThenStops) {
    auto p = std::make_unique<Particles2D>();
    p->set_seed(5);
    p->set_one_shot(true);
    p->set_amount(12);
    p->set_lifetime(0.5);
    // All 12 appear within a single step, whatever the rate.
    p->step(1.0 / 60);
    EXPECT_EQ(p->particles().size(), 12u);
    run(*p, 31);  // the burst has flown (half a second, and a frame for rounding)
    EXPECT_TRUE(p->particles().empty());
    EXPECT_FALSE(p->is_emitting());
    // Emission has switched itself off, so another burst needs restart(), which keeps the
    // configured amount.
    p->restart();
    p->step(1.0 / 60);
    EXPECT_EQ(p->particles().size(), 12u);
}

TEST(Particles2D, ColourRampBlendsOverLife) {
    Particles2D p;
    p.set_color_ramp(engine::make_list({"#FF0000", "#0000FF"}));
    EXPECT_EQ(p.color_at(0), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(p.color_at(0.5), (engine::Color{0.5, 0, 0.5, 1}));
    EXPECT_EQ(p.color_at(1), (engine::Color{0, 0, 1, 1}));
    p.set_color_ramp(engine::make_list());  // empty: white
    EXPECT_EQ(p.color_at(0.3), (engine::Color{}));
}

TEST(Particles2D, GlobalParticlesStayWhereTheyLeftAMovingEmitter) {
    engine::SceneTree tree;
    auto* p = tree.get_root()->add_child(std::make_unique<Particles2D>());
    p->set_seed(9);
    // With neither speed nor gravity the particle stays put, so any offset seen later comes from
    // the emitter.
    p->set_speed_min(0);
    p->set_speed_max(0);
    p->set_gravity({0, 0});
    // 60 per second over a step of 1/60 s gives exactly one particle.
    p->set_rate(60);
    p->step(1.0 / 60);
    ASSERT_EQ(p->particles().size(), 1u);
    p->set_emitting(false);
    p->set_position({100, 0});
    render_test::RecordingCanvas canvas;
    p->draw(canvas);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].what, "circle");
    // Emitted at the global origin; the emitter moved 100 right, so in its space the dot is 100 left.
    EXPECT_DOUBLE_EQ(canvas.calls[0].rect.center().x, -100);
}
