// The numbers of an ascension: the points the base record grants and the price the page asks at a level.
#include "game/ascension/ascension_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/resources/character_data.h"

namespace ascension_rules_test {

TEST(AscensionRules, PointsAreTheHundredsOfStrengthAgilityAndWisdomPlusThree) {
    struct Case {
        std::int64_t strength, agility, wisdom, points;
    };
    for (const Case c : {Case{100, 100, 99, 5}, Case{100, 100, 100, 6}, Case{0, 0, 0, 3}, Case{50, 100, 100, 5},
                         Case{200, 200, 200, 9}}) {
        game::CharacterData base;
        base.set_strength(c.strength);
        base.set_agility(c.agility);
        base.set_wisdom(c.wisdom);
        EXPECT_EQ(game::fly_points(base), c.points) << c.strength << " " << c.agility << " " << c.wisdom;
    }
}

TEST(AscensionRules, TheLevelBelowElevenCountsAsOneAndTheFactorGoesFromZeroToFive) {
    struct Case {
        std::int64_t level, factor, price;
    };
    for (const Case c :
         {Case{8, 0, 0}, Case{8, 1, 80}, Case{8, 5, 400}, Case{11, 3, 240}, Case{12, 3, 480}, Case{30, 2, 3200}})
        EXPECT_EQ(game::fly_price(c.level, c.factor), c.price) << c.level << " " << c.factor;

    // Drawn at level 8: one of the six, each of them in time.
    engine::Random random(9);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(game::draw_fly_price(8, random));
    EXPECT_EQ(seen, (std::set<std::int64_t>{0, 80, 160, 240, 320, 400}));
}

}  // namespace ascension_rules_test
