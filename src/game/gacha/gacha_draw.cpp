#include "game/gacha/gacha_draw.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "game/global/master.h"
#include "game/records/friend_data.h"

namespace game {

namespace {

using RewardType = Reward::REWARD_TYPE;

// The draw's entries and weights, in pool order: the one list both the chooser and the odds are made from.
std::vector<std::pair<RewardPtr, double>> weighted_entries(const GachaPool& pool) {
    std::vector<std::pair<RewardPtr, double>> out;
    for (RewardPtr& reward : pool.rewards()) {
        const double weight = reward->weight;
        out.emplace_back(std::move(reward), weight);
    }
    return out;
}

bool owned(const Master& master, std::int64_t friend_id) {
    const engine::Variant* held = master.friends_inventory()->find(friend_id);
    return held && held->as<FriendData>();
}

}  // namespace

std::vector<std::int64_t> offered_pool_ids(const Master& master) {
    std::vector<std::int64_t> ids;
    if (master.gachas().contains(START_POOL_ID)) ids.push_back(START_POOL_ID);
    for (const auto& [id, row] : master.gachas())
        if (id != START_POOL_ID) ids.push_back(id);
    return ids;
}

GachaPoolPtr offered_pool(const Master& master, std::int64_t id) {
    GachaPoolPtr pool = master.get_gacha_pool_by_id(id);
    if (!pool || id != START_POOL_ID) return pool;
    if (const GachaPoolPtr base = master.get_base_gacha_pool())
        for (RewardPtr& reward : base->rewards()) pool->add_reward(std::move(reward));
    return pool;
}

Chooser<RewardPtr> pool_chooser(const GachaPool& pool, engine::Random& random) {
    return Chooser<RewardPtr>(random, weighted_entries(pool));
}

std::vector<double> pool_odds(const GachaPool& pool) {
    std::vector<double> weights;
    for (const auto& [reward, weight] : weighted_entries(pool)) weights.push_back(weight);
    return chooser_chances(weights, 0.0);
}

Draw pick_draw(const Master& master, const GachaPool& pool, engine::Random& random) {
    const std::optional<RewardPtr> picked = pool_chooser(pool, random).pick();
    if (!picked || !*picked) {
        engine::log_warn("卡池 {} 没有可抽的奖励", pool.name);
        return {};
    }
    const Reward& reward = **picked;
    if (reward.type == RewardType::FRIEND && owned(master, reward.reward_value))
        return {std::make_shared<Reward>(RewardType::MEMORY, reward.reward_value), true};
    // A copy: the pool's entry stays as the table made it.
    return {std::make_shared<Reward>(reward.type, reward.reward_value, reward.weight), false};
}

Const::FRIEND_QUALITY card_quality(const Master& master, const Reward& reward) {
    using Q = Const::FRIEND_QUALITY;
    switch (reward.type) {
        case RewardType::FRIEND:
        case RewardType::MEMORY: {
            const auto& friends = master.friends();
            const auto it = friends.find(reward.reward_value);
            return it == friends.end() ? Q::N : static_cast<Q>(it->second->quality);
        }
        case RewardType::GOLD_EQUIPMENT:
        case RewardType::XP_BOOK_4:
            return Q::SSR;
        case RewardType::BLUE_EQUIPMENT:
        case RewardType::XP_BOOK_3:
        case RewardType::GACHA_MONEY:
        case RewardType::MONEY_YELLOW:
            return Q::SR;
        case RewardType::BOOK_SWORD:
        case RewardType::BOOK_AXE:
        case RewardType::BOOK_SPEAR:
        case RewardType::BOOK_DAGGER:
        case RewardType::BOOK_BOW:
        case RewardType::XP_BOOK_2:
        case RewardType::MONEY_PURPLE:
            return Q::R;
        default:
            return Q::N;
    }
}

}  // namespace game
