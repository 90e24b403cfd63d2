/*
 * Words a skill's casting cost, as life for HP and as mana for any other cost type, and formats
 * coin amounts with the same number formatter.
 */
#include "game/skills/skill_texts.h"

#include "engine/text/number_format.h"

namespace game {

std::string ability_cost_text(const TesselAbility& ability) {
    const std::string value = engine::format_big_number(ability.cost_value);
    return ability.cost_type == TesselAbility::COST_TYPE::HP ? "消耗 " + value + " 生命" : "消耗 " + value + " 魔力";
}

std::string coins_text(std::int64_t coins) { return engine::format_big_number(static_cast<double>(coins)); }

}  // namespace game
