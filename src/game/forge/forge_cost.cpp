/*
 * Turns an item's quality and forge count into a price. One loop fills both the amounts that are
 * paid and the chips that are shown from the same number, so the two agree.
 */
#include "game/forge/forge_cost.h"

#include <array>

#include "engine/text/number_format.h"

namespace game {

namespace {

// The forge's own pictures of the currencies; their names are the game's (Const::MONEYS_NAME).
constexpr Const::TextTable MONEY_ICONS{std::to_array<Const::TextEntry>({
    {"white", "Assets/UI/Icons/MoneyWhite.png"},
    {"blue", "Assets/UI/Icons/MoneyPurple.png"},
    {"purple", "Assets/UI/Icons/MoneyRed.png"},
    {"yellow", "Assets/UI/Icons/MoneyYellow.png"},
})};

}  // namespace

std::string money_name(const std::string& key) { return std::string(Const::MONEYS_NAME.get(key)); }

std::string money_icon(const std::string& key) { return std::string(MONEY_ICONS.get(key)); }

ForgeCost forge_cost(Const::EQUIPMENT_QUALITY quality, std::int64_t forge_count) {
    const bool normal = quality == Const::EQUIPMENT_QUALITY::NORMAL;
    const std::array<const char*, 3> keys = normal ? std::array<const char*, 3>{"white", "blue", "purple"}
                                                   : std::array<const char*, 3>{"blue", "purple", "yellow"};
    // A NORMAL item forged twice costs 5 + 2 = 7 of each of its three currencies; one of another
    // quality costs 10 + 2 = 12 of each.
    const std::int64_t each = (normal ? 5 : 10) + forge_count;
    ForgeCost cost;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string key = keys[i];
        // The currency that is not among the keys keeps the 0 from ForgeCost's initializer, so the
        // map still lists it.
        cost.amounts[key] = each;
        cost.chips[i] = {key, money_name(key) + "：" + engine::format_big_number(static_cast<double>(each)),
                         money_icon(key)};
    }
    return cost;
}

}  // namespace game
