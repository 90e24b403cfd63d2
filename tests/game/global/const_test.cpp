/*
 * Pins the game's shared enumerations and text tables to written-out values, so a changed number,
 * name or entry fails here. Enumerations go through one template helper that checks the
 * conversions between member, number and name in both directions, along with values outside the
 * range. The tables are checked by sample lookups, by what a missing key returns, and for repeated
 * keys. An intended change to an enumeration or a counted table has to be made here too.
 */
#include "game/global/const.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Const = game::Const;

namespace {

// One row of an expected enumeration: the member with the number and the name it must convert to
// and from.
template <class E>
struct MemberCase {
    E member;
    int number;
    std::string_view name;
};

// Numbers are what tables and saves store, names what parse() reads; both must match member by member.
template <class E>
void expect_members(const std::vector<MemberCase<E>>& cases) {
    // Must stop on a mismatch, because the loop uses the row index on the member list and a
    // surplus row would read past its end. ASSERT leaves only this helper, so the calling test
    // goes on with its next enumeration.
    ASSERT_EQ(cases.size(), Const::member_count<E>);
    const auto all = Const::all_members<E>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(static_cast<int>(c.member), c.number) << c.name;
        // The rows must stand in the same order as all_members lists them, not just contain the
        // same members.
        EXPECT_EQ(all[i], c.member) << c.name;
        EXPECT_EQ(Const::name_of(c.member), c.name);
        EXPECT_EQ(Const::parse<E>(c.name), c.member) << c.name;
        EXPECT_EQ(Const::from_number<E>(c.number), c.member) << c.name;
    }
    // The numbers run from 0 without gaps, so the member count is also the first number that is
    // not valid: MONEY_TYPE ends at 23 and has 24 members, so 24 must be refused.
    const auto count = static_cast<std::int64_t>(Const::member_count<E>);
    EXPECT_EQ(Const::from_number<E>(-1), std::nullopt);
    EXPECT_EQ(Const::from_number<E>(count), std::nullopt);
    // A value outside the enumeration gives an empty name instead of a wrong one, while the
    // conversions back to a member report failure with nullopt.
    EXPECT_EQ(Const::name_of(static_cast<E>(count)), "");
    EXPECT_EQ(Const::parse<E>("nope"), std::nullopt);
    EXPECT_EQ(Const::parse<E>(""), std::nullopt);
}

}  // namespace

TEST(Const, MoneyTypeMembers) {
    using M = Const::MONEY_TYPE;
    // The type is written out because a braced list gives the compiler nothing to deduce E from.
    expect_members<M>({
        {M::NONE, 0, "NONE"},
        {M::COIN, 1, "COIN"},
        {M::XP, 2, "XP"},
        {M::MONEY_WHITE, 3, "MONEY_WHITE"},
        {M::MONEY_BLUE, 4, "MONEY_BLUE"},
        {M::MONEY_PURPLE, 5, "MONEY_PURPLE"},
        {M::MONEY_YELLOW, 6, "MONEY_YELLOW"},
        {M::GOLD_EQUIPMENT, 7, "GOLD_EQUIPMENT"},
        {M::FLY, 8, "FLY"},
        {M::BLUE_EQUIPMENT, 9, "BLUE_EQUIPMENT"},
        {M::FRIEND, 10, "FRIEND"},
        {M::GACHA_MONEY, 11, "GACHA_MONEY"},
        {M::GACHA_MONEY_PART, 12, "GACHA_MONEY_PART"},
        {M::MEMORY, 13, "MEMORY"},
        {M::BOOK_SWORD, 14, "BOOK_SWORD"},
        {M::BOOK_AXE, 15, "BOOK_AXE"},
        {M::BOOK_SPEAR, 16, "BOOK_SPEAR"},
        {M::BOOK_DAGGER, 17, "BOOK_DAGGER"},
        {M::BOOK_BOW, 18, "BOOK_BOW"},
        {M::XP_BOOK_1, 19, "XP_BOOK_1"},
        {M::XP_BOOK_2, 20, "XP_BOOK_2"},
        {M::XP_BOOK_3, 21, "XP_BOOK_3"},
        {M::XP_BOOK_4, 22, "XP_BOOK_4"},
        {M::AD, 23, "AD"},
    });
}

TEST(Const, EquipmentTypeMembersAndTexts) {
    using E = Const::EQUIPMENT_TYPE;
    expect_members<E>({
        {E::头盔, 0, "头盔"},
        {E::胸甲, 1, "胸甲"},
        {E::手套, 2, "手套"},
        {E::靴子, 3, "靴子"},
        {E::皮带, 4, "皮带"},
        {E::裤子, 5, "裤子"},
        {E::护身符, 6, "护身符"},
        {E::戒指, 7, "戒指"},
        {E::武器, 8, "武器"},
        {E::远程武器, 9, "远程武器"},
    });
    // The display text is looked up by a function separate from name_of, so it is checked in its
    // own right, here on two members.
    EXPECT_EQ(Const::equipment_type_text(E::护身符), "护身符");
    EXPECT_EQ(Const::equipment_type_text(E::远程武器), "远程武器");
}

