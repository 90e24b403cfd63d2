// The rows of the 22 data tables: plain structs with the fields in file order (int → std::int64_t,
// real → double). Tables own their rows and hand them out as std::shared_ptr<const Row>.
// Each row lists its JSON keys once in fields(); the reader (row_reader.h) checks and fills from that list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace game::Schema {

// One JSON key and the member it fills.
template <class Owner, class T>
struct Field {
    // A view, not a copy, so the text must outlive the Field; the lists below pass string
    // literals, which last as long as the program.
    std::string_view key;
    // Names a member without an object: the reader applies it to the row in hand, and T picks the
    // read overload. So a std::int64_t member refuses 5.0 while a double member takes 5.
    T Owner::*member;
};

// Deduces Owner and T from the member pointer: field("hp", &R::hp) in Enemys gives a Field<Enemys,
// double>.
template <class Owner, class T>
constexpr Field<Owner, T> field(std::string_view key, T Owner::*member) {
    return {key, member};
}

// [low, high] pairs: exactly two numbers in the file.
using RealRange = std::array<double, 2>;
using IntRange = std::array<std::int64_t, 2>;

// ---- nested rows ----

struct BuffsComputeData {
    // Text, unlike the integer id of the table rows, so a number in the file is refused.
    std::string id;
    // The raw number, from 0 (MORE) to 3 (COMPLEX_INCREASE). The reader checks that it is an
    // integer, not that it is in range.
    std::int64_t type = 0;  // BuffsEDataType
    double value = 0.0;
    std::string formual;
    std::string target_property;  // a CharacterData stat

    // A member left out of this list keeps its default, and its key in the file is refused as
    // unknown; a key listed here but absent from a row fails as missing. So member, list and table
    // have to change together. It must stay constexpr, because the reader stores the result in a
    // constexpr variable.
    static constexpr auto fields() {
        using R = BuffsComputeData;
        return std::tuple{field("id", &R::id), field("type", &R::type), field("value", &R::value),
                          field("formual", &R::formual), field("target_property", &R::target_property)};
    }
};

struct RewardWeightReward {
    std::int64_t type = 0;  // RewardTypeReward
    double weight = 0.0;
    // Its meaning depends on type: with 10 (FRIEND), a 3 means the companion with id 3, not an
    // amount of three.
    std::int64_t reward_value = 0;  // for a companion: its id

    static constexpr auto fields() {
        using R = RewardWeightReward;
        return std::tuple{field("type", &R::type), field("weight", &R::weight),
                          field("reward_value", &R::reward_value)};
    }
};

// A type with one fixed value, used by DayReward and OnlineReward. A weight key is refused here,
// so entries cannot be copied unchanged from a Gachas list.
struct RewardReward {
    std::int64_t type = 0;  // RewardTypeReward
    std::int64_t reward_value = 0;

    static constexpr auto fields() {
        using R = RewardReward;
        return std::tuple{field("type", &R::type), field("reward_value", &R::reward_value)};
    }
};

struct RewardRangeReward {
    std::int64_t type = 0;  // RewardTypeReward
    // A bare 100 fails here, while [100, 200] fills both ends. The braces zero the pair;
    // std::array alone would leave its numbers unset in a plainly declared row.
    IntRange reward_value{};

    static constexpr auto fields() {
        using R = RewardRangeReward;
        return std::tuple{field("type", &R::type), field("reward_value", &R::reward_value)};
    }
};

// ---- shared shapes ----

// Buffs, AbilityBuffs and GoldBuffs are three tables of one shape.
struct BuffRow {
    std::int64_t id = 0;
    std::string name;
    std::string desc;
    // Strictly true or false: a 0 or 1 in the file is refused.
    bool repeat = false;
    bool infinite = false;
    std::int64_t repeat_count = 0;
    // A whole number, like the two times below: 1.5 and even 2.0 are refused. Abilitys keeps its
    // times as reals instead.
    std::int64_t prepare_time = 0;
    std::int64_t active_time = 0;
    std::int64_t cooldown_time = 0;
    // Each element is read through BuffsComputeData::fields(), and a fault names its position from
    // 0, as in compute_values[0].type. The reader accepts an empty list but not a missing key.
    std::vector<BuffsComputeData> compute_values;

