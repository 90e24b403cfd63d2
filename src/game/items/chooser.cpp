#include "game/items/chooser.h"

#include <algorithm>
#include <cmath>

namespace game {

std::vector<double> chooser_chances(const std::vector<double>& weights, double luck) {
    std::vector<double> chances(weights.size(), 0.0);
    double total = 0;
    for (const double w : weights)
        if (w > 0) total += w;
    if (!(total > 0) || !std::isfinite(total)) return chances;
    const double f = std::isnan(luck) ? 0.0 : std::clamp(luck, 0.0, CHOOSER_MAX_LUCK);
    double below = 0;  // F_(i-1): the plain chance of an entry before this one
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double p = weights[i] > 0 ? weights[i] / total : 0.0;
        const double upto = below + p;
        // Two draws keep entry i when the later of them is i: F_i^2 - F_(i-1)^2.
        chances[i] = (1 - f) * p + f * (upto * upto - below * below);
        below = upto;
    }
    return chances;
}

std::int64_t chooser_pick_index(const std::vector<double>& weights, double luck, engine::Random& random) {
    const std::vector<double> chances = chooser_chances(weights, luck);
    std::int64_t last_possible = -1;
    for (std::size_t i = 0; i < chances.size(); ++i)
        if (chances[i] > 0) last_possible = static_cast<std::int64_t>(i);
    if (last_possible < 0) return -1;
    const double u = random.unit();
    double reached = 0;
    for (std::int64_t i = 0; i < last_possible; ++i) {
        reached += chances[static_cast<std::size_t>(i)];
        if (chances[static_cast<std::size_t>(i)] > 0 && u < reached) return i;
    }
    // Whatever rounding left over belongs to the last entry that can come up.
    return last_possible;
}

}  // namespace game
