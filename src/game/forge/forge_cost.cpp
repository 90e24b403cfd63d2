#include "game/forge/forge_cost.h"

#include <array>
#include <string_view>

#include "engine/text/number_format.h"

namespace game {

namespace {

struct Money {
    std::string_view key, name, icon;
};

constexpr std::array<Money, 4> MONEYS{{
    {"white", "奉献之灰", "Assets/UI/Icons/MoneyWhite.png"},
    {"blue", "天堂之尘", "Assets/UI/Icons/MoneyPurple.png"},
    {"purple", "赦罪之血", "Assets/UI/Icons/MoneyRed.png"},
    {"yellow", "天使之泪", "Assets/UI/Icons/MoneyYellow.png"},
}};

const Money* find_money(std::string_view key) {
    for (const Money& money : MONEYS)
        if (money.key == key) return &money;
    return nullptr;
}

}  // namespace

std::string money_name(const std::string& key) {
    const Money* money = find_money(key);
    return money ? std::string(money->name) : std::string();
}

std::string money_icon(const std::string& key) {
    const Money* money = find_money(key);
    return money ? std::string(money->icon) : std::string();
}

ForgeCost forge_cost(Const::EQUIPMENT_QUALITY quality, std::int64_t forge_count) {
    const bool normal = quality == Const::EQUIPMENT_QUALITY::NORMAL;
    const std::array<const char*, 3> keys = normal ? std::array<const char*, 3>{"white", "blue", "purple"}
                                                   : std::array<const char*, 3>{"blue", "purple", "yellow"};
    const std::int64_t each = (normal ? 5 : 10) + forge_count;
    ForgeCost cost;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string key = keys[i];
        cost.amounts[key] = each;
        cost.chips[i] = {key, money_name(key) + "：" + engine::format_big_number(static_cast<double>(each)),
                         money_icon(key)};
    }
    return cost;
}

}  // namespace game
