/*
 * Converts gains to decibels, back again and to mixer steps, treating NaN as silence throughout.
 */
#include "engine/audio/decibels.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double linear_to_db(double gain) {
    if (!(gain > 0.0)) return -std::numeric_limits<double>::infinity();
    return 20.0 * std::log10(gain);
}

double db_to_linear(double db) {
    if (std::isnan(db)) return 0.0;
    return std::pow(10.0, db / 20.0);  // pow(10, -inf) is exactly 0
}

int gain_to_mixer_volume(double gain) {
    if (!(gain > 0.0)) return 0;
    // Capped before scaling, so a gain of 2 gives 128, and 0.5 gives 64.
    return static_cast<int>(std::lround(std::min(gain, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace engine
