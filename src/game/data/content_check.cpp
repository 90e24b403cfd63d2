/*
 * Checks loaded tables against each other and against the ids, enums and scene lists that the code
 * relies on. check_content() makes a Checker, whose run() calls one method per group of tables;
 * they all append to one list of messages, so a single pass can report many faults, and an empty
 * list means that none was found. Most messages start with the file name and row id.
 * check_required_scenes() works apart from the tables: it needs only the data root and looks at
 * the scene files themselves.
 */
#include "game/data/content_check.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "engine/core/read_file.h"
#include "game/data/enums.h"
#include "game/global/const.h"

namespace game::Schema {
namespace {

// Ids the code asks for by number.
constexpr std::int64_t FIRST_ABILITY = 4001;
// Inclusive: 4001..4012 is twelve abilities.
constexpr std::int64_t LAST_ABILITY = 4012;
constexpr std::int64_t FIRST_CHAIN_QUEST = 5001;
constexpr std::int64_t BLOOD_DANCE_BUFF = 1001;
constexpr std::int64_t BASE_GACHA_POOL = 1001;
constexpr std::int64_t FIRST_GACHA_PAGE_POOL = 1002;
constexpr std::int64_t FIRST_CHECKIN_DAY = 1001;
// With the first day at 1001, the days are ids 1001..1007.
constexpr int CHECKIN_DAYS = 7;
// The lowest target_buff_id that affix_tables() looks up among the gold buffs.
constexpr std::int64_t GOLD_BUFF_IDS_FROM = 10000;
// A companion reward drawn from a range may give any id in it; ranges wider than this are surely typos.
constexpr std::int64_t MAX_COMPANION_RANGE = 1000;

// A number belongs to E when Const::from_number yields a value for it, so the rule for each enum
// is kept there and not repeated here.
template <class E>
bool in_enum(std::int64_t number) {
    return Const::from_number<E>(number).has_value();
}

// Builds the start of a row's message, such as "shops_tbshops id 7". Row may be any row type with
// an integer id.
template <class Row>
std::string at(std::string_view file, const Row& row) {
    return std::string(file) + " id " + std::to_string(row.id);
}

// Appended rather than "[" + …: GCC 12 at -O2 warns falsely (-Wrestrict) about a literal before a temporary.
std::string range_text(std::int64_t low, std::int64_t high) {
    return std::string("[").append(std::to_string(low)).append(", ").append(std::to_string(high)).append("]");
}

// Collects messages over one run. run() moves the list out, so use a new Checker for each check.
class Checker {
public:
    explicit Checker(const CfgTables& t) : t_(t) {}

    // Each check reads only the tables and none depends on the result of another, so this order
    // decides nothing but the order of the messages.
    std::vector<std::string> run() {
        duplicates_and_empties();
        buff_tables();
        affix_tables();
        skill_tree();
        abilitys();
        quests();
        dungeons();
        friends();
        gachas();
        day_and_online_rewards();
        all_quests();
        shops();
        wheathers_and_maps();
        // A member is not moved implicitly on return; without std::move the list would be copied.
        return std::move(problems_);
    }

private:
    void add(std::string problem) { problems_.push_back(std::move(problem)); }

    // Tests only that there is some text, not that a path leads to an existing file.
    void non_empty_text(const std::string& where, std::string_view field, const std::string& text) {
        if (text.empty()) add(where + " 的 " + std::string(field) + " 为空");
    }

    // Shared by the tables that grant rewards. The type is tested first, because an unknown type
    // gives no way to judge the value. For FRIEND and MEMORY the value is a companion id and needs
    // a row in TbFriends; for other types the value is not tested. `field` names the type's field
    // in the message.
    void reward(const std::string& where, std::string_view field, std::int64_t type, std::int64_t value) {
        if (!in_enum<RewardTypeReward>(type)) {
            add(where + " 的 " + std::string(field) + " " + std::to_string(type) + " 不是奖励类型（0..23）");
            return;
        }
        const auto kind = static_cast<RewardTypeReward>(type);
        if ((kind == RewardTypeReward::FRIEND || kind == RewardTypeReward::MEMORY) && !t_.TbFriends.get_item(value))
            add(where + " 的随从奖励 " + std::to_string(value) + " 不在 friends_tbfriends 中");
    }

    // Equal bounds pass, so [1, 1] is a range of one value. std::to_string writes six decimals:
    // 0.5 appears as 0.500000 in the message.
    void ordered(const std::string& where, std::string_view field, double low, double high) {
        if (low > high)
            add(where + " 的 " + std::string(field) + " [" + std::to_string(low) + ", " + std::to_string(high) +
                "] 下限大于上限");
    }

