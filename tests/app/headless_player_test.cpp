// The simulator's player in the real world scene: it puts on what makes the hero stronger, leaves the rest in the
// bag, lets the automatic recycling empty a nearly full bag, looks once a second of game time, and the strength
// it compares by.
#include "app/headless_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/global/builder.h"
#include "game/items/affix_item.h"
#include "game/items/inventory.h"
#include "game/items/inventory_item.h"
#include "support/game_fixture.h"

namespace {

using Q = game::Const::EQUIPMENT_QUALITY;
using T = game::Const::EQUIPMENT_TYPE;
using game::TesselConst::COMPUTE_TYPE;

// An item whose main affix adds `value` to `property`.
game::InventoryItemPtr item_with(T type, const std::string& property, double value, Q quality = Q::BLUE,
                                 std::int64_t price = 20) {
    auto item = std::make_shared<game::InventoryItem>();
    item->name = property + " +" + std::to_string(value);
    item->type = type;
    item->quality = quality;
    item->price = price;
    auto affix = std::make_shared<game::AffixItem>();
    affix->buff = game::Builder::get_a_simple_buff(property, value, COMPUTE_TYPE::INCREASE);
    item->main_buffs = affix;
    return item;
}

class HeadlessPlayerTest : public ::testing::Test {
protected:
    HeadlessPlayerTest() {
        fixture.instance("Scene/World");
        fixture.frames(2);
        player = fixture.tree->get_root()->add_child(std::make_unique<app::HeadlessPlayer>());
    }

    game::InventoryItemPtr worn(T type) const {
        return std::dynamic_pointer_cast<game::InventoryItem>(fixture.master->player_data->quipment(type));
    }
    const game::InventoryPtr& bag() const { return fixture.master->player_inventory; }
    bool in_bag(const game::InventoryItemPtr& item) const {
        const auto items = bag()->item_list();
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    test_support::GameFixture fixture;
    app::HeadlessPlayer* player = nullptr;
};

TEST(HeadlessPlayerStrength, IsTheAverageHitTimesTheMaximumHealth) {
    auto base = std::make_shared<game::CharacterData>();
    base->set_strength(3);
    base->set_wisdom(3);
    base->set_agility(3);
    base->set_damage(5);
    base->set_critical_rate(0.2);
    base->set_critical_damage(1.5);
    base->set_max_hp(500);
    // 0.5 x 9 x 5 per hit, a critical with chance 0.2 multiplying by 1 + 0.2 x 1.5.
    const double plain = 22.5 * (1 + 0.2 * 0.3) * 500;
    struct Case {
        std::string property;
        double value;
        double expected;
    };
    for (const Case& c : std::vector<Case>{{"luck", 3, plain},
                                           {"damage", 5, 2 * plain},
                                           {"max_hp", 250, 1.5 * plain},
                                           {"strength", 9, 2 * plain},
                                           {"fire_damage", 0.5, 1.5 * plain}}) {
        const auto buff = game::Builder::get_a_simple_buff(c.property, c.value, COMPUTE_TYPE::INCREASE);
        EXPECT_NEAR(app::HeadlessPlayer::strength_of(base, {buff}), c.expected, 1e-6 * c.expected) << c.property;
    }
    EXPECT_NEAR(app::HeadlessPlayer::strength_of(base, {}), plain, 1e-6 * plain);
    EXPECT_EQ(base->damage(), 5);  // the trial leaves the record alone
}

TEST_F(HeadlessPlayerTest, WearsWhatMakesTheHeroStrongerAndKeepsTheRest) {
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(bag());
    // The new hero: damage 5 and 500 health, so +2 damage is worth more than +100 health.
    const auto health = item_with(T::头盔, "max_hp", 100);
    const auto less_health = item_with(T::头盔, "max_hp", 50);
    const auto damage = item_with(T::头盔, "damage", 2);
    const auto boots = item_with(T::靴子, "strength", 2);
    const auto luck = item_with(T::戒指, "luck", 5);  // no stronger for it
    for (const auto& item : {health, less_health, damage, boots, luck}) fixture.bus->add_item.emit(item);

    player->look_at_bag();
    EXPECT_EQ(worn(T::头盔), damage);
    EXPECT_EQ(worn(T::靴子), boots);
    EXPECT_EQ(worn(T::戒指), nullptr);
    for (const auto& item : {health, less_health, luck}) EXPECT_TRUE(in_bag(item)) << item->name;
    EXPECT_FALSE(in_bag(damage));
    EXPECT_FALSE(in_bag(boots));
    EXPECT_DOUBLE_EQ(fixture.master->player_output_data->damage(), 5 + 2);

    // What it took off comes back to the bag, and a better helmet replaces the worn one.
    const auto more_damage = item_with(T::头盔, "damage", 4);
    fixture.bus->add_item.emit(more_damage);
    player->look_at_bag();
    EXPECT_EQ(worn(T::头盔), more_damage);
    EXPECT_TRUE(in_bag(damage));
    EXPECT_DOUBLE_EQ(fixture.master->player_output_data->damage(), 5 + 4);
}

TEST_F(HeadlessPlayerTest, RecyclesWhatItDoesNotWearOnceTheBagIsNearlyFull) {
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(bag());
    const auto legendary = item_with(T::戒指, "luck", 1, Q::GOLD, 200);
    fixture.bus->add_item.emit(legendary);
    const Q qualities[] = {Q::NORMAL, Q::BLUE, Q::YELLOW, Q::DEEP_YELLOW};
    for (int i = 0; i < 38; ++i) fixture.bus->add_item.emit(item_with(T::戒指, "luck", 1, qualities[i % 4], 10));
    const std::int64_t coins = fixture.master->coins();

    // 39 items: below the automatic recycling's threshold of size - 10.
    player->look_at_bag();
    EXPECT_EQ(bag()->count(), 39);
    EXPECT_EQ(fixture.master->coins(), coins);

    fixture.bus->add_item.emit(item_with(T::戒指, "luck", 1, Q::BLUE, 10));
    player->look_at_bag();
    // Everything of the qualities enemies drop pays its price; the legendary reward stays.
    EXPECT_EQ(bag()->item_list(), std::vector<game::InventoryItemPtr>{legendary});
    EXPECT_EQ(fixture.master->coins(), coins + 39 * 10);
}

TEST_F(HeadlessPlayerTest, LooksOnceASecondOfGameTime) {
    ASSERT_NE(player, nullptr);
    const auto damage = item_with(T::武器, "damage", 3);
    fixture.bus->add_item.emit(damage);
    fixture.frames(59);
    EXPECT_EQ(worn(T::武器), nullptr);
    fixture.frames(1);
    EXPECT_EQ(worn(T::武器), damage);
}

}  // namespace
