// The table reader's enumerations, by the numbers the tables store (Schema::QuestsEQuestType, ...).
// Plain constexpr data owned by no one; rows keep the raw numbers and these give them names.
// Where an enumeration mirrors one of Const, the static_asserts below keep the two in step.
#pragma once

#include <array>
#include <string_view>

#include "game/global/const.h"

namespace game::Schema {

// Same numbers as TesselConst.COMPUTE_TYPE.
enum class BuffsEDataType : int { MORE = 0, INCREASE, COMPLEX_MORE, COMPLEX_INCREASE };

enum class BuffsECostType : int { HP = 0, MP };

// Same numbers as QuestResource's QUEST_TYPE.
enum class QuestsEQuestType : int {
    KILL_ENEMY = 0,
    ENHANCE_QUIPMENT,
    LEVEL_UP,
    BATTLE_DUNGEON,
    BATTLE_DUNGEON_AND_SUCCESS,
    GACHA,
    CLIMB_TOWER,
    RECYCLE_EQUIPMENT,
    GET_GOLD_EQUIPMENT,
    USE_HP_POTION,
    USE_MP_POTION,
};

enum class FriendQualityEquality : int { N = 0, R, SR, SSR, UR };

// Reward types and prices share one numbering with Const::MONEY_TYPE (whose member 1 is COIN).
enum class RewardTypeReward : int {
    NONE = 0,
    COINS,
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
using MoneyTypeEMoneys = RewardTypeReward;

}  // namespace game::Schema

// Member names through Const's machinery, so from_number / name_of work on these as well.
namespace game::Const {

template <>
struct Members<Schema::BuffsEDataType> {
    static constexpr std::array<std::string_view, 4> names{"MORE", "INCREASE", "COMPLEX_MORE", "COMPLEX_INCREASE"};
};
template <>
struct Members<Schema::BuffsECostType> {
    static constexpr std::array<std::string_view, 2> names{"HP", "MP"};
};
template <>
struct Members<Schema::QuestsEQuestType> {
    static constexpr std::array<std::string_view, 11> names{
        "KILL_ENEMY",    "ENHANCE_QUIPMENT", "LEVEL_UP",          "BATTLE_DUNGEON",     "BATTLE_DUNGEON_AND_SUCCESS",
        "GACHA",         "CLIMB_TOWER",      "RECYCLE_EQUIPMENT", "GET_GOLD_EQUIPMENT", "USE_HP_POTION",
        "USE_MP_POTION",
    };
};
template <>
struct Members<Schema::FriendQualityEquality> {
    static constexpr std::array<std::string_view, 5> names{"N", "R", "SR", "SSR", "UR"};
};
template <>
struct Members<Schema::RewardTypeReward> {
    static constexpr std::array<std::string_view, 24> names{
        "NONE",
        "COINS",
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

}  // namespace game::Const

namespace game::Schema {

static_assert(static_cast<int>(BuffsEDataType::COMPLEX_INCREASE) + 1 == Const::member_count<BuffsEDataType>);
static_assert(static_cast<int>(BuffsECostType::MP) + 1 == Const::member_count<BuffsECostType>);
static_assert(static_cast<int>(QuestsEQuestType::USE_MP_POTION) + 1 == Const::member_count<QuestsEQuestType>);
static_assert(static_cast<int>(FriendQualityEquality::UR) + 1 == Const::member_count<FriendQualityEquality>);
static_assert(static_cast<int>(RewardTypeReward::AD) + 1 == Const::member_count<RewardTypeReward>);

// The tables and the game hand these numbers to each other unconverted; a shifted member would pay the
// wrong currency or show the wrong rarity.
namespace detail {

template <class A, class B>
constexpr bool same_numbers() {
    if (Const::member_count<A> != Const::member_count<B>) return false;
    for (std::size_t i = 0; i < Const::member_count<A>; ++i) {
        const auto a = Const::Members<A>::names[i];
        const auto b = Const::Members<B>::names[i];
        // The one spelling that differs between the two lists.
        if (a != b && !(a == "COINS" && b == "COIN")) return false;
    }
    return true;
}

}  // namespace detail

static_assert(detail::same_numbers<RewardTypeReward, Const::MONEY_TYPE>());
static_assert(detail::same_numbers<FriendQualityEquality, Const::FRIEND_QUALITY>());
static_assert(static_cast<int>(RewardTypeReward::COINS) == static_cast<int>(Const::MONEY_TYPE::COIN));
static_assert(static_cast<int>(RewardTypeReward::FRIEND) == static_cast<int>(Const::MONEY_TYPE::FRIEND));
static_assert(static_cast<int>(RewardTypeReward::MEMORY) == static_cast<int>(Const::MONEY_TYPE::MEMORY));
static_assert(static_cast<int>(RewardTypeReward::BOOK_SWORD) == static_cast<int>(Const::MONEY_TYPE::BOOK_SWORD));
static_assert(static_cast<int>(RewardTypeReward::BOOK_BOW) == static_cast<int>(Const::MONEY_TYPE::BOOK_BOW));
static_assert(static_cast<int>(RewardTypeReward::AD) == static_cast<int>(Const::MONEY_TYPE::AD));
static_assert(static_cast<int>(FriendQualityEquality::UR) == static_cast<int>(Const::FRIEND_QUALITY::UR));

}  // namespace game::Schema
