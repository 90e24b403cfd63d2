// The item generator and Master's item factories over fixture tables: affix rolls, quality rules (never gold
// from a drop, gold with four affixes and a gold affix in its place), names, prices, quality weights with a
// seeded random source, kinds and icons, and the kind text.
#include "game/items/item_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/record_types.h"
#include "game/data/table_fixtures.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"
#include "support/temp_dir.h"

using game::InventoryItem;
using game::InventoryItemPtr;
using game::ItemGenerator;
using game::Const::EQUIPMENT_QUALITY;
using game::Const::EQUIPMENT_TYPE;
using game::Const::RANGED_WEAPONS_TYPE;
using game::Const::WEAPONS_TYPE;
using table_fixtures::Json;

namespace {

constexpr const char* GOLD_AFFIX = "龙魂";
constexpr const char* MAIN_AFFIX = "主词缀";
// These must match the rows that item_tables() puts into the gold name table, since the tests
// compare whole sets.
const std::set<std::string> GOLD_NAMES{"龙牙", "凤羽"};
// The file names that the fixture's directory lister returns for whatever directory it is asked
// about.
const std::set<std::string> ICONS{"1.png", "2.png"};

// One table row. The offset is a low and high bound to roll between, and {s} in the description is
// where the rolled value is written.
Json affix(std::int64_t id, const char* name, std::int64_t target, double low, double high) {
    return {{"id", id}, {"name", name}, {"desc", "效果 {s}"}, {"target_buff_id", target}, {"offset", {low, high}}};
}

// The fixture tables with distinct affix names, so an item tells where each of its affixes came from.
table_fixtures::TableSet item_tables() {
    // The valid fixture set supplies the other tables; just the affix and gold name tables are
    // replaced.
    auto t = table_fixtures::valid_tables();
    t["affixs_tbaffix"] = Json::array({affix(2001, "锋利", 1, 0.1, 0.3), affix(2002, "坚韧", 2, 0.1, 0.3)});
    t["mainbuffs_tbmainbuffs"] = Json::array({affix(2101, MAIN_AFFIX, 2, 0.1, 0.3)});
    t["goldaffixs_tbgoldaffixs"] = Json::array({affix(2201, GOLD_AFFIX, 10000, 0.1, 0.3)});
    t["goldnames_tbgoldnames"] = Json::array(
        {Json{{"id", 1}, {"name", "龙牙"}, {"type", "武器"}}, Json{{"id", 2}, {"name", "凤羽"}, {"type", "头盔"}}});
    return t;
}

// Keeps the list order, because the placement and naming checks look at the first and last
// entries.
std::vector<std::string> names_of(const std::vector<game::AffixItemPtr>& affixes) {
    std::vector<std::string> names;
    for (const auto& a : affixes) names.push_back(a->name);
    return names;
}

std::size_t count_of(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

// Builds a Master with loaded tables and a generator on top of it for each test. The seed is
// fixed, so the sampling tests don't draw a different sequence on every run. The log is kept quiet
// from the first load until the fixture is destroyed.
class ItemGeneration : public ::testing::Test {
protected:
    ItemGeneration() { load(item_tables()); }
    ~ItemGeneration() override { engine::set_log_quiet(false); }

    // A test may call this again to swap the tables. The assertion sits in a void function because
    // a fatal gtest assertion returns from its function and can't be used directly in a
    // constructor.
    void load(const table_fixtures::TableSet& tables) {
        engine::set_log_quiet(true);
        std::string error;
        ASSERT_TRUE(master.load_tables(table_fixtures::loader_of(tables), error)) << error;
    }
    // The hero's computed record with this luck.
    void give_luck(double luck) {
        // A fresh record replaces the old one, so nothing but this luck carries over. The
        // generator's luck factor follows from it: luck 5 gives 0.5.
        master.player_output_data = std::make_shared<game::CharacterData>();
        master.player_output_data->set_luck(luck);
    }
    std::vector<InventoryItemPtr> make(int n, bool allow_gold, bool must_gold = false) {
        std::vector<InventoryItemPtr> items;
        for (int i = 0; i < n; ++i) items.push_back(generator.gen_a_item(allow_gold, must_gold));
        return items;
    }

    // Members are built in declaration order and the later ones are handed the earlier ones: the
    // saver needs the directory and types, Master needs the bus, saver, time and random source,
    // and the generator needs Master. Reordering them would pass objects that don't exist yet.
    test_support::TempDir dir;
    engine::RecordTypes types;
    engine::FakeClock clock;
    engine::Random random{2024};
    game::EventBus bus;
    game::TesselSaver saver{dir / "saves", types};
    game::TimeManager time{clock};
    game::Master master{bus, saver, time, random};
    std::set<std::string> asked_directories;
    // Stands in for reading the icon folders. It notes each directory asked for, so a test can
    // compare the requests with the expected folders, and returns the same two icons.
    ItemGenerator generator{master, random, [this](const std::string& d) {
                                asked_directories.insert(d);
                                return std::vector<std::string>(ICONS.begin(), ICONS.end());
                            }};
};

}  // namespace

TEST_F(ItemGeneration, AffixFactoriesRollFromTheirOwnTableAndAFixedRangeGivesItsValue) {
    auto tables = item_tables();
    // Equal bounds leave one possible roll, 0.3, and a single row leaves one possible name, so
    // exact values can be checked despite the random source.
    tables["affixs_tbaffix"] = Json::array({affix(2001, "锋利", 1, 0.3, 0.3)});
    tables["mainbuffs_tbmainbuffs"] = Json::array({affix(2101, MAIN_AFFIX, 2, 0.3, 0.3)});
    tables["goldaffixs_tbgoldaffixs"] = Json::array({affix(2201, GOLD_AFFIX, 10000, 0.3, 0.3)});
    load(tables);
    // The bonus is added to the rolled offset: 0.3 + 0.2 = 0.5, which the description shows as
    // 5.00.
    const struct {
        const char* what;
        std::function<game::AffixItemPtr()> roll;
        const char* name;
        std::int64_t buff_id;
        double offset;
        const char* desc;  // the fixture buffs are MORE: offset x 10
    } cases[] = {
        {"main", [&] { return master.get_random_main_affix(); }, MAIN_AFFIX, 2, 0.3, "3.00"},
        {"normal", [&] { return master.get_random_affix(); }, "锋利", 1, 0.3, "3.00"},
        {"normal with the forge's bonus", [&] { return master.get_random_affix(0.2); }, "锋利", 1, 0.5, "5.00"},
        {"gold", [&] { return master.get_random_gold_affix(); }, GOLD_AFFIX, 10000, 0.3, "3.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 5; ++i) {
            const auto a = c.roll();
            ASSERT_TRUE(a);
            EXPECT_EQ(a->name, c.name);
            EXPECT_EQ(a->target_buff_id, c.buff_id);
            EXPECT_DOUBLE_EQ(a->offset, c.offset);
            // The placeholder is replaced by the value with two decimals, wrapped in colour
            // markup.
            EXPECT_EQ(a->desc, std::string("效果 [color=#FDF1D3]") + c.desc + "[/color]");
            // The rolled offset must also reach the compute values of the affix's buff, or the
            // text would promise something other than the effect.
            for (const auto& v : a->buff->compute_value_list()) EXPECT_DOUBLE_EQ(v->value, c.offset);
        }
    }
}

TEST_F(ItemGeneration, AffixOffsetsAreUniformInTheRowRangeAndGoldNamesComeFromTheirTable) {
    std::set<std::string> affix_names;
    std::set<double> offsets;
    std::set<std::string> gold_names;
    // 200 rolls are enough to meet both rows of each two-row table, while every offset has to stay
    // within its bounds.
    for (int i = 0; i < 200; ++i) {
        const auto a = master.get_random_affix();
        affix_names.insert(a->name);
        offsets.insert(a->offset);
        EXPECT_GE(a->offset, 0.1);
        EXPECT_LE(a->offset, 0.3);
        gold_names.insert(master.get_random_gold_name());
    }
    EXPECT_EQ(affix_names, (std::set<std::string>{"锋利", "坚韧"}));
    // Many distinct values show a continuous roll; picking one of the bounds or a few steps would
    // give far fewer than 150.
    EXPECT_GT(offsets.size(), 150u);
    EXPECT_EQ(gold_names, GOLD_NAMES);
}

TEST_F(ItemGeneration, RateTextIsQualityWordAndKindWord) {
    // The expected text is the quality word followed by the kind word, such as 稀有 + 弓. The enum
    // names don't settle the word: Spear reads 法杖 and Staff reads 短杖.
    const struct {
        EQUIPMENT_QUALITY quality;
        EQUIPMENT_TYPE type;
        WEAPONS_TYPE weapon;
        RANGED_WEAPONS_TYPE ranged;
        const char* text;
    } cases[] = {
        {EQUIPMENT_QUALITY::BLUE, EQUIPMENT_TYPE::远程武器, WEAPONS_TYPE::Axe, RANGED_WEAPONS_TYPE::Bow, "稀有弓"},
        {EQUIPMENT_QUALITY::GOLD, EQUIPMENT_TYPE::头盔, WEAPONS_TYPE::Axe, RANGED_WEAPONS_TYPE::Bow, "传奇头盔"},
        {EQUIPMENT_QUALITY::NORMAL, EQUIPMENT_TYPE::武器, WEAPONS_TYPE::Sword, RANGED_WEAPONS_TYPE::Bow, "普通剑"},
        {EQUIPMENT_QUALITY::YELLOW, EQUIPMENT_TYPE::武器, WEAPONS_TYPE::Shield, RANGED_WEAPONS_TYPE::Bow, "魔法盾"},
        {EQUIPMENT_QUALITY::DEEP_YELLOW, EQUIPMENT_TYPE::远程武器, WEAPONS_TYPE::Axe, RANGED_WEAPONS_TYPE::Spear,
         "史诗法杖"},
        {EQUIPMENT_QUALITY::BLUE, EQUIPMENT_TYPE::远程武器, WEAPONS_TYPE::Axe, RANGED_WEAPONS_TYPE::Staff, "稀有短杖"},
        // The sub-kinds only count for their own type.
        {EQUIPMENT_QUALITY::NORMAL, EQUIPMENT_TYPE::护身符, WEAPONS_TYPE::Hammer, RANGED_WEAPONS_TYPE::Staff,
         "普通护身符"},
    };
    for (const auto& c : cases) {
        InventoryItem item;
        item.quality = c.quality;
        item.type = c.type;
        item.weapon_type = c.weapon;
        item.ranged_weapon_type = c.ranged;
        EXPECT_EQ(master.get_rate_text_from_item(&item), c.text);
    }
    // A null item gives an empty text and must not be dereferenced.
    EXPECT_EQ(master.get_rate_text_from_item(nullptr), "");
}

TEST_F(ItemGeneration, AnEnemyDropIsNeverGoldEvenAtTheHighestLuck) {
    // A tenth of 100 would be 10, so this also runs into the upper limit of the factor.
    give_luck(100);  // factor 0.99
    std::map<EQUIPMENT_QUALITY, int> seen;
    for (const auto& item : make(1500, false)) {
        ++seen[item->quality];
        // Both lists are searched, since a gold affix can sit among the prefixes or the suffixes.
        EXPECT_EQ(count_of(names_of(item->pre_affix_list()), GOLD_AFFIX), 0u);
        EXPECT_EQ(count_of(names_of(item->buf_affix_list()), GOLD_AFFIX), 0u);
    }
    // count() is used because operator[] would insert the missing quality into the map.
    EXPECT_EQ(seen.count(EQUIPMENT_QUALITY::GOLD), 0u);
    // The next quality down still turns up, so the gold exclusion doesn't hold back high rolls in
    // general.
    EXPECT_GT(seen[EQUIPMENT_QUALITY::DEEP_YELLOW], 0);
}

TEST_F(ItemGeneration, AGoldRewardHasMainAffixFourAffixesAGoldAffixInItsPlaceAndAGoldName) {
    std::set<std::string> placements;
    // The second flag forces gold, so the whole sample exercises the gold rules.
    for (const auto& item : make(400, true, true)) {
        EXPECT_EQ(item->quality, EQUIPMENT_QUALITY::GOLD);
        ASSERT_TRUE(item->main_buffs);
        EXPECT_EQ(item->main_buffs->name, MAIN_AFFIX);
        // The gold affix is not paid for: (4 + 1) * 10 for each of four random affixes gives 200,
        // while counting five would give 250.
        EXPECT_EQ(item->price, 200);
        EXPECT_TRUE(GOLD_NAMES.contains(item->name)) << item->name;
        EXPECT_TRUE(item->texture_path.starts_with(game::icon_directory(*item))) << item->texture_path;

        const auto pre = names_of(item->pre_affix_list());
        const auto buf = names_of(item->buf_affix_list());
        ASSERT_EQ(count_of(pre, GOLD_AFFIX) + count_of(buf, GOLD_AFFIX), 1u);
        // Four random affixes plus the gold one, over both lists together.
        ASSERT_EQ(pre.size() + buf.size(), 5u);
        // Leaving out the gold affix gives the random split, which decides its place. With 2 + 2
        // the prefixes grow to three and gold is the last of them.
        const std::size_t random_pre = pre.size() - count_of(pre, GOLD_AFFIX);
        if (random_pre <= 2) {
            EXPECT_EQ(pre.back(), GOLD_AFFIX);  // last prefix
            placements.insert("last prefix");
        } else {
            EXPECT_EQ(buf.back(), GOLD_AFFIX);  // 4 + 0: only suffix; 3 + 1: second suffix
            EXPECT_EQ(buf.size(), random_pre == 4 ? 1u : 2u);
            placements.insert(random_pre == 4 ? "only suffix" : "second suffix");
        }
    }
    // The sample must have hit all three placements; otherwise a branch above could have gone
    // unchecked.
    EXPECT_EQ(placements, (std::set<std::string>{"last prefix", "only suffix", "second suffix"}));
}

TEST_F(ItemGeneration, AffixCountNameAndPriceFollowTheQuality) {
    // A factor of 0.5 is enough for all five qualities to appear in the sample, which is checked
    // at the end.
    give_luck(5);
    // The number of random affixes allowed for each quality. The main affix is not part of it, and
    // the gold affix is subtracted before the lookup.
    const std::map<EQUIPMENT_QUALITY, std::set<std::size_t>> allowed_counts{
        {EQUIPMENT_QUALITY::NORMAL, {0}},      {EQUIPMENT_QUALITY::BLUE, {1}}, {EQUIPMENT_QUALITY::YELLOW, {3, 4}},
        {EQUIPMENT_QUALITY::DEEP_YELLOW, {5}}, {EQUIPMENT_QUALITY::GOLD, {4}},
    };
    std::set<std::pair<std::size_t, std::int64_t>> yellow_prices;
    std::set<EQUIPMENT_QUALITY> qualities;
    for (const auto& item : make(1500, true)) {
        qualities.insert(item->quality);
        // Even a normal item has a main affix, although its random affix count and its price are
        // zero.
        ASSERT_TRUE(item->main_buffs);
        const auto pre = item->pre_affix_list();
        const auto buf = item->buf_affix_list();
        const bool gold = item->quality == EQUIPMENT_QUALITY::GOLD;
        const std::size_t count = pre.size() + buf.size() - (gold ? 1 : 0);
        EXPECT_TRUE(allowed_counts.at(item->quality).contains(count)) << count;
        EXPECT_EQ(item->price, ItemGenerator::price_of(item->quality, static_cast<std::int64_t>(count)));
        if (item->quality == EQUIPMENT_QUALITY::YELLOW) yellow_prices.insert({count, item->price});
        // Gold items take their name from the gold name table, so the composed name below doesn't
        // apply to them.
        if (gold) continue;
        // Prefix name, kind word, suffix name.
        const std::string expected = (pre.empty() ? "" : pre.front()->name) + std::string(game::kind_word(*item)) +
                                     (buf.empty() ? "" : buf.front()->name);
        EXPECT_EQ(item->name, expected);
        if (item->quality == EQUIPMENT_QUALITY::NORMAL) {
            EXPECT_EQ(item->name, game::kind_word(*item));  // the bare kind word
            EXPECT_EQ(item->price, 0);
        }
    }
    EXPECT_EQ(qualities.size(), 5u);
    // Yellow is the one quality with two counts, so it has two prices: (2 + 1) * 10 * 3 = 90 and
    // (2 + 1) * 10 * 4 = 120. Both must have come up.
    EXPECT_EQ(yellow_prices, (std::set<std::pair<std::size_t, std::int64_t>>{{3, 90}, {4, 120}}));
}

TEST(ItemPrices, QualityNumberPlusOneTimesTenPerRandomAffix) {
    const struct {
        EQUIPMENT_QUALITY quality;
        std::int64_t count;
        std::int64_t price;
    } cases[] = {
        {EQUIPMENT_QUALITY::NORMAL, 0, 0},        {EQUIPMENT_QUALITY::BLUE, 1, 20},
        {EQUIPMENT_QUALITY::YELLOW, 3, 90},       {EQUIPMENT_QUALITY::YELLOW, 4, 120},
        {EQUIPMENT_QUALITY::DEEP_YELLOW, 5, 200}, {EQUIPMENT_QUALITY::GOLD, 4, 200},
    };
    // For deep yellow, numbered 3, five affixes give (3 + 1) * 10 * 5 = 200. Gold, numbered 4,
    // reaches the same price with four.
    for (const auto& c : cases) EXPECT_EQ(ItemGenerator::price_of(c.quality, c.count), c.price);
}

TEST_F(ItemGeneration, QualitiesFollowTheirWeightsWithoutLuck) {
    // A record with zero luck is needed here, because a missing record counts as a factor of 0.1
    // and would shift the shares.
    give_luck(0);
    EXPECT_DOUBLE_EQ(generator.luck_factor(), 0.0);
    constexpr int ITEMS = 6000;
    std::map<EQUIPMENT_QUALITY, int> seen;
    for (const auto& item : make(ITEMS, true)) ++seen[item->quality];
    for (const auto& [quality, weight] : ItemGenerator::QUALITY_WEIGHTS) {
        SCOPED_TRACE(static_cast<int>(quality));
        // Dividing by 1.2 turns a weight into a share, so a weight of 0.3 would mean 0.25 of the
        // items. With 6000 items the standard deviation of a share is at most about 0.0065, so the
        // tolerance covers roughly three of them.
        EXPECT_NEAR(seen[quality] / double(ITEMS), weight / 1.2, 0.02);
    }
}

TEST_F(ItemGeneration, LuckFactorIsATenthOfTheHeroLuckUpToTheLimit) {
    // Without a record the factor falls back to 0.1 and not to zero.
    master.player_output_data.reset();
    EXPECT_DOUBLE_EQ(generator.luck_factor(), 0.1);  // no computed record
    // Luck 9.9 lands exactly on the limit of 0.99, and 25 would give 2.5 but is held there.
    const struct {
        double luck;
        double factor;
    } cases[] = {{0, 0}, {3, 0.3}, {9.9, 0.99}, {25, 0.99}};
    for (const auto& c : cases) {
        give_luck(c.luck);
        EXPECT_DOUBLE_EQ(generator.luck_factor(), c.factor) << c.luck;
    }
}

TEST_F(ItemGeneration, EveryKindComesUpWithItsWordAndAnIconOfItsDirectory) {
    std::set<std::string> kinds;
    for (const auto& item : make(1500, true)) {
        const std::string dir = game::icon_directory(*item);
        ASSERT_TRUE(item->texture_path.starts_with(dir)) << item->texture_path;
        // The directory ends in a slash, so what remains after cutting it off must be exactly one
        // of the listed icon names.
        EXPECT_TRUE(ICONS.contains(item->texture_path.substr(dir.size()))) << item->texture_path;
        kinds.insert(std::string(game::kind_word(*item)));
    }
    // Fifteen kinds: each weapon and ranged sub-kind counts separately, and other equipment has
    // one kind per type.
    EXPECT_EQ(kinds, (std::set<std::string>{"剑", "斧", "锤", "盾", "弓", "法杖", "短杖", "头盔", "胸甲", "手套",
                                            "靴子", "皮带", "裤子", "护身符", "戒指"}));
    const std::string root = "Assets/Texture/Icons/";
    // Weapons use folders with English names, while the other kinds use their own word as the
    // folder. The 法杖 kind takes its icons from Spears/.
    std::set<std::string> expected;
    for (const char* d : {"Bows/", "Spears/", "Staffs/", "Sword/", "Axes/", "Hammers/", "Shields/", "头盔/", "胸甲/",
                          "手套/", "靴子/", "皮带/", "裤子/", "护身符/", "戒指/"})
        expected.insert(root + d);
    // Equality of the sets also rules out requests for any other directory.
    EXPECT_EQ(asked_directories, expected);
}

TEST_F(ItemGeneration, IconPathsHaveOneSlashAndAnEmptyDirectoryGivesThePlaceholder) {
    // The directory is 26 characters long including its slash, so the rest is the bare icon name.
    EXPECT_TRUE(ICONS.contains(generator.get_random_icon_path("Assets/Texture/Icons/Bows/").substr(26)));
    EXPECT_EQ(generator.get_random_icon_path("Icons/Bows/").find("//"), std::string::npos);
    // A directory passed without its final slash gets one added; passed with it, as above, it
    // isn't doubled.
    EXPECT_EQ(generator.get_random_icon_path("Icons/Bows").substr(0, 11), "Icons/Bows/");

    // With nothing to pick from, the path falls back to the placeholder, and generating a whole
    // item still succeeds.
    ItemGenerator bare(master, random, [](const std::string&) { return std::vector<std::string>{}; });
    EXPECT_EQ(bare.get_random_icon_path("Assets/Texture/Icons/Bows/"), "icon.svg");
    EXPECT_EQ(bare.gen_a_item()->texture_path, "icon.svg");
}