    // Inherited by the three buff tables. The pointers are to BuffRow members, and C++ lets them
    // be applied to a derived row, so Buffs needs no list of its own.
    static constexpr auto fields() {
        using R = BuffRow;
        return std::tuple{field("id", &R::id),
                          field("name", &R::name),
                          field("desc", &R::desc),
                          field("repeat", &R::repeat),
                          field("infinite", &R::infinite),
                          field("repeat_count", &R::repeat_count),
                          field("prepare_time", &R::prepare_time),
                          field("active_time", &R::active_time),
                          field("cooldown_time", &R::cooldown_time),
                          field("compute_values", &R::compute_values)};
    }
};

// Affixs, MainBuffs and GoldAffixs: an affix text and the buff it rolls.
struct AffixRow {
    std::int64_t id = 0;
    std::string name;
    std::string desc;                 // with the placeholder {s} for the rolled value
    // The number itself selects the table: 9999 is sought in Buffs, 10000 in GoldBuffs. A Buffs
    // row numbered 10000 or more could not be reached from here.
    std::int64_t target_buff_id = 0;  // 10000 and above: a GoldBuffs row, else a Buffs row
    // [1, 2] is stored as 1.0 and 2.0; a list of one or three numbers fails. The reader checks the
    // count, not which end is larger.
    RealRange offset{};

    static constexpr auto fields() {
        using R = AffixRow;
        return std::tuple{field("id", &R::id), field("name", &R::name), field("desc", &R::desc),
                          field("target_buff_id", &R::target_buff_id), field("offset", &R::offset)};
    }
};

// ---- table rows ----

struct Buffs : BuffRow {};
// A struct of its own rather than an alias, so that the compiler keeps the tables apart: an
// AbilityBuffs row cannot be passed where a GoldBuffs row is wanted, though one list fills both.
struct AbilityBuffs : BuffRow {};
struct GoldBuffs : BuffRow {};

// Spells out the buff fields instead of deriving from BuffRow because the keys differ: icon_path
// and cost are required here, and desc would be refused as unknown.
struct TalentBuffs {
    std::int64_t id = 0;
    std::string name;  // with the placeholder {s} for the rolled value
    std::string icon_path;
    std::int64_t cost = 0;  // talent points
    bool repeat = false;
    bool infinite = false;
    std::int64_t repeat_count = 0;
    std::int64_t prepare_time = 0;
    std::int64_t active_time = 0;
    std::int64_t cooldown_time = 0;
    std::vector<BuffsComputeData> compute_values;

    static constexpr auto fields() {
        using R = TalentBuffs;
        return std::tuple{field("id", &R::id),
                          field("name", &R::name),
                          field("icon_path", &R::icon_path),
                          field("cost", &R::cost),
                          field("repeat", &R::repeat),
                          field("infinite", &R::infinite),
                          field("repeat_count", &R::repeat_count),
                          field("prepare_time", &R::prepare_time),
                          field("active_time", &R::active_time),
                          field("cooldown_time", &R::cooldown_time),
                          field("compute_values", &R::compute_values)};
    }
};

struct Affixs : AffixRow {};
// Gets fields() from AffixRow, which is also what makes it satisfy the reader's TableRow concept.
struct MainBuffs : AffixRow {};
struct GoldAffixs : AffixRow {};

struct SkillTree {
    std::int64_t id = 0;
    std::string name;
    std::string desc;
    std::string icon_path;
    std::int64_t cost = 0;
    // A link by number only. The reader does not follow it, so the row fills even if no such buff
    // exists; that can be checked only once both tables are loaded.
    std::int64_t buff_id = 0;  // a Buffs row

    static constexpr auto fields() {
        using R = SkillTree;
        return std::tuple{field("id", &R::id),     field("name", &R::name),
                          field("desc", &R::desc), field("icon_path", &R::icon_path),
                          field("cost", &R::cost), field("buff_id", &R::buff_id)};
    }
};