TEST(Const, FriendQualityMembersAndTexts) {
    using F = Const::FRIEND_QUALITY;
    expect_members<F>({{F::N, 0, "N"}, {F::R, 1, "R"}, {F::SR, 2, "SR"}, {F::SSR, 3, "SSR"}, {F::UR, 4, "UR"}});
    EXPECT_EQ(Const::friend_quality_text(F::SSR), "SSR");
}

TEST(Const, SmallEnumerationMembers) {
    using L = Const::LOCATIONS;
    expect_members<L>({{L::WORLD, 0, "WORLD"}, {L::TOWER, 1, "TOWER"}, {L::DUNGEON, 2, "DUNGEON"}});
    using R = Const::RANGED_WEAPONS_TYPE;
    expect_members<R>({{R::Spear, 0, "Spear"}, {R::Staff, 1, "Staff"}, {R::Bow, 2, "Bow"}});
    using W = Const::WEAPONS_TYPE;
    expect_members<W>({{W::Sword, 0, "Sword"}, {W::Axe, 1, "Axe"}, {W::Hammer, 2, "Hammer"}, {W::Shield, 3, "Shield"}});
    using Q = Const::EQUIPMENT_QUALITY;
    expect_members<Q>({{Q::NORMAL, 0, "NORMAL"},
                       {Q::BLUE, 1, "BLUE"},
                       {Q::YELLOW, 2, "YELLOW"},
                       {Q::DEEP_YELLOW, 3, "DEEP_YELLOW"},
                       {Q::GOLD, 4, "GOLD"}});
}

// Keys must match exactly, including spelling and case: "level" has a label, "Level" comes back
// unchanged. Returning the key itself means a property without an entry still shows some text.
TEST(Const, PropertyLabels) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"level", "等级"},
        {"next_level_xp", "下一级所需经验"},
        {"max_hp", "最大生命值"},
        {"toxic_damage", "毒素伤害"},
        {"physical_resistance", "物理抗性"},
        {"healing_effciency", "回复效率"},
        {"atk_cd", "攻击冷却时间"},
        {"atk_range", "攻击范围"},
        // No entry: shown as they are.
        {"quipments", "quipments"},
        {"name", "name"},
        {"", ""},
        {"Level", "Level"},
    };
    for (const auto& [property, label] : cases) EXPECT_EQ(Const::property_label(property), label) << property;
    // Adding or removing a label changes this count, so the number must be changed along with the
    // table.
    EXPECT_EQ(Const::PROPERTY_INFO.size(), 35u);
}

// A colour can be reached by the enumeration value or by the table key, and both must give the
// same hex text. The keys are spelled differently from the member names: DEEP_YELLOW is found
// under "DeepYellow".
TEST(Const, ColorsByQuality) {
    using Q = Const::EQUIPMENT_QUALITY;
    const std::vector<std::tuple<Q, std::string_view, std::string_view>> cases = {
        {Q::NORMAL, "Normal", "757575"},          {Q::BLUE, "Blue", "7896BA"}, {Q::YELLOW, "Yellow", "366F42"},
        {Q::DEEP_YELLOW, "DeepYellow", "543460"}, {Q::GOLD, "Gold", "C3A438"},
    };
    for (const auto& [quality, key, hex] : cases) {
        EXPECT_EQ(Const::quality_color(quality), hex) << key;
        EXPECT_EQ(Const::COLORS.get(key), hex) << key;
    }
    // 5 is one past GOLD, the last quality, and yields an empty text.
    EXPECT_EQ(Const::quality_color(static_cast<Q>(5)), "");
}

TEST(Const, TextTables) {
    EXPECT_EQ(Const::IMAGES.get("WhatIcon"), "Assets/UI/Texture/WhatIcon.png");
    EXPECT_EQ(Const::MONEYS_NAME.get("blue"), "天堂之尘");
    EXPECT_EQ(Const::MONEYS_NAME.get("yellow"), "天使之泪");
    EXPECT_EQ(Const::SOUNDS.get("BGM"), "Assets/Sounds/Music/SoothingBackyard.ogg");
    EXPECT_EQ(Const::SOUNDS.get("Death"), "Assets/Sounds/Sfx/Death.ogg");
    EXPECT_EQ(Const::SOUNDS.size(), 8u);
    EXPECT_FALSE(Const::SOUNDS.contains("Missing"));
    // A missing key gives an empty text, which looks the same as an entry with an empty value;
    // contains() is what tells the two apart.
    EXPECT_EQ(Const::SOUNDS.get("Missing"), "");
}

// A key written twice would hide its second value from every lookup.
TEST(Const, TableKeysAreUnique) {
    // A generic lambda, since it needs only iteration, a key member and size() from each table.
    // The set drops repeated keys, so three entries with one key written twice leave two in the
    // set, and 2 == 3 fails.
    auto unique = [](const auto& table) {
        std::set<std::string_view> keys;
        for (const auto& e : table) keys.insert(e.key);
        return keys.size() == table.size();
    };
    EXPECT_TRUE(unique(Const::IMAGES));
    EXPECT_TRUE(unique(Const::MONEYS_NAME));
    EXPECT_TRUE(unique(Const::COLORS));
    EXPECT_TRUE(unique(Const::SOUNDS));
    EXPECT_TRUE(unique(Const::PROPERTY_INFO));
}
