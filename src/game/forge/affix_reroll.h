// One list of an item's affixes (prefixes or suffixes) rerolled by the forge: a locked row keeps its affix; an
// unlocked one is dropped or drawn anew, with equal chance, with `bonus` added to the new affix's rolled offset.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "game/items/affix_item.h"

namespace game {

struct AffixRowRoll {
    AffixItemPtr current;
    bool locked = false;
};

// A new affix with `bonus` added to its offset (Master.get_random_affix).
using AffixRoller = std::function<AffixItemPtr(double bonus)>;

// The result of each row in order: the kept or new affix, or nullptr for a dropped one.
std::vector<AffixItemPtr> reroll_affixes(const std::vector<AffixRowRoll>& rows, double bonus, engine::Random& random,
                                         const AffixRoller& roll);

// The prefix bonus grows five times slower than the suffix bonus.
inline double prefix_bonus(std::int64_t forge_count) { return static_cast<double>(forge_count) / 5.0; }
inline double suffix_bonus(std::int64_t forge_count) { return static_cast<double>(forge_count); }

}  // namespace game
