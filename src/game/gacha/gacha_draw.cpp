/*
 * Turns a pool into weighted entries and uses them both to pick a prize and to print its chance.
 * offered_pool() builds the list of entries, weighted_entries() pairs each with its weight, and
 * from there pool_chooser() serves pick_draw() while pool_odds() serves published_odds(). The draw
 * only reads the roster and the tables; granting the result is left to the caller. The text and
 * quality helpers at the end describe a reward for display.
 */
#include "game/gacha/gacha_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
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
        // The weight is read before the pointer is moved away; in the other order this would
        // dereference an empty pointer.
        const double weight = reward->weight;
        out.emplace_back(std::move(reward), weight);
    }
    return out;
}

bool owned(const Master& master, std::int64_t friend_id) {
    const engine::Variant* held = master.friends_inventory()->find(friend_id);
    // An entry that is missing, or that holds something other than FriendData, counts as not
    // owned.
    return held && held->as<FriendData>();
}

// The groups of the published odds, in the order they are shown.
constexpr std::array<const char*, 7> KINDS{"伙伴", "装备", "技能书", "经验书", "锻造材料", "神恩石", "金币"};

// Returns an element of KINDS itself, because published_odds() compares the pointers and not the
// characters. A new group has to be added to KINDS and returned from there. Types without a case
// land in the last group, so no prize drops out of the odds.
const char* kind_of(RewardType type) {
    switch (type) {
        case RewardType::FRIEND:
        case RewardType::MEMORY:
            return KINDS[0];
        case RewardType::GOLD_EQUIPMENT:
        case RewardType::BLUE_EQUIPMENT:
            return KINDS[1];
        case RewardType::BOOK_SWORD:
        case RewardType::BOOK_AXE:
        case RewardType::BOOK_SPEAR:
        case RewardType::BOOK_DAGGER:
        case RewardType::BOOK_BOW:
            return KINDS[2];
        case RewardType::XP_BOOK_1:
        case RewardType::XP_BOOK_2:
        case RewardType::XP_BOOK_3:
        case RewardType::XP_BOOK_4:
            return KINDS[3];
        case RewardType::MONEY_WHITE:
        case RewardType::MONEY_BLUE:
        case RewardType::MONEY_PURPLE:
        case RewardType::MONEY_YELLOW:
            return KINDS[4];
        case RewardType::GACHA_MONEY:
        case RewardType::GACHA_MONEY_PART:
            return KINDS[5];
        default:
            return KINDS[6];
    }
}

std::string entry_text(const Master& master, const Reward& reward) {
    // A companion's reward_value is its id, so it is turned into a name with its quality; for the
    // other types the value is printed as an amount.
    if (reward.type == RewardType::FRIEND)
        return Reward::get_string(reward.type, reward.reward_value) + "（" +
               std::string(Const::friend_quality_text(card_quality(master, reward))) + "）";
    return Reward::get_string(reward.type) + " ×" + std::to_string(reward.reward_value);
}

// Hundredths of a percent that add up to exactly 10000: each chance rounded down, the hundredths left over going
// to the largest remainders (earlier entries first among equals).
std::vector<std::int64_t> rounded_hundredths(const std::vector<double>& chances) {
    // Three chances of 1/3 are 3333.33 hundredths each and round down to 3333, 9999 in total. The
    // one left over goes to the first entry, giving 3334, 3333, 3333.
    std::vector<std::int64_t> out(chances.size());
    std::vector<std::pair<double, std::size_t>> remainders;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const double exact = chances[i] * 10000.0;
        out[i] = static_cast<std::int64_t>(std::floor(exact));
        total += out[i];
        remainders.emplace_back(exact - static_cast<double>(out[i]), i);
    }
    // With no chances, or with each one rounded down to zero, there is nothing to scale up, so the
    // zeros are returned as they are.
    if (total == 0) return out;
    // The sort has to be stable: equal remainders keep their pool order, so the same pool gives
    // the same figures each time.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // The test on the remainder keeps an entry with an exact chance unchanged, so a prize of
    // weight 0 stays at 0.00%.
    for (std::size_t k = 0; total < 10000 && k < remainders.size() && remainders[k].first > 0; ++k, ++total)
        ++out[remainders[k].second];
    return out;
}

}  // namespace