struct Abilitys {
    std::int64_t id = 0;
    std::string name;
    std::string desc;
    std::string icon_path;
    std::int64_t cost = 0;
    bool global = false;
    // 0 is HP and 1 is MP. Shops::cost_type uses the money numbering instead, where 1 is COINS.
    std::int64_t cost_type = 0;  // BuffsECostType
    double cost_value = 0.0;
    double cooldown = 0.0;
    double casting_time = 0.0;
    double running_time = 0.0;
    // The underscore is needed because long is a C++ keyword. The entry in fields() must stay as
    // long as the table has the key, or its rows would be refused for an unknown field.
    bool long_ = false;  // the key "long"; not used by the game
    std::string scene_name;

    static constexpr auto fields() {
        using R = Abilitys;
        return std::tuple{field("id", &R::id),
                          field("name", &R::name),
                          field("desc", &R::desc),
                          field("icon_path", &R::icon_path),
                          field("cost", &R::cost),
                          field("global", &R::global),
                          field("cost_type", &R::cost_type),
                          field("cost_value", &R::cost_value),
                          field("cooldown", &R::cooldown),
                          field("casting_time", &R::casting_time),
                          field("running_time", &R::running_time),
                          field("long", &R::long_),
                          field("scene_name", &R::scene_name)};
    }
};

struct Quests {
    std::int64_t id = 0;
    std::string name;
    // From 0 (KILL_ENEMY) to 10 (USE_MP_POTION). reward_type below follows another numbering: 5 is
    // GACHA here but MONEY_PURPLE there.
    std::int64_t type = 0;  // QuestsEQuestType
    std::int64_t value = 0;
    std::int64_t reward_type = 0;  // RewardTypeReward
    std::int64_t reward = 0;

    static constexpr auto fields() {
        using R = Quests;
        return std::tuple{field("id", &R::id),
                          field("name", &R::name),
                          field("type", &R::type),
                          field("value", &R::value),
                          field("reward_type", &R::reward_type),
                          field("reward", &R::reward)};
    }
};

struct Enemys {
    std::int64_t id = 0;
    std::string name;
    std::string skin_name;
    double hp = 0.0;
    double base_vision = 0.0;
    double base_atk_range = 0.0;
    double base_atk_cd = 0.0;
    double base_damage = 0.0;
    // Four kinds of damage besides the base one, each with a resistance of the same kind below.
    // DungeonEnemy and Friends repeat the set, so a new kind means changing all three structs,
    // their lists and their tables.
    double fire_damage = 0.0;
    double frost_damage = 0.0;
    double toxic_damage = 0.0;
    double light_damage = 0.0;
    double fire_resistance = 0.0;
    double frost_resistance = 0.0;
    double toxic_resistance = 0.0;
    double light_resistance = 0.0;
    double speed = 0.0;

    // The reader stops at the first entry that fails: if hp and speed are both wrong, only hp is
    // reported until it is put right.
    static constexpr auto fields() {
        using R = Enemys;
        return std::tuple{field("id", &R::id),
                          field("name", &R::name),
                          field("skin_name", &R::skin_name),
                          field("hp", &R::hp),
                          field("base_vision", &R::base_vision),
                          field("base_atk_range", &R::base_atk_range),
                          field("base_atk_cd", &R::base_atk_cd),
                          field("base_damage", &R::base_damage),
                          field("fire_damage", &R::fire_damage),
                          field("frost_damage", &R::frost_damage),
                          field("toxic_damage", &R::toxic_damage),
                          field("light_damage", &R::light_damage),
                          field("fire_resistance", &R::fire_resistance),
                          field("frost_resistance", &R::frost_resistance),
                          field("toxic_resistance", &R::toxic_resistance),
                          field("light_resistance", &R::light_resistance),
                          field("speed", &R::speed)};
    }
};

// A dungeon boss; unlike Enemys it has no attack cool-down.
struct DungeonEnemy {
    std::int64_t id = 0;
    std::string name;
    double base_vision = 0.0;
    double base_atk_range = 0.0;
    // This and hp follow the two ranges here but precede them in Enemys. Keys are looked up by
    // name, so the order affects only which fault is reported first.
    std::string skin_name;
    double hp = 0.0;
    double base_damage = 0.0;
    double fire_damage = 0.0;
    double frost_damage = 0.0;
    double toxic_damage = 0.0;
    double light_damage = 0.0;
    double fire_resistance = 0.0;
    double frost_resistance = 0.0;
    double toxic_resistance = 0.0;
    double light_resistance = 0.0;
    double speed = 0.0;