    void duplicates_and_empties() {
        t_.for_each_table([&](std::string_view file, const auto& table) {
            // Counts over the row list, since a lookup by id returns one row and would hide its
            // duplicates. Three rows with id 5 give one message with the count 3.
            std::map<std::int64_t, int> seen;
            for (const auto& row : table.get_data_list()) ++seen[row->id];
            for (const auto& [id, count] : seen)
                if (count > 1)
                    add(std::string(file) + " 的 id " + std::to_string(id) + " 出现了 " + std::to_string(count) +
                        " 次");
        });
        // The game draws a uniform row from these.
        const auto drawn = [&](std::string_view file, const auto& table) {
            if (table.get_data_list().empty()) add(std::string(file) + " 为空，无法随机抽取");
        };
        drawn("buffs_tbbuffs", t_.TbBuffs);
        drawn("affixs_tbaffix", t_.TbAffix);
        drawn("mainbuffs_tbmainbuffs", t_.TbMainBuffs);
        drawn("goldaffixs_tbgoldaffixs", t_.TbGoldAffixs);
        drawn("goldnames_tbgoldnames", t_.TbGoldNames);
        drawn("allquests_tballquests", t_.TbAllQuests);
        drawn("wheathers_tbweathers", t_.TbWeathers);
        drawn("maps_tbmaps", t_.TbMaps);
    }

    // Names an entry by its position from 0, so the second one is compute_values[1]. Type and
    // property are tested independently, and one entry can give two messages.
    void compute_values(const std::string& where, const std::vector<BuffsComputeData>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto& v = values[i];
            const std::string field = "compute_values[" + std::to_string(i) + "]";
            if (!in_enum<BuffsEDataType>(v.type))
                add(where + " 的 " + field + ".type " + std::to_string(v.type) + " 不是计算类型（0..3）");
            // Every CharacterData stat has a label there, so the labels double as the list of stats.
            if (!Const::PROPERTY_INFO.contains(v.target_property))
                add(where + " 的 " + field + ".target_property \"" + v.target_property + "\" 不是角色属性");
        }
    }

    void buff_tables() {
        // A generic lambda, because the four tables have different row types that share only the
        // fields used here.
        const auto check = [&](std::string_view file, const auto& table) {
            for (const auto& row : table.get_data_list()) compute_values(at(file, *row), row->compute_values);
        };
        check("buffs_tbbuffs", t_.TbBuffs);
        check("abilitybuffs_tbabilitybuffs", t_.TbAbilityBuffs);
        check("goldbuffs_tbgoldbuffs", t_.TbGoldBuffs);
        check("talentbuffs_tbtalentbuffs", t_.TbTalentBuffs);
        for (const auto& row : t_.TbTalentBuffs.get_data_list())
            non_empty_text(at("talentbuffs_tbtalentbuffs", *row), "icon_path", row->icon_path);
        // No other check looks anything up in TbAbilityBuffs, so without this test the missing row
        // would go unreported.
        if (!t_.TbAbilityBuffs.get_item(BLOOD_DANCE_BUFF))
            add("abilitybuffs_tbabilitybuffs 缺少 id " + std::to_string(BLOOD_DANCE_BUFF) + "（BloodDance 的增益）");
    }

    void affix_tables() {
        const auto check = [&](std::string_view file, const auto& table) {
            for (const auto& row : table.get_data_list()) {
                const std::string where = at(file, *row);
                // The id alone chooses the table: 9999 is sought in TbBuffs and 10000 in
                // TbGoldBuffs. This holds for all three affix tables, so a row of affixs_tbaffix
                // may also point to a gold buff. The same flag later picks the table name for the
                // message.
                const bool gold = row->target_buff_id >= GOLD_BUFF_IDS_FROM;
                const bool found = gold ? t_.TbGoldBuffs.get_item(row->target_buff_id) != nullptr
                                        : t_.TbBuffs.get_item(row->target_buff_id) != nullptr;
                if (!found)
                    add(where + " 的 target_buff_id " + std::to_string(row->target_buff_id) + " 不在 " +
                        (gold ? "goldbuffs_tbgoldbuffs" : "buffs_tbbuffs") + " 中");
                ordered(where, "offset", row->offset[0], row->offset[1]);
            }
        };
        check("affixs_tbaffix", t_.TbAffix);
        check("mainbuffs_tbmainbuffs", t_.TbMainBuffs);
        check("goldaffixs_tbgoldaffixs", t_.TbGoldAffixs);
    }

