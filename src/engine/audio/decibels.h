// Volume arithmetic shared by the buses and the sliders: linear gain ⇄ decibels ⇄ the mixer's 0..128 scale.
// Plain functions. A gain of 0 is silence, which in decibels is minus infinity.
#pragma once

namespace engine {

// 20 × log10(gain); minus infinity for 0 (and for negative gains, which are treated as 0).
double linear_to_db(double gain);
// The inverse: 10^(db / 20); 0 for minus infinity.
double db_to_linear(double db);
// The mixer's volume step for a gain: 0 is silent, 1 (and above) is the full 128; rounded to the nearest step.
int gain_to_mixer_volume(double gain);

}  // namespace engine
