// Const: the game's shared enumerations and constant tables (Const.MONEY_TYPE, Const.PROPERTY_INFO, ...).
// It has no state: everything here is constexpr data in namespace game::Const, owned by no one.
// Saves and tables store enumerations by number, so members keep their order and numbers from 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::Const {

// Same numbers as Reward.REWARD_TYPE and the data tables.
enum class MONEY_TYPE : int {
    NONE = 0,
    COIN,
    XP,
    MONEY_WHITE,
    MONEY_BLUE,
    MONEY_PURPLE,
    MONEY_YELLOW,
    GOLD_EQUIPMENT,
    FLY,
    BLUE_EQUIPMENT,
    FRIEND,
    GACHA_MONEY,
    GACHA_MONEY_PART,
    MEMORY,
    BOOK_SWORD,
    BOOK_AXE,
    BOOK_SPEAR,
    BOOK_DAGGER,
    BOOK_BOW,
    XP_BOOK_1,
    XP_BOOK_2,
    XP_BOOK_3,
    XP_BOOK_4,
    AD,
};

// The member names are the item kinds the player reads.
enum class EQUIPMENT_TYPE : int { 头盔 = 0, 胸甲, 手套, 靴子, 皮带, 裤子, 护身符, 戒指, 武器, 远程武器 };

// The member names are the companion rarities the player reads.
enum class FRIEND_QUALITY : int { N = 0, R, SR, SSR, UR };

enum class LOCATIONS : int { WORLD = 0, TOWER, DUNGEON };

enum class RANGED_WEAPONS_TYPE : int { Spear = 0, Staff, Bow };

enum class WEAPONS_TYPE : int { Sword = 0, Axe, Hammer, Shield };

enum class EQUIPMENT_QUALITY : int { NORMAL = 0, BLUE, YELLOW, DEEP_YELLOW, GOLD };

// Member names in order; each enumeration has its own Members<E>.
template <class E>
struct Members;

template <>
struct Members<MONEY_TYPE> {
    static constexpr std::array<std::string_view, 24> names{
        "NONE",
        "COIN",
        "XP",
        "MONEY_WHITE",
        "MONEY_BLUE",
        "MONEY_PURPLE",
        "MONEY_YELLOW",
        "GOLD_EQUIPMENT",
        "FLY",
        "BLUE_EQUIPMENT",
        "FRIEND",
        "GACHA_MONEY",
        "GACHA_MONEY_PART",
        "MEMORY",
        "BOOK_SWORD",
        "BOOK_AXE",
        "BOOK_SPEAR",
        "BOOK_DAGGER",
        "BOOK_BOW",
        "XP_BOOK_1",
        "XP_BOOK_2",
        "XP_BOOK_3",
        "XP_BOOK_4",
        "AD",
    };
};
template <>
struct Members<EQUIPMENT_TYPE> {
    static constexpr std::array<std::string_view, 10> names{"头盔", "胸甲",   "手套", "靴子", "皮带",
                                                            "裤子", "护身符", "戒指", "武器", "远程武器"};
};
template <>
struct Members<FRIEND_QUALITY> {
    static constexpr std::array<std::string_view, 5> names{"N", "R", "SR", "SSR", "UR"};
};
template <>
struct Members<LOCATIONS> {
    static constexpr std::array<std::string_view, 3> names{"WORLD", "TOWER", "DUNGEON"};
};
template <>
struct Members<RANGED_WEAPONS_TYPE> {
    static constexpr std::array<std::string_view, 3> names{"Spear", "Staff", "Bow"};
};
template <>
struct Members<WEAPONS_TYPE> {
    static constexpr std::array<std::string_view, 4> names{"Sword", "Axe", "Hammer", "Shield"};
};
template <>
struct Members<EQUIPMENT_QUALITY> {
    static constexpr std::array<std::string_view, 5> names{"NORMAL", "BLUE", "YELLOW", "DEEP_YELLOW", "GOLD"};
};

// A name list that lost or gained a member would shift every name after it.
static_assert(static_cast<int>(MONEY_TYPE::AD) + 1 == Members<MONEY_TYPE>::names.size());
static_assert(static_cast<int>(EQUIPMENT_TYPE::远程武器) + 1 == Members<EQUIPMENT_TYPE>::names.size());
static_assert(static_cast<int>(FRIEND_QUALITY::UR) + 1 == Members<FRIEND_QUALITY>::names.size());
static_assert(static_cast<int>(LOCATIONS::DUNGEON) + 1 == Members<LOCATIONS>::names.size());
static_assert(static_cast<int>(RANGED_WEAPONS_TYPE::Bow) + 1 == Members<RANGED_WEAPONS_TYPE>::names.size());
static_assert(static_cast<int>(WEAPONS_TYPE::Shield) + 1 == Members<WEAPONS_TYPE>::names.size());
static_assert(static_cast<int>(EQUIPMENT_QUALITY::GOLD) + 1 == Members<EQUIPMENT_QUALITY>::names.size());

template <class E>
concept Enumeration = requires {
    Members<E>::names;
};

template <Enumeration E>
inline constexpr std::size_t member_count = Members<E>::names.size();

// The member's name; empty for a number outside the enumeration.
template <Enumeration E>
constexpr std::string_view name_of(E value) {
    const auto i = static_cast<std::size_t>(static_cast<int>(value));
    return i < member_count<E> ? Members<E>::names[i] : std::string_view{};
}

// Numbers read from tables and saves are checked before they become members.
template <Enumeration E>
constexpr std::optional<E> from_number(std::int64_t number) {
    if (number < 0 || number >= static_cast<std::int64_t>(member_count<E>)) return std::nullopt;
    return static_cast<E>(number);
}