std::vector<OddsLine> published_odds(const Master& master, const GachaPool& pool) {
    // The same prize listed twice (the starting pool holds the base pool's entries too) is one line.
    std::vector<RewardPtr> prizes;
    std::vector<double> chances;
    const std::vector<RewardPtr> entries = pool.rewards();
    // Runs parallel to entries: index i means the same entry in both, since both follow the pool's
    // order.
    const std::vector<double> entry_chances = pool_odds(pool);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Reward& entry = *entries[i];
        const auto same = std::find_if(prizes.begin(), prizes.end(), [&](const RewardPtr& p) {
            return p->type == entry.type && p->reward_value == entry.reward_value;
        });
        if (same == prizes.end()) {
            prizes.push_back(entries[i]);
            chances.push_back(entry_chances[i]);
        } else {
            // Two entries of the same type and value with chances 0.02 and 0.01 become one line of
            // 0.03. The sum is made before rounding, so the shown figure is rounded once and not
            // per entry.
            chances[static_cast<std::size_t>(same - prizes.begin())] += entry_chances[i];
        }
    }
    const std::vector<std::int64_t> shown = rounded_hundredths(chances);
    std::vector<OddsLine> out;
    // One pass over the prizes per kind keeps the lines of a group together. GachaOdds::add_pool()
    // relies on this, as it starts a new heading whenever the kind changes.
    for (const char* kind : KINDS)
        for (std::size_t i = 0; i < prizes.size(); ++i)
            if (kind_of(prizes[i]->type) == kind)
                out.push_back({kind, entry_text(master, *prizes[i]), prizes[i]->type, prizes[i]->reward_value,
                               chances[i], shown[i]});
    return out;
}

std::string percent_text(std::int64_t hundredths) {
    // The fraction needs its leading zero: 1005 gives "10.05%" and 7 gives "0.07%".
    const std::int64_t fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + "." + (fraction < 10 ? "0" : "") + std::to_string(fraction) + "%";
}

std::vector<std::int64_t> offered_pool_ids(const Master& master) {
    std::vector<std::int64_t> ids;
    if (master.gachas().contains(START_POOL_ID)) ids.push_back(START_POOL_ID);
    for (const auto& [id, row] : master.gachas())
        if (id != START_POOL_ID) ids.push_back(id);
    return ids;
}

GachaPoolPtr offered_pool(const Master& master, std::int64_t id) {
    GachaPoolPtr pool = master.get_gacha_pool_by_id(id);
    // Other pools, and an unknown id as null, are returned untouched. If the base pool is not
    // found, the starting pool keeps just its own entries.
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
    // The pick is empty when the chooser has nothing to offer. The caller then gets a Draw without
    // a reward and has to test for that.
    const std::optional<RewardPtr> picked = pool_chooser(pool, random).pick();
    if (!picked || !*picked) {
        engine::log_warn("卡池 {} 没有可抽的奖励", pool.name);
        return {};
    }
    const Reward& reward = **picked;
    // Ownership is looked up at each call, so a companion granted between two draws makes a repeat
    // of it a duplicate. The memory token keeps the companion's id as its value, which is how
    // draw_text() and card_quality() find the companion again.
    if (reward.type == RewardType::FRIEND && owned(master, reward.reward_value))
        return {std::make_shared<Reward>(RewardType::MEMORY, reward.reward_value), true};
    // A copy: the pool's entry stays as the table made it.
    return {std::make_shared<Reward>(reward.type, reward.reward_value, reward.weight), false};
}

std::string draw_text(RewardType type, std::int64_t value) {
    if (type == RewardType::FRIEND) return Reward::get_string(RewardType::FRIEND, value);
    // The name is looked up as a FRIEND, since the token's value is the companion's id and not an
    // amount.
    if (type == RewardType::MEMORY) return Reward::get_string(RewardType::FRIEND, value) + "的记忆";
    return std::to_string(value) + " " + Reward::get_string(type);
}

Const::FRIEND_QUALITY card_quality(const Master& master, const Reward& reward) {
    using Q = Const::FRIEND_QUALITY;
    switch (reward.type) {
        case RewardType::FRIEND:
        case RewardType::MEMORY: {
            const auto& friends = master.friends();
            const auto it = friends.find(reward.reward_value);
            // A companion id that is not in the table is framed as N.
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
