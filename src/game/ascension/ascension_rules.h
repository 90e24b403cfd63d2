// The numbers of an ascension: the points it grants for the hero's base record and the price the page asks.
// Plain functions.
#pragma once

#include <cstdint>

namespace engine {
class Random;
}

namespace game {

class CharacterData;

// The whole part of (strength + agility + wisdom) / 100, plus 3: 299 in all gives 5.
std::int64_t fly_points(const CharacterData& base);
// max(1, hero level − 10) × factor × 80, the factor one of 0 to 5.
std::int64_t fly_price(std::int64_t hero_level, std::int64_t factor);
// The price with the factor drawn: it changes every time the page is shown and may be 0.
std::int64_t draw_fly_price(std::int64_t hero_level, engine::Random& random);

}  // namespace game
