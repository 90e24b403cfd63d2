// Master's row factories for skills, buffs, companions, dungeons, quests, gacha pools, reward lists, goods and
// weathers: each call copies one table row into a new record. The ids come from the tables themselves or from
// the game's constants; an id the tables lack is logged and gives no record.
#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/utf8.h"
#include "game/global/builder.h"
#include "game/global/master.h"
#include "game/records/dungeon_data.h"
#include "game/records/friend_data.h"
#include "game/records/gacha_pool.h"
#include "game/records/quest_resource.h"
#include "game/records/wheather_data.h"
#include "game/rewards/goods.h"
#include "game/rewards/reward.h"
#include "game/tessel/tessel_ability.h"
#include "game/tessel/tessel_base_buff.h"
#include "game/tessel/tessel_compute_data.h"

namespace game {

namespace {

// The row of `id`, or null with a log line naming the table.
template <class Map>
auto find_row(const Map& rows, std::int64_t id, std::string_view table) -> typename Map::mapped_type {
    // One search serves both the test and the read. The map's value type must accept nullptr,
    // since that is how a missing id reaches the callers, which test the result before reading
    // through it.
    const auto it = rows.find(id);
    if (it != rows.end()) return it->second;
    engine::log_warn("Master: {} 中没有 id {}", table, id);
    return nullptr;
}

// The tables hold reward kinds as plain numbers. The cast checks nothing, so those numbers must
// match the enumerators of REWARD_TYPE.
Reward::REWARD_TYPE reward_type_of(std::int64_t number) { return static_cast<Reward::REWARD_TYPE>(number); }

// The timing and modifications shared by every buff table; `value` replaces each row value when given.
template <class Row>
TesselBaseBuffPtr buff_from_row(const Row& row, std::string desc, const double* value) {
    auto buff = std::make_shared<TesselBaseBuff>();
    buff->name = row.name;
    buff->desc = std::move(desc);
    buff->repeat = row.repeat;
    buff->infinite = row.infinite;
    buff->repeat_count = row.repeat_count;
    buff->prepare_time = row.prepare_time;
    buff->active_time = row.active_time;
    buff->cooldown_time = row.cooldown_time;
    // Each table entry gets a record of its own, so changing a value on the finished buff leaves
    // the table row and other buffs built from it as they were.
    for (const Schema::BuffsComputeData& cv : row.compute_values) {
        auto data = std::make_shared<TesselComputeData>();
        data->id = cv.id;
        data->type = static_cast<TesselConst::COMPUTE_TYPE>(cv.type);
        // With `value` pointing to 0.25, a row whose entries hold 1 and 3 gives two entries of
        // 0.25; with a null `value` they stay 1 and 3.
        data->value = value ? *value : cv.value;
        data->formual = cv.formual;
        data->target_property = cv.target_property;
        buff->add_compute_value(std::move(data));
    }
    return buff;
}

// Shared by the two pool getters. Without `with_cover` the pool keeps its default cover_path, and
// the weight of each table entry travels inside its Reward.
GachaPoolPtr pool_from_row(const Schema::Gachas& row, bool with_cover) {
    auto pool = std::make_shared<GachaPool>();
    pool->name = row.name;
    // The table stores the bare file name: a cover_name of "spring" becomes
    // "Assets/Texture/Images/GachaCover/spring.png".
    if (with_cover) pool->cover_path = "Assets/Texture/Images/GachaCover/" + row.cover_name + ".png";
    for (const Schema::RewardWeightReward& entry : row.reward_list)
        pool->add_reward(std::make_shared<Reward>(reward_type_of(entry.type), entry.reward_value, entry.weight));
    return pool;
}

// Keeps the table's order, so position n of the result matches entry n of the row. These rewards
// are built without a weight, and an empty list gives an empty vector.
std::vector<RewardPtr> rewards_from_list(const std::vector<Schema::RewardReward>& list) {
    std::vector<RewardPtr> rewards;
    rewards.reserve(list.size());
    for (const Schema::RewardReward& entry : list)
        rewards.push_back(std::make_shared<Reward>(reward_type_of(entry.type), entry.reward_value));
    return rewards;
}

}  // namespace

std::shared_ptr<TesselAbility> Master::get_ability_by_id(std::int64_t id) const {
    const auto row = find_row(abilitys(), id, "abilitys");
    if (!row) return nullptr;
    auto ability = std::make_shared<TesselAbility>();
    ability->id = row->id;
    ability->name = row->name;
    ability->desc = row->desc;
    ability->cooldown = row->cooldown;
    ability->casting_time = row->casting_time;
    ability->running_time = row->running_time;
    ability->global = row->global;
    ability->cost = row->cost;
    ability->cost_type = static_cast<TesselAbility::COST_TYPE>(row->cost_type);
    ability->cost_value = row->cost_value;
    // The row's icon_path is appended as it stands, so it must bring its own file extension;
    // friend icons, by contrast, get ".png" added in code.
    ability->icon_path = "Assets/Texture/Icons/Skills/" + row->icon_path;
    // Nothing is put between the two parts, so the separator has to come from the directory
    // constant or from scene_name.
    ability->scene = std::string(prefabs::ABILITIES_DIR) + row->scene_name;
    return ability;
}

std::shared_ptr<TesselAbility> Master::get_random_ability() const {
    // This draws an id, not a row. If the table has a gap between the two constants, a draw that
    // lands in it is logged and returns null, so callers must be ready for that.
    return get_ability_by_id(random_.int_range(abilitys_start, abilitys_end));
}

std::shared_ptr<TesselBaseBuff> Master::get_buff_by_id(std::int64_t id) const {
    const auto row = find_row(ability_buffs(), id, "ability_buffs");
    // The null pointer keeps the row's own compute values.
    return row ? buff_from_row(*row, row->desc, nullptr) : nullptr;
}

std::shared_ptr<TesselBaseBuff> Master::get_talent_buff_by_id(std::int64_t id, double offset) const {
    const auto row = find_row(talent_buffs(), id, "talent_buffs");
    // One offset replaces all compute values of the row, and the description is left empty.
    // Passing the address of the parameter is sound because buff_from_row copies the number before
    // it returns.
    return row ? buff_from_row(*row, std::string(), &offset) : nullptr;
}

std::shared_ptr<FriendData> Master::get_friend_data_by_id(std::int64_t id) const {
    const auto row = find_row(friends(), id, "friends");
    if (!row) return nullptr;
    auto data = std::make_shared<FriendData>();
    data->id = id;
    data->icon_path = "Assets/Texture/Icons/FriendsIcon/" + row->icon_path + ".png";
    data->name = row->name;
    data->quality = static_cast<Const::FRIEND_QUALITY>(row->quality);
    data->skin_name = row->skin_name;
    data->need_pole = static_cast<Const::MONEY_TYPE>(row->need_pole);
    auto stats = std::make_shared<CharacterData>();
    // Vision is rounded to the nearest whole number, with halves going away from zero: 4.5 becomes
    // 5 and 4.4 becomes 4.
    stats->set_vision(std::llround(row->base_vision));
    stats->set_atk_range(row->base_atk_range);
    stats->set_damage(row->base_damage);
    stats->set_fire_damage(row->fire_damage);
    stats->set_frost_damage(row->frost_damage);
    stats->set_toxic_damage(row->toxic_damage);
    stats->set_light_damage(row->light_damage);
    stats->set_fire_resistance(row->fire_resistance);
    stats->set_frost_resistance(row->frost_resistance);
    stats->set_toxic_resistance(row->toxic_resistance);
    stats->set_light_resistance(row->light_resistance);
    // max_hp first: hp is capped by it.
    stats->set_max_hp(row->hp);
    stats->set_hp(row->hp);
    stats->set_speed(row->speed);
    data->character_data = std::move(stats);
    return data;
}

std::shared_ptr<DungeonData> Master::get_dungeon_by_id(std::int64_t id) const {
    const auto row = find_row(dungeons(), id, "dungeons");
    if (!row) return nullptr;
    auto dungeon = std::make_shared<DungeonData>();
    dungeon->id = row->id;
    dungeon->name = row->name;
    dungeon->enemy_id = row->enemy_id;
    dungeon->reward_type = reward_type_of(row->reward_type);
    dungeon->max_level = row->max_level;
    dungeon->wheather_id = row->wheather_id;
    dungeon->base_cost = row->need_cost;
    // Cost and reward are stored as base numbers beside reward_type; no Reward object is made
    // here, unlike in the quest factories.
    dungeon->base_reward = row->reward_value;
    dungeon->icon_path = "Assets/Texture/Images/" + row->icon_path;
    // The level is set last, so that max_level and the base cost and reward already hold the row's
    // values when set_level runs.
    dungeon->set_level(1);
    return dungeon;
}

std::shared_ptr<QuestResource> Master::get_random_quest() const {
    const auto& rows = all_quests();
    // A negative index is the sign of an empty table, so it has to be tested before the cast to an
    // unsigned index below.
    const auto row_index = random_.pick_index(rows.size());
    if (row_index < 0) {
        engine::log_warn("Master: all_quests 为空, 没有随机任务");
        return nullptr;
    }
    const Schema::AllQuests& row = *rows[static_cast<std::size_t>(row_index)];
    auto quest = std::make_shared<QuestResource>();
    // Draw order: the reward entry, its amount, then the target.
    if (const Schema::RewardRangeReward* entry = random_.pick(row.reward_list)) {
        // The two numbers bound the amount, so a range of 10 and 20 gives a value between them.
        // With an empty reward_list this block is skipped and the quest's reward keeps its
        // default, which callers must allow for.
        const std::int64_t value = random_.int_range(entry->reward_value[0], entry->reward_value[1]);
        quest->reward = std::make_shared<Reward>(reward_type_of(entry->type), value);
    }
    // Drawn once and used twice, so the number shown in the text and the one the quest requires
    // agree.
    const std::int64_t need = random_.int_range(row.quest_value_range[0], row.quest_value_range[1]);
    quest->id = row.id;
    quest->type = static_cast<QuestResource::QUEST_TYPE>(row.type);
    quest->name = row.desc;
    // The replacement works on the quest's copy, so the table text keeps its placeholder for the
    // next draw. With a need of 12, "Open {s} chests" becomes "Open 12 chests".
    engine::replace_all(quest->name, "{s}", std::to_string(need));
    quest->need_value = need;
    return quest;
}

// Unlike a random quest, this one draws nothing: reward, text and target come straight from the
// row, and a found row yields a quest with its reward set.
std::shared_ptr<QuestResource> Master::get_quest_by_id(std::int64_t id) const {
    const auto row = find_row(quests(), id, "quests");
    if (!row) return nullptr;
    auto quest = std::make_shared<QuestResource>();
    quest->reward = std::make_shared<Reward>(reward_type_of(row->reward_type), row->reward);
    quest->id = row->id;
    quest->name = row->name;
    quest->type = static_cast<QuestResource::QUEST_TYPE>(row->type);
    quest->need_value = row->value;
    return quest;
}

std::shared_ptr<GachaPool> Master::get_gacha_pool_by_id(std::int64_t id) const {
    const auto row = find_row(gachas(), id, "gachas");
    return row ? pool_from_row(*row, true) : nullptr;
}

std::shared_ptr<GachaPool> Master::get_base_gacha_pool() const {
    // The base pool is tied to this fixed id, so the gachas table must keep a row under it;
    // otherwise the call logs and returns null.
    const auto row = find_row(gachas(), 1001, "gachas");
    return row ? pool_from_row(*row, false) : nullptr;
}

std::vector<std::shared_ptr<Reward>> Master::get_days_reward_list_by_id(std::int64_t id) const {
    const auto row = find_row(days_checkin(), id, "days_checkin");
    // An unknown id gives an empty list, which the caller cannot tell from a row without rewards
    // except by the log line.
    return row ? rewards_from_list(row->reward_list) : std::vector<RewardPtr>{};
}

std::vector<std::shared_ptr<Reward>> Master::get_online_reward_list_by_id(std::int64_t id) const {
    const auto row = find_row(online_rewards(), id, "online_rewards");
    // Treats a missing id as the check-in list does: a log line and an empty vector.
    return row ? rewards_from_list(row->reward_list) : std::vector<RewardPtr>{};
}

// The caller has already found the row, so there is no lookup and the result is never null. The
// row is read during the call and not kept.
std::shared_ptr<Goods> Master::get_goods_by_info(const Schema::Shops& row) const {
    auto goods = std::make_shared<Goods>();
    goods->name = row.name;
    goods->cost_type = static_cast<Const::MONEY_TYPE>(row.cost_type);
    goods->cost = row.cost;
    goods->reward = std::make_shared<Reward>(reward_type_of(row.reward_type), row.reward_value);
    return goods;
}

std::shared_ptr<WheatherData> Master::get_wheather_by_id(std::int64_t id) const {
    const auto row = find_row(wheathers(), id, "wheathers");
    if (!row) return nullptr;
    auto wheather = std::make_shared<WheatherData>();
    wheather->id = row->id;
    wheather->name = row->name;
    wheather->desc = row->desc;
    // Joined like the ability scenes, with no separator added between directory and scene name.
    wheather->scene_path = std::string(prefabs::WEATHERS_DIR) + row->scene_name;
    return wheather;
}

}  // namespace game