    void skill_tree() {
        for (const auto& row : t_.TbSkills.get_data_list()) {
            const std::string where = at("skilltree_tbskills", *row);
            // Skills look only in TbBuffs; the split at 10000 used for affixes does not apply
            // here.
            if (!t_.TbBuffs.get_item(row->buff_id))
                add(where + " 的 buff_id " + std::to_string(row->buff_id) + " 不在 buffs_tbbuffs 中");
            non_empty_text(where, "icon_path", row->icon_path);
        }
    }

    // Works in two passes. The first judges every row, whatever its id. The second takes only
    // 4001..4012 and requires these rows and ABILITY_SCENES to match one to one: no scene used
    // twice, none left out.
    void abilitys() {
        const std::set<std::string_view> scenes(std::begin(ABILITY_SCENES), std::end(ABILITY_SCENES));
        for (const auto& row : t_.TbAbilitys.get_data_list()) {
            const std::string where = at("abilitys_tbabilitys", *row);
            if (!scenes.contains(row->scene_name))
                add(where + " 的 scene_name \"" + row->scene_name + "\" 不是技能场景");
            if (!in_enum<BuffsECostType>(row->cost_type))
                add(where + " 的 cost_type " + std::to_string(row->cost_type) + " 不是消耗类型（0..1）");
            non_empty_text(where, "icon_path", row->icon_path);
        }
        // The skill store sells 4001..4012 and the random draw picks among them: one row per effect.
        std::map<std::string, std::int64_t> used;
        // Turns false at the first gap in 4001..4012 and so switches off the search for unused
        // scenes at the end.
        bool all_present = true;
        for (std::int64_t id = FIRST_ABILITY; id <= LAST_ABILITY; ++id) {
            const auto row = t_.TbAbilitys.get_item(id);
            if (!row) {
                add("abilitys_tbabilitys 缺少 id " + std::to_string(id));
                all_present = false;
                continue;
            }
            if (!scenes.contains(row->scene_name)) continue;  // reported above
            // emplace() keeps an existing entry, so it->second is the first id that used the
            // scene. If 4001, 4003 and 4005 share one, 4003 and 4005 are each reported against
            // 4001.
            const auto [it, fresh] = used.emplace(row->scene_name, id);
            if (!fresh)
                add("abilitys_tbabilitys id " + std::to_string(id) + " 与 id " + std::to_string(it->second) +
                    " 用了同一个 scene_name \"" + row->scene_name + "\"");
        }
        // A missing id already explains a missing effect.
        if (all_present)
            for (const auto scene : ABILITY_SCENES)
                if (!used.contains(std::string(scene)))
                    add("abilitys_tbabilitys 的 4001..4012 中没有技能场景 " + std::string(scene));
    }

    // Judges each row by itself first, then the run of ids that forms the chain.
    void quests() {
        for (const auto& row : t_.TbQuests.get_data_list()) {
            const std::string where = at("quests_tbquests", *row);
            if (!in_enum<QuestsEQuestType>(row->type))
                add(where + " 的 type " + std::to_string(row->type) + " 不是任务类型（0..10）");
            reward(where, "reward_type", row->reward_type, row->reward);
        }
        // The chain panel takes id + 1 after each quest, starting at 5001: an id past a gap is never reached.
        const auto& map = t_.TbQuests.get_data_map();
        // Without its start there is no chain to measure. Going on would report the other rows as
        // detached too, so this one message stands for them.
        if (!map.contains(FIRST_CHAIN_QUEST)) {
            add("quests_tbquests 缺少任务链起点 id " + std::to_string(FIRST_CHAIN_QUEST));
            return;
        }
        // Moves up to the last id before the first gap. With 5001, 5002, 5003 and 5005 it stops at
        // 5003, and 5005 is reported; an id below 5001 is reported as well.
        std::int64_t last = FIRST_CHAIN_QUEST;
        while (map.contains(last + 1)) ++last;
        for (const auto& [id, row] : map)
            if (id < FIRST_CHAIN_QUEST || id > last)
                add("quests_tbquests id " + std::to_string(id) + " 接不上任务链（链从 " +
                    std::to_string(FIRST_CHAIN_QUEST) + " 连续到 " + std::to_string(last) + "）");
    }

