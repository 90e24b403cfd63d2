/*
 * Describes a gacha pool to the engine and converts between its untyped reward list and typed
 * Reward pointers.
 */
#include "game/records/gacha_pool.h"

namespace game {

const engine::ClassInfo& GachaPool::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("GachaPool");
        i.field("name", &GachaPool::name)
            .field("reward_list", &GachaPool::reward_list)
            .field("cover_path", &GachaPool::cover_path);
        return i;
    }();
    return info;
}

// Items that are not Reward records are skipped, so the result can be shorter than reward_list and
// its indexes need not match.
std::vector<RewardPtr> GachaPool::rewards() const {
    std::vector<RewardPtr> out;
    if (!reward_list) return out;
    out.reserve(reward_list->items.size());
    for (const auto& item : reward_list->items)
        if (auto reward = item.as<Reward>()) out.push_back(std::move(reward));
    return out;
}

void GachaPool::add_reward(RewardPtr reward) {
    if (!reward) return;
    // reward_list is a public field and may have been set to null.
    if (!reward_list) reward_list = engine::make_list({}, REWARD_LIST_TYPE);
    reward_list->items.emplace_back(std::move(reward));
}

}  // namespace game
