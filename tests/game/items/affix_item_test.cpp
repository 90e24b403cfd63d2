// AffixItem: the buff an affix builds from its rows (source table, timing, every value the rolled offset) and
// the text it shows (percentage or plain number, cut to two decimals, in the colour template).
#include "game/items/affix_item.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"

using game::AffixItem;
using game::TesselConst::COMPUTE_TYPE;
namespace Schema = game::Schema;

namespace {

// The defaults make wrong copies visible. 9.0 differs from every offset the tests use, so a value
// taken from the row instead of the offset fails the comparison. The id "m" and the formula "f"
// are the same for every modification, so only the property and the type tell two entries of a row
// apart.
Schema::BuffsComputeData mod(const char* property, COMPUTE_TYPE type, double value = 9.0) {
    return {"m", static_cast<std::int64_t>(type), value, "f", property};
}

// Fills a normal or a gold row alike, with Row choosing the table's type. The numbers 3, 1, 2 and
// 4 are all different, so a buff that mixed up two timing fields would fail the timing test. The
// row's name differs from the affix's, which shows whose name the buff takes.
template <class Row = Schema::Buffs>
std::shared_ptr<const Row> buff_row(std::int64_t id, std::vector<Schema::BuffsComputeData> mods) {
    auto row = std::make_shared<Row>();
    row->id = id;
    row->name = "行" + std::to_string(id);
    row->repeat = true;
    row->infinite = false;
    row->repeat_count = 3;
    row->prepare_time = 1;
    row->active_time = 2;
    row->cooldown_time = 4;
    row->compute_values = std::move(mods);
    return row;
}

Schema::AffixRow affix_row(std::string desc) {
    Schema::AffixRow row;
    row.id = 2001;
    row.name = "锋利";
    row.desc = std::move(desc);
    return row;
}

// An affix as the factories leave it before update(): name, buff id and offset set.
std::shared_ptr<AffixItem> affix(std::int64_t target, double offset) {
    auto a = std::make_shared<AffixItem>();
    a->name = "锋利";
    a->target_buff_id = target;
    a->offset = offset;
    return a;
}

// Spells the template out instead of calling get_color, so the expected texts stay independent of
// the code under test.
std::string colored(const std::string& number) { return "[color=#FDF1D3]" + number + "[/color]"; }

// Rows 1 and 2 hold the same two types in opposite order, so they can only show different numbers
// if the first modification decides. Rows 3 and 4 cover the two COMPLEX types. GoogleTest builds a
// new fixture for each test, so a row added in one test is not there in the next, and the random
// sequence starts again from the same seed.
class AffixItemTest : public ::testing::Test {
protected:
    AffixItemTest() {
        buffs[1] = buff_row(1, {mod("damage", COMPUTE_TYPE::MORE), mod("strength", COMPUTE_TYPE::INCREASE)});
        buffs[2] = buff_row(2, {mod("defense", COMPUTE_TYPE::INCREASE), mod("damage", COMPUTE_TYPE::MORE)});
        buffs[3] = buff_row(3, {mod("speed", COMPUTE_TYPE::COMPLEX_MORE)});
        buffs[4] = buff_row(4, {mod("evasion", COMPUTE_TYPE::COMPLEX_INCREASE)});
        gold_buffs[10000] = buff_row<Schema::GoldBuffs>(10000, {mod("luck", COMPUTE_TYPE::INCREASE)});
    }

    Schema::TbBuffs::DataMap buffs;
    Schema::TbGoldBuffs::DataMap gold_buffs;
    engine::Random random{3};
};

}  // namespace

TEST(TwoDecimalsCut, CutsOrPadsToExactlyTwoDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.3 * 10, "3.00"},   // 3.0000000000000004
        {0.456, "0.45"},      // cut, not rounded
        {0.35 * 10, "3.50"},  // padded
        {0.57 * 10, "5.70"},  // 5.699999999999999: binary noise is not a lost hundredth
        {0.29, "0.29"},       // 0.28999999999999998
        {0.999, "0.99"},
        {0.0, "0.00"},
        {12.0, "12.00"},  // no decimal point at all
        {123.456789, "123.45"},
        {0.001, "0.00"},
        {-0.456, "-0.45"},  // towards zero
        {1e-7, "0.00"},     // never exponent notation
        {2.5e15, "2500000000000000.00"},
    };
    // Two demands pull against each other: 5.699999999999999 has to become 5.70, while 0.999 has
    // to stay 0.99. Plain truncation fails the first and rounding to two decimals fails the
    // second.
    for (const auto& c : cases) EXPECT_EQ(game::two_decimals_cut(c.value), c.text) << c.value;
}