    void dungeons() {
        for (const auto& row : t_.TbDungeons.get_data_list()) {
            const std::string where = at("dungeons_tbdungeons", *row);
            // The enemy_id of a dungeon refers to TbDungeonEnemy, not to TbEnemys.
            if (!t_.TbDungeonEnemy.get_item(row->enemy_id))
                add(where + " 的 enemy_id " + std::to_string(row->enemy_id) + " 不在 dungeonenemy_tbdungeonenemy 中");
            if (!t_.TbWeathers.get_item(row->wheather_id))
                add(where + " 的 wheather_id " + std::to_string(row->wheather_id) + " 不在 wheathers_tbweathers 中");
            reward(where, "reward_type", row->reward_type, row->reward_value);
            non_empty_text(where, "icon_path", row->icon_path);
            if (row->max_level < 1) add(where + " 的 max_level " + std::to_string(row->max_level) + " 小于 1");
            // Prices are stored negative: entering adds need_cost to the coins.
            if (row->need_cost > 0) add(where + " 的 need_cost " + std::to_string(row->need_cost) + " 应为负数");
        }
    }

    void friends() {
        for (const auto& row : t_.TbFriends.get_data_list()) {
            const std::string where = at("friends_tbfriends", *row);
            // Only the skill books, 14..18, are allowed, so in_enum would be too wide: 13 is a
            // money type but not a book. The two comparisons rely on the books standing next to
            // each other in the enum, from BOOK_SWORD to BOOK_BOW.
            const auto pole = row->need_pole;
            if (pole < static_cast<int>(MoneyTypeEMoneys::BOOK_SWORD) ||
                pole > static_cast<int>(MoneyTypeEMoneys::BOOK_BOW))
                add(where + " 的 need_pole " + std::to_string(pole) + " 不是技能书类型（14..18）");
            if (!in_enum<FriendQualityEquality>(row->quality))
                add(where + " 的 quality " + std::to_string(row->quality) + " 不是品质（0..4）");
            non_empty_text(where, "icon_path", row->icon_path);
        }
    }

    void gachas() {
        // Only these two pools must exist; the loop below checks whatever pools there are, these
        // included.
        for (const std::int64_t id : {BASE_GACHA_POOL, FIRST_GACHA_PAGE_POOL})
            if (!t_.TbGachas.get_item(id)) add("gachas_tbgachas 缺少卡池 id " + std::to_string(id));
        for (const auto& row : t_.TbGachas.get_data_list()) {
            const std::string where = at("gachas_tbgachas", *row);
            double total = 0.0;
            for (std::size_t i = 0; i < row->reward_list.size(); ++i) {
                const auto& r = row->reward_list[i];
                const std::string field = "reward_list[" + std::to_string(i) + "]";
                reward(where, field + ".type", r.type, r.reward_value);
                if (r.weight < 0.0) add(where + " 的 " + field + ".weight 为负数");
                // A negative weight has been reported just above and counts as 0 here, so that it
                // cannot cancel a good one: 5 and -5 give a total of 5, not 0, and no second
                // message follows. An empty list leaves the total at 0.
                total += std::max(r.weight, 0.0);
            }
            // A weighted pick over nothing, or over weights that are all 0, has no answer.
            if (total <= 0.0) add(where + " 的 reward_list 没有权重大于 0 的奖励");
        }
    }

    // Serves the check-in and online tables, whose entries each hold a single reward value. Every
    // entry goes through reward() under a name such as reward_list[0].type; an empty list adds no
    // message.
    template <class Row>
    void reward_list(std::string_view file, const Row& row) {
        const std::string where = at(file, row);
        for (std::size_t i = 0; i < row.reward_list.size(); ++i)
            reward(where, "reward_list[" + std::to_string(i) + "].type", row.reward_list[i].type,
                   row.reward_list[i].reward_value);
    }

    void day_and_online_rewards() {
        // Looks for seven ids in a row, 1001 + 0 to 1001 + 6. Rows with other ids are allowed, and
        // their rewards are checked below.
        for (int day = 0; day < CHECKIN_DAYS; ++day)
            if (!t_.TbDaysReward.get_item(FIRST_CHECKIN_DAY + day))
                add("daysreward_tbdaysreward 缺少签到日 id " + std::to_string(FIRST_CHECKIN_DAY + day));
        for (const auto& row : t_.TbDaysReward.get_data_list()) reward_list("daysreward_tbdaysreward", *row);
        for (const auto& row : t_.TbOnlineReward.get_data_list()) {
            reward_list("onlinereward_tbonlinereward", *row);
            // Zero passes, meaning a reward that needs no waiting.
            if (row->need_time < 0)
                add(at("onlinereward_tbonlinereward", *row) + " 的 need_time " + std::to_string(row->need_time) +
                    " 为负数");
        }
    }

