// ItemGenerator: makes one random piece of equipment per call (kind, icon, quality, affixes, name, price).
// A node, so that whoever needs one carries it: every enemy for its drop, the reward flow for equipment
// rewards, the HUD's test button. It refers to Master (row factories, the hero's luck) and the game's random
// source, which outlive every node.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/global/const.h"
#include "game/global/game_records.h"
#include "game/items/asset_directory.h"

namespace game {

class Master;

class ItemGenerator : public engine::Node {
public:
    // Handed to the quality picker in this order; the picker normalises the sum of 1.2.
    static constexpr std::array<std::pair<Const::EQUIPMENT_QUALITY, double>, 5> QUALITY_WEIGHTS{{
        {Const::EQUIPMENT_QUALITY::NORMAL, 0.5},
        {Const::EQUIPMENT_QUALITY::BLUE, 0.3},
        {Const::EQUIPMENT_QUALITY::YELLOW, 0.2},
        {Const::EQUIPMENT_QUALITY::DEEP_YELLOW, 0.1},
        {Const::EQUIPMENT_QUALITY::GOLD, 0.1},
    }};
    // The luck factor when there is no computed hero record to read luck from.
    static constexpr double DEFAULT_LUCK_FACTOR = 0.1;
    // Gold affixes join a list only while it holds fewer than this.
    static constexpr std::size_t MAX_AFFIXES_PER_LIST = 3;

    ItemGenerator(const Master& master, engine::Random& random, AssetDirectory assets);

    // A new item. `_allow_gold` permits GOLD (otherwise a GOLD roll becomes DEEP_YELLOW); `_must_gold`
    // demands it. Enemy drops use the defaults.
    InventoryItemPtr gen_a_item(bool _allow_gold = false, bool _must_gold = false);
    // A uniformly chosen picture of `dir` (which ends with a slash), as a path under the data root; the
    // placeholder icon, with a warning, when the directory has none.
    std::string get_random_icon_path(const std::string& dir);

    // min(0.99, luck / 10) of the hero's computed record, DEFAULT_LUCK_FACTOR without one.
    double luck_factor() const;
    // Prefixes and suffixes together, main and gold affix not counted: 0, 1, 3 or 4, 5, 4 by quality.
    std::int64_t random_affix_count(Const::EQUIPMENT_QUALITY quality);
    // (quality number + 1) x 10 x random affixes.
    static std::int64_t price_of(Const::EQUIPMENT_QUALITY quality, std::int64_t random_affixes);

private:
    const Master& master_;
    engine::Random& random_;
    AssetDirectory assets_;
};

}  // namespace game
