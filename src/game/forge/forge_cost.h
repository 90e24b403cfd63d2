// The forge's price of one reroll: which crafting currencies it takes, how many of each, and the three chips that
// show it. It depends on the item's quality and grows by one per currency with every forge already done.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/global/const.h"

namespace game {

struct CostChip {
    std::string key;   // "white", "blue", "purple", "yellow"
    std::string text;  // "天堂之尘：%s" with the amount in 万/亿 notation
    std::string icon;
};

struct ForgeCost {
    // Every currency key of Master.moneys, 0 for those the quality does not take.
    std::map<std::string, std::int64_t> amounts{{"white", 0}, {"blue", 0}, {"purple", 0}, {"yellow", 0}};
    std::array<CostChip, 3> chips{};
};

// White, blue and purple at 5 + forges for a NORMAL item; blue, purple and yellow at 10 + forges above it.
ForgeCost forge_cost(Const::EQUIPMENT_QUALITY quality, std::int64_t forge_count);

// The name and the icon of a crafting currency ("white" is "奉献之灰"); empty for other keys.
std::string money_name(const std::string& key);
std::string money_icon(const std::string& key);

}  // namespace game
