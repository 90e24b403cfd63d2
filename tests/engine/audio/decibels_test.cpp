#include "engine/audio/decibels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

constexpr double NEG_INF = -std::numeric_limits<double>::infinity();

struct SliderCase {
    double linear;
    double db;
    int mixer_volume;  // after the round trip through decibels, as a bus at this volume plays
};

// The settings sliders give a linear gain; the bus keeps decibels; the device wants 0..128.
TEST(Decibels, SliderValueMapsToDecibelsAndBackToTheMixerScale) {
    const SliderCase cases[] = {
        {1.0, 0.0, 128},     // full
        {0.5, -6.0206, 64},  // half the gain, not half the loudness
        {0.1, -20.0, 13},    // 12.8 steps, rounded
        {0.001, -60.0, 0},   // below half a mixer step
        {0.0, NEG_INF, 0},   // silence
        {-0.5, NEG_INF, 0},  // a stray negative value is silence too, never NaN
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.linear);
        const double db = linear_to_db(c.linear);
        if (std::isinf(c.db)) {
            EXPECT_EQ(db, NEG_INF);
        } else {
            EXPECT_NEAR(db, c.db, 1e-4);
        }
        EXPECT_EQ(gain_to_mixer_volume(db_to_linear(db)), c.mixer_volume);
    }
}

TEST(Decibels, MinusInfinityIsExactlyZeroGain) {
    EXPECT_EQ(db_to_linear(NEG_INF), 0.0);
    EXPECT_EQ(db_to_linear(std::nan("")), 0.0);
    EXPECT_DOUBLE_EQ(db_to_linear(0.0), 1.0);
}

TEST(Decibels, GainsAboveOneAreClampedToTheFullMixerVolume) {
    EXPECT_EQ(gain_to_mixer_volume(db_to_linear(6.0)), 128);
    EXPECT_EQ(gain_to_mixer_volume(std::numeric_limits<double>::infinity()), 128);
}

}  // namespace