// The member with this exact name.
template <Enumeration E>
constexpr std::optional<E> parse(std::string_view name) {
    for (std::size_t i = 0; i < member_count<E>; ++i)
        if (Members<E>::names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// Every member, in order.
template <Enumeration E>
constexpr std::array<E, member_count<E>> all_members() {
    std::array<E, member_count<E>> members{};
    for (std::size_t i = 0; i < members.size(); ++i) members[i] = static_cast<E>(i);
    return members;
}

// "头盔", "胸甲", ... as shown on items.
constexpr std::string_view equipment_type_text(EQUIPMENT_TYPE type) { return name_of(type); }
// "N" ... "UR" as shown on companions.
constexpr std::string_view friend_quality_text(FRIEND_QUALITY quality) { return name_of(quality); }

// A constant table of texts keyed by text, in the order it is written.
struct TextEntry {
    std::string_view key;
    std::string_view value;
};

template <std::size_t N>
struct TextTable {
    std::array<TextEntry, N> entries;

    static constexpr std::size_t size() { return N; }
    constexpr const TextEntry* find(std::string_view key) const {
        for (const auto& e : entries)
            if (e.key == key) return &e;
        return nullptr;
    }
    constexpr bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Empty when the key has no entry.
    constexpr std::string_view get(std::string_view key) const {
        const TextEntry* e = find(key);
        return e ? e->value : std::string_view{};
    }
    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }
};
template <std::size_t N>
TextTable(std::array<TextEntry, N>) -> TextTable<N>;

// The placeholder of an empty skill or companion slot.
inline constexpr TextTable IMAGES{std::to_array<TextEntry>({
    {"WhatIcon", "Assets/UI/Texture/WhatIcon.png"},
})};

// The forge's names of the four crafting currencies.
inline constexpr TextTable MONEYS_NAME{std::to_array<TextEntry>({
    {"white", "奉献之灰"},
    {"blue", "天堂之尘"},
    {"purple", "赦罪之血"},
    {"yellow", "天使之泪"},
})};

// Backgrounds of dropped items and tooltips, RGB hex, in EQUIPMENT_QUALITY order.
inline constexpr TextTable COLORS{std::to_array<TextEntry>({
    {"Normal", "757575"},
    {"Blue", "7896BA"},
    {"Yellow", "366F42"},
    {"DeepYellow", "543460"},
    {"Gold", "C3A438"},
})};
static_assert(COLORS.size() == member_count<EQUIPMENT_QUALITY>);

// The hex colour of a quality; empty for a number outside the enumeration.
constexpr std::string_view quality_color(EQUIPMENT_QUALITY quality) {
    const auto i = static_cast<std::size_t>(static_cast<int>(quality));
    return i < COLORS.size() ? COLORS.entries[i].value : std::string_view{};
}

// "BGM", "BattleBgm" and "Death" go to the music channel; the rest play as sounds.
inline constexpr TextTable SOUNDS{std::to_array<TextEntry>({
    {"MonsterAttack", "Assets/Sounds/Sfx/MonsterAttack.ogg"},
    {"CollectReward", "Assets/Sounds/Sfx/CollectReward.ogg"},
    {"WindUp", "Assets/Sounds/Sfx/WindUp.ogg"},
    {"CollectCoin", "Assets/Sounds/Sfx/CollectCoin.ogg"},
    {"BGM", "Assets/Sounds/Music/SoothingBackyard.ogg"},
    {"BattleBgm", "Assets/Sounds/Music/Action.ogg"},
    {"Victory", "Assets/Sounds/Sfx/Victory.ogg"},
    {"Death", "Assets/Sounds/Sfx/Death.ogg"},
})};

// Labels of CharacterData properties in tooltips, stat lists and change arrows.
inline constexpr TextTable PROPERTY_INFO{std::to_array<TextEntry>({
    {"level", "等级"},
    {"now_xp", "当前经验"},
    {"next_level_xp", "下一级所需经验"},
    {"hp", "生命值"},
    {"max_hp", "最大生命值"},
    {"magic", "魔法值"},
    {"max_magic", "最大魔法值"},
    {"strength", "力量"},
    {"wisdom", "智慧"},
    {"agility", "敏捷"},
    {"luck", "幸运"},
    {"speed", "速度"},
    {"damage", "伤害"},
    {"defense", "防御"},
    {"fire_damage", "火焰伤害"},
    {"frost_damage", "冰霜伤害"},
    {"light_damage", "闪电伤害"},
    {"toxic_damage", "毒素伤害"},
    {"fire_resistance", "火焰抗性"},
    {"frost_resistance", "冰霜抗性"},
    {"light_resistance", "闪电抗性"},
    {"toxic_resistance", "毒素抗性"},
    {"physical_resistance", "物理抗性"},
    {"critical_rate", "暴击率"},
    {"critical_damage", "暴击伤害"},
    {"vulnerability_rate", "易伤率"},
    {"vulnerability_damage", "易伤伤害"},
    {"evasion", "闪避"},
    {"health_regeneration", "生命恢复"},
    {"healing_effciency", "回复效率"},
    {"weapon_damage", "武器伤害"},
    {"vision", "视野"},
    {"atk_speed", "攻击速度"},
    {"atk_cd", "攻击冷却时间"},
    {"atk_range", "攻击范围"},
})};

// The label of a property, or the bare name when it has none (e.g. "name").
std::string property_label(std::string_view property);

}  // namespace game::Const
