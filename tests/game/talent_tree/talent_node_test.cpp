// The records of a tree's nodes: the name cut to one decimal, the talent's buff carrying the drawn offset, and how
// a talent's amount reaches a stat of either kind.
#include "game/talent_tree/talent_node.h"

#include <gtest/gtest.h>

#include <string>

#include "game/resources/character_data.h"
#include "game/tessel/tessel_base_buff.h"
#include "support/game_fixture.h"

namespace talent_node_test {

// Follows a talent's offset from the drawn number to the hero's stat. The name shows it cut to one
// decimal, while the buff inside the node's record carries it whole; talent_gain reads the
// property and amount back from that record, and add_to_stat applies such an amount to a
// character. The tests check these steps separately, so a cut made for display must not leak into
// the amount given.
TEST(TalentName, TheOffsetIsCutToOneDecimalInEveryPlaceholder) {
    struct Case {
        const char* name;
        double offset;
        const char* shown;
    };
    // 1.99 tells cutting from rounding, which would show 2.0. Whole offsets keep their ".0", and a
    // name with no placeholder comes back unchanged.
    for (const Case c : {Case{"力量 +{s}", 1.46, "力量 +1.4"}, Case{"力量 +{s}", 1.0, "力量 +1.0"},
                         Case{"力量 +{s}", 1.3, "力量 +1.3"}, Case{"力量 +{s}", 1.99, "力量 +1.9"},
                         Case{"力量 +{s}", 2.0, "力量 +2.0"}, Case{"{s} 与 {s}", 1.25, "1.2 与 1.2"},
                         Case{"没有占位", 1.5, "没有占位"}})
        EXPECT_EQ(game::talent_name(c.name, c.offset), c.shown) << c.name << " " << c.offset;
}

TEST(TalentStat, AWholeNumberStatKeepsTheWholePartAndARealStatTheSum) {
    game::CharacterData hero;
    hero.set_strength(10);
    hero.set_luck(2.0);
    EXPECT_TRUE(game::add_to_stat(hero, "strength", 1.46));
    // 10 + 1.46 is 11.46, and the whole-number stat keeps 11; luck below keeps the full 3.46.
    EXPECT_EQ(hero.strength(), 11);
    EXPECT_TRUE(game::add_to_stat(hero, "luck", 1.46));
    EXPECT_DOUBLE_EQ(hero.luck(), 3.46);
    // False tells the caller that the property cannot take an amount.
    EXPECT_FALSE(game::add_to_stat(hero, "no_such_stat", 1.0));
    EXPECT_FALSE(game::add_to_stat(hero, "name", 1.0));
}

TEST(TalentNode, TheRecordNamesItsRowWithTheOffsetAndItsBuffGivesTheOffset) {
    test_support::GameFixture game;
    const auto& row = *game.master->talent_buffs().at(301);  // "力量 +{s}", 1 point, strength
    const auto record = game::make_talent_node(*game.master, 7, row, 1.46);
    ASSERT_NE(record, nullptr);
    // The node number 7 is stored as text.
    EXPECT_EQ(record->id, "7");
    EXPECT_EQ(record->name, "力量 +1.4");
    EXPECT_EQ(record->icon, "Assets/UI/Icons/TalentIcons/" + row.icon_path);
    EXPECT_EQ(record->cost, row.cost);
    ASSERT_EQ(record->data->items.size(), 1u);
    EXPECT_NE(record->data->items.front().as<game::TesselBaseBuff>(), nullptr);
    const auto gain = game::talent_gain(*record);
    ASSERT_TRUE(gain.has_value());
    EXPECT_EQ(gain->property, "strength");
    // The gain is the full 1.46 although the record's name says 1.4.
    EXPECT_DOUBLE_EQ(gain->value, 1.46);

    // A record with no talent in it gives an empty optional rather than a gain of zero.
    engine::GraphNodeData empty;
    EXPECT_FALSE(game::talent_gain(empty).has_value());
}

TEST(TalentNode, DrawnRecordsTakeOffsetsBetweenOneAndTwo) {
    test_support::GameFixture game;
    auto& random = game.services.get<engine::Random>();
    // The draws share one generator, so the 50 records come from successive states of it; both
    // ends of the range are accepted.
    for (int n = 1; n <= 50; ++n) {
        const auto record = game::draw_talent_node(*game.master, random, n);
        ASSERT_NE(record, nullptr);
        const auto gain = game::talent_gain(*record);
        ASSERT_TRUE(gain.has_value());
        EXPECT_GE(gain->value, 1.0);
        EXPECT_LE(gain->value, 2.0);
        EXPECT_EQ(record->name.find("{s}"), std::string::npos) << record->name;
    }
}

}  // namespace talent_node_test