    // There is no base_atk_cd entry, so a row copied from Enemys with that key is refused even if
    // all the rest fits.
    static constexpr auto fields() {
        using R = DungeonEnemy;
        return std::tuple{field("id", &R::id),
                          field("name", &R::name),
                          field("base_vision", &R::base_vision),
                          field("base_atk_range", &R::base_atk_range),
                          field("skin_name", &R::skin_name),
                          field("hp", &R::hp),
                          field("base_damage", &R::base_damage),
                          field("fire_damage", &R::fire_damage),
                          field("frost_damage", &R::frost_damage),
                          field("toxic_damage", &R::toxic_damage),
                          field("light_damage", &R::light_damage),
                          field("fire_resistance", &R::fire_resistance),
                          field("frost_resistance", &R::frost_resistance),
                          field("toxic_resistance", &R::toxic_resistance),
                          field("light_resistance", &R::light_resistance),
                          field("speed", &R::speed)};
    }
};

struct Dungeons {
    std::int64_t id = 0;
    std::string name;
    // Not an Enemys id: the same number may stand in both tables for different creatures.
    std::int64_t enemy_id = 0;     // a DungeonEnemy row
    std::int64_t wheather_id = 0;  // a Wheathers row
    std::string icon_path;
    std::int64_t reward_type = 0;  // RewardTypeReward
    // The sign carries meaning: with -50, balance - (-50) is balance + 50. Clamping the cost at
    // zero would lose that gain.
    std::int64_t need_cost = 0;    // negative: what entering adds to the coins
    std::int64_t reward_value = 0;
    std::int64_t max_level = 0;

    static constexpr auto fields() {
        using R = Dungeons;
        return std::tuple{field("id", &R::id),
                          field("name", &R::name),
                          field("enemy_id", &R::enemy_id),
                          field("wheather_id", &R::wheather_id),
                          field("icon_path", &R::icon_path),
                          field("reward_type", &R::reward_type),
                          field("need_cost", &R::need_cost),
                          field("reward_value", &R::reward_value),
                          field("max_level", &R::max_level)};
    }
};

struct GoldNames {
    std::int64_t id = 0;
    std::string name;
    // Text, where the other rows' type members are numbers. A number here fails instead of being
    // turned into text.
    std::string type;

    static constexpr auto fields() {
        using R = GoldNames;
        return std::tuple{field("id", &R::id), field("name", &R::name), field("type", &R::type)};
    }
};

struct Friends {
    std::int64_t id = 0;
    std::string name;
    std::string icon_path;
    double base_vision = 0.0;
    double base_atk_range = 0.0;
    // The books run from 14 (BOOK_SWORD) to 18 (BOOK_BOW), so 16 asks for BOOK_SPEAR.
    std::int64_t need_pole = 0;  // MoneyTypeEMoneys: the skill book it needs
    // Rises from 0 (N) to 4 (UR), so 2 is SR.
    std::int64_t quality = 0;    // FriendQualityEquality
    std::string skin_name;
    double hp = 0.0;
    double base_damage = 0.0;
    double fire_damage = 0.0;
    double frost_damage = 0.0;
    double toxic_damage = 0.0;
    double light_damage = 0.0;
    double fire_resistance = 0.0;
    double frost_resistance = 0.0;
    double toxic_resistance = 0.0;
    double light_resistance = 0.0;
    double speed = 0.0;

    // The keys of DungeonEnemy plus icon_path, need_pole and quality, all of them required.
    static constexpr auto fields() {
        using R = Friends;
        return std::tuple{field("id", &R::id),
                          field("name", &R::name),
                          field("icon_path", &R::icon_path),
                          field("base_vision", &R::base_vision),
                          field("base_atk_range", &R::base_atk_range),
                          field("need_pole", &R::need_pole),
                          field("quality", &R::quality),
                          field("skin_name", &R::skin_name),
                          field("hp", &R::hp),
                          field("base_damage", &R::base_damage),
                          field("fire_damage", &R::fire_damage),
                          field("frost_damage", &R::frost_damage),
                          field("toxic_damage", &R::toxic_damage),
                          field("light_damage", &R::light_damage),
                          field("fire_resistance", &R::fire_resistance),
                          field("frost_resistance", &R::frost_resistance),
                          field("toxic_resistance", &R::toxic_resistance),
                          field("light_resistance", &R::light_resistance),
                          field("speed", &R::speed)};
    }
};

