/*
 * Settles each affix row on its own and returns one result per row at the same index, so the
 * caller can pair rows and results.
 */
#include "game/forge/affix_reroll.h"

namespace game {

std::vector<AffixItemPtr> reroll_affixes(const std::vector<AffixRowRoll>& rows, double bonus, engine::Random& random,
                                         const AffixRoller& roll) {
    std::vector<AffixItemPtr> result;
    result.reserve(rows.size());
    for (const AffixRowRoll& row : rows) {
        if (row.locked) {
            result.push_back(row.current);
            continue;
        }
        const bool keep_a_row = random.int_range(0, 1) == 1;
        // The roller runs only on a draw of 1; a 0 leaves nullptr in the row's place.
        result.push_back(keep_a_row ? roll(bonus) : nullptr);
    }
    return result;
}

}  // namespace game