TEST_F(AffixItemTest, ShownNumberDependsOnTheFirstModificationAndEveryValueIsTheOffset) {
    const struct {
        std::int64_t buff_id;
        double offset;
        const char* number;
    } cases[] = {
        {1, 0.35, "3.50"},   // MORE first: offset x 10
        {2, 0.35, "0.35"},   // INCREASE first, MORE later: offset as it is
        {3, 0.456, "4.56"},  // COMPLEX_MORE: x 10 as well
        {4, 0.456, "0.45"},  // COMPLEX_INCREASE: cut to two decimals
        {1, 0.3, "3.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buff_id);
        auto a = affix(c.buff_id, c.offset);
        a->update(affix_row("伤害 +{s}"), buffs, gold_buffs, random);
        EXPECT_EQ(a->desc, "伤害 +" + colored(c.number));
        const auto values = a->buff->compute_value_list();
        // Has to stop the test on a mismatch, because the loop below uses the same index for the
        // row's list and a longer buff list would read past its end.
        ASSERT_EQ(values.size(), buffs[c.buff_id]->compute_values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto& row_value = buffs[c.buff_id]->compute_values[i];
            EXPECT_DOUBLE_EQ(values[i]->value, c.offset);  // the row's own 9.0 is not used
            EXPECT_EQ(values[i]->target_property, row_value.target_property);
            EXPECT_EQ(static_cast<std::int64_t>(values[i]->type), row_value.type);
            EXPECT_EQ(values[i]->id, row_value.id);
            EXPECT_EQ(values[i]->formual, row_value.formual);
        }
    }
}

TEST_F(AffixItemTest, EveryPlaceholderIsReplacedAndTheTemplateIgnoresTheOffset) {
    EXPECT_EQ(AffixItem::get_color(0.1), "[color=#FDF1D3]%s[/color]");
    EXPECT_EQ(AffixItem::get_color(-7), AffixItem::get_color(1000));
    auto a = affix(4, 1.5);
    // Buff 4 starts with COMPLEX_INCREASE, so 1.5 is shown as 1.50 and not as 15.00.
    a->update(affix_row("{s} 闪避, 再 {s}"), buffs, gold_buffs, random);
    EXPECT_EQ(a->desc, colored("1.50") + " 闪避, 再 " + colored("1.50"));
    // A second update of the same affix builds the text from the new row, so nothing of the
    // earlier desc may remain.
    a->update(affix_row("没有占位"), buffs, gold_buffs, random);
    EXPECT_EQ(a->desc, "没有占位");
}

TEST_F(AffixItemTest, BuffTakesTheAffixNameTheOldDescAndTheRowTiming) {
    auto a = affix(1, 0.2);
    // Set before update so that the buff's copy can be told from the new text. The buff is built
    // first and the desc is recomputed afterwards; the other order would give the buff the new
    // text.
    a->desc = "旧的说明";
    a->update(affix_row("伤害 +{s}"), buffs, gold_buffs, random);
    EXPECT_EQ(a->buff->name, "锋利");
    EXPECT_EQ(a->buff->desc, "旧的说明");  // the desc before update_desc recomputed it
    EXPECT_TRUE(a->buff->repeat);
    EXPECT_FALSE(a->buff->infinite);
    EXPECT_EQ(a->buff->repeat_count, 3);
    EXPECT_EQ(a->buff->prepare_time, 1);
    EXPECT_EQ(a->buff->active_time, 2);
    EXPECT_EQ(a->buff->cooldown_time, 4);
}

TEST_F(AffixItemTest, GoldIdsFromTenThousandReadTheGoldTable) {
    // The two rows differ in property and in type, so both checks below tell the tables apart: the
    // gold row gives "luck" and 0.50, while this one would give "damage" and 5.00.
    buffs[10000] = buff_row(10000, {mod("damage", COMPUTE_TYPE::MORE)});  // same id in the normal table: unused
    auto a = affix(10000, 0.5);
    a->update(affix_row("幸运 +{s}"), buffs, gold_buffs, random);
    const auto values = a->buff->compute_value_list();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0]->target_property, "luck");
    EXPECT_EQ(a->desc, "幸运 +" + colored("0.50"));
}

TEST_F(AffixItemTest, NormalIdWithoutRowTakesSomeBuffRowAndKeepsItsOwnText) {
    std::set<std::string> first_properties;
    // One fallback row says little, so the draw is repeated with the fixture's single random
    // source, which moves on from round to round.
    for (int i = 0; i < 60; ++i) {
        auto a = affix(999, 0.25);
        a->update(affix_row("随机 {s}"), buffs, gold_buffs, random);
        ASSERT_FALSE(a->buff->compute_value_list().empty());
        first_properties.insert(a->buff->first_compute_value()->target_property);
        EXPECT_EQ(a->name, "锋利");
        EXPECT_DOUBLE_EQ(a->offset, 0.25);
        EXPECT_EQ(a->buff->first_compute_value()->value, 0.25);
    }
    // Equality checks both directions: each of the four normal rows came up at least once, and the
    // gold row's "luck" never did. "strength" is absent because it is only the second modification
    // of row 1.
    EXPECT_EQ(first_properties, (std::set<std::string>{"damage", "defense", "speed", "evasion"}));
}

// Unlike a normal id without a row, a gold id without one gets no substitute. With no first
// modification there is nothing to ask for the x 10, so 0.35 is shown as it is.
TEST_F(AffixItemTest, MissingGoldRowLeavesABuffWithoutEffectAndAPlainNumber) {
    engine::set_log_quiet(true);
    auto a = affix(10001, 0.35);
    a->update(affix_row("{s}"), buffs, gold_buffs, random);
    engine::set_log_quiet(false);
    EXPECT_TRUE(a->buff->compute_value_list().empty());
    EXPECT_EQ(a->desc, colored("0.35"));
}
