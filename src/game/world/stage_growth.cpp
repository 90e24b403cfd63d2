#include "game/world/stage_growth.h"

#include <cmath>
#include <iterator>

namespace game::stage_growth {

double health_factor(std::int64_t stage) {
    const Anchor* first = std::begin(ANCHORS);
    const Anchor* last = std::end(ANCHORS) - 1;
    if (stage <= first->stage) return first->health;
    if (stage >= last->stage) return last->health * std::pow(BEYOND, static_cast<double>(stage - last->stage));
    const Anchor* upper = first + 1;
    while (upper->stage < stage) ++upper;
    const Anchor* lower = upper - 1;
    // Geometric between anchors: each stage of a stretch multiplies by the same ratio.
    const double part = static_cast<double>(stage - lower->stage) / static_cast<double>(upper->stage - lower->stage);
    return lower->health * std::pow(upper->health / lower->health, part);
}

}  // namespace game::stage_growth
