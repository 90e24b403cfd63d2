/*
 * Plain arithmetic for the points and the price; only the price draw uses randomness.
 */
#include "game/ascension/ascension_rules.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/resources/character_data.h"

namespace game {

std::int64_t fly_points(const CharacterData& base) {
    const std::int64_t sum = base.strength() + base.agility() + base.wisdom();
    // The clamp keeps a negative sum from eating into the flat 3.
    return std::max<std::int64_t>(sum, 0) / 100 + 3;
}

std::int64_t fly_price(std::int64_t hero_level, std::int64_t factor) {
    // Level 30 with factor 2 costs 20 × 2 × 80 = 3200.
    return std::max<std::int64_t>(1, hero_level - 10) * factor * 80;
}

std::int64_t draw_fly_price(std::int64_t hero_level, engine::Random& random) {
    return fly_price(hero_level, random.int_range(0, 5));
}

}  // namespace game