    // Unlike the other reward tables, this one gives reward_value as a range, low to high. The
    // order of the bounds and the width of a companion range are therefore settled before single
    // values go to reward().
    void all_quests() {
        for (const auto& row : t_.TbAllQuests.get_data_list()) {
            const std::string where = at("allquests_tballquests", *row);
            if (!in_enum<QuestsEQuestType>(row->type))
                add(where + " 的 type " + std::to_string(row->type) + " 不是任务类型（0..10）");
            const auto [need_low, need_high] = row->quest_value_range;
            if (need_low > need_high)
                add(where + " 的 quest_value_range " + range_text(need_low, need_high) + " 下限大于上限");
            if (row->reward_list.empty()) add(where + " 的 reward_list 为空，无法抽取奖励");
            for (std::size_t i = 0; i < row->reward_list.size(); ++i) {
                const auto& r = row->reward_list[i];
                const std::string field = "reward_list[" + std::to_string(i) + "]";
                const auto [low, high] = r.reward_value;
                // A reversed companion range would make the id loop below run zero times and pass
                // unnoticed, so the entry is reported and left here.
                if (low > high) {
                    add(where + " 的 " + field + ".reward_value " + range_text(low, high) + " 下限大于上限");
                    continue;
                }
                // An unknown type gives an empty result that equals neither kind. It then counts
                // as no companion and reaches reward(), which reports it.
                const auto kind = Const::from_number<RewardTypeReward>(r.type);
                const bool companion = kind == RewardTypeReward::FRIEND || kind == RewardTypeReward::MEMORY;
                // The difference is one less than the number of ids: [2001, 3001] has 1001 ids and
                // passes, [2001, 3002] does not. The limit keeps a mistyped bound from adding a
                // message for each of a huge number of ids.
                if (companion && high - low > MAX_COMPANION_RANGE) {
                    add(where + " 的 " + field + ".reward_value " + range_text(low, high) + " 作为随从 id 范围过大");
                    continue;
                }
                // For these types reward() looks only at the type, so one call with the lower
                // bound covers the range.
                if (!companion) {
                    reward(where, field + ".type", r.type, low);
                    continue;
                }
                // Each id in the range needs its own row in TbFriends: [2001, 2003] means three
                // lookups and one message for each id not found.
                for (std::int64_t id = low; id <= high; ++id) reward(where, field + ".type", r.type, id);
            }
        }
    }

    void shops() {
        for (const auto& row : t_.TbShops.get_data_list()) {
            const std::string where = at("shops_tbshops", *row);
            // The cost is judged by the money enum and the reward by the reward enum; they are
            // separate types, although both messages give 0..23.
            if (!in_enum<MoneyTypeEMoneys>(row->cost_type))
                add(where + " 的 cost_type " + std::to_string(row->cost_type) + " 不是货币类型（0..23）");
            reward(where, "reward_type", row->reward_type, row->reward_value);
        }
    }

    void wheathers_and_maps() {
        // A weather scene has to be one of this fixed list, while a map's scene name only has to
        // be non-empty.
        const std::set<std::string_view> scenes(std::begin(WHEATHER_SCENES), std::end(WHEATHER_SCENES));
        for (const auto& row : t_.TbWeathers.get_data_list())
            if (!scenes.contains(row->scene_name))
                add(at("wheathers_tbweathers", *row) + " 的 scene_name \"" + row->scene_name + "\" 不是天气场景");
        for (const auto& row : t_.TbMaps.get_data_list())
            non_empty_text(at("maps_tbmaps", *row), "scene_name", row->scene_name);
    }

    // Borrowed, so the tables must outlive the Checker; in check_content() it is a temporary that
    // ends within the call.
    const CfgTables& t_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> check_content(const CfgTables& tables) { return Checker(tables).run(); }

// Gives at most one message per scene and goes on to the next, so all the faulty scenes are listed
// together.
std::vector<std::string> check_required_scenes(const std::filesystem::path& data_root) {
    std::vector<std::string> problems;
    for (const std::string_view scene : REQUIRED_SCENES) {
        const std::filesystem::path file = data_root / (std::string(scene) + ".json");
        std::string text;
        if (!engine::read_file(file, text)) {
            problems.push_back("缺少场景文件 " + file.string());
            continue;
        }
        // The last argument turns exceptions off: broken text gives a discarded value, and the
        // loop can go on to the other scenes.
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        // Valid JSON of another kind, such as an array or a number, is refused too.
        if (json.is_discarded() || !json.is_object())
            problems.push_back("场景文件不是有效的 JSON 对象: " + file.string());
    }
    return problems;
}

}  // namespace game::Schema