struct Gachas {
    std::int64_t id = 0;
    std::string name;
    std::string cover_name;
    // Kept in file order. A bad weight in the third entry is reported as reward_list[2].weight.
    std::vector<RewardWeightReward> reward_list;

    static constexpr auto fields() {
        using R = Gachas;
        return std::tuple{field("id", &R::id), field("name", &R::name), field("cover_name", &R::cover_name),
                          field("reward_list", &R::reward_list)};
    }
};

struct DayReward {
    std::int64_t id = 0;
    std::vector<RewardReward> reward_list;

    static constexpr auto fields() {
        using R = DayReward;
        return std::tuple{field("id", &R::id), field("reward_list", &R::reward_list)};
    }
};

struct OnlineReward {
    std::int64_t id = 0;
    // Whole seconds: five minutes is 300, and 0.5 is refused.
    std::int64_t need_time = 0;  // seconds
    std::vector<RewardReward> reward_list;

    static constexpr auto fields() {
        using R = OnlineReward;
        return std::tuple{field("id", &R::id), field("need_time", &R::need_time),
                          field("reward_list", &R::reward_list)};
    }
};

struct AllQuests {
    std::int64_t id = 0;
    std::string desc;       // with the placeholder {s} for the amount
    std::int64_t type = 0;  // QuestsEQuestType
    // Both ends must be whole: [10, 20.0] fails at quest_value_range[1].
    IntRange quest_value_range{};
    // Each entry has its own range, so amounts stay with the type they suit, such as type 1
    // (COINS) with [100, 500].
    std::vector<RewardRangeReward> reward_list;  // one is drawn

    static constexpr auto fields() {
        using R = AllQuests;
        return std::tuple{field("id", &R::id), field("desc", &R::desc), field("type", &R::type),
                          field("quest_value_range", &R::quest_value_range), field("reward_list", &R::reward_list)};
    }
};

struct Shops {
    std::int64_t id = 0;
    std::string name;
    // MoneyTypeEMoneys is an alias of RewardTypeReward, so 11 is GACHA_MONEY both as a price and
    // as a reward.
    std::int64_t cost_type = 0;    // MoneyTypeEMoneys
    // With cost_type 1 and a cost of -100, subtracting the cost leaves 100 coins more. Code that
    // compares the balance with the cost has to allow for such rows.
    std::int64_t cost = 0;         // negative for coins and shards: what buying adds to the balance
    std::int64_t reward_type = 0;  // RewardTypeReward
    std::int64_t reward_value = 0;

    static constexpr auto fields() {
        using R = Shops;
        return std::tuple{field("id", &R::id),
                          field("name", &R::name),
                          field("cost_type", &R::cost_type),
                          field("cost", &R::cost),
                          field("reward_type", &R::reward_type),
                          field("reward_value", &R::reward_value)};
    }
};

struct Wheathers {
    std::int64_t id = 0;
    std::string name;
    std::string desc;
    // Only the last part of the path, such as RainyDay; WHEATHER_SCENES in content_check.h lists
    // the known names.
    std::string scene_name;  // under "Scene/Perfabs/Wheathers/"

    static constexpr auto fields() {
        using R = Wheathers;
        return std::tuple{field("id", &R::id), field("name", &R::name), field("desc", &R::desc),
                          field("scene_name", &R::scene_name)};
    }
};

struct Maps {
    std::int64_t id = 0;
    std::string name;
    // Any text passes the reader, even an empty one, so a misspelt scene name does not show while
    // the row is being filled.
    std::string scene_name;

    static constexpr auto fields() {
        using R = Maps;
        return std::tuple{field("id", &R::id), field("name", &R::name), field("scene_name", &R::scene_name)};
    }
};

}  // namespace game::Schema
