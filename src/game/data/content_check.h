// The content check: what the game takes for granted about its tables beyond their shape — ids that point
// into other tables exist, enumeration numbers are in range, the quest chain has no gaps, ranges are
// ordered, the fixed ids and scene names the code asks for are there. A pure function over loaded tables.
#pragma once

#include <string>
#include <vector>

#include "game/data/cfg_tables.h"

namespace game::Schema {

// The twelve skill effect scenes, under "Scene/Perfabs/Abilitys/".
inline constexpr std::string_view ABILITY_SCENES[] = {
    "BloodDance", "FireRing", "FlamingMeteor", "GoldShield",     "HealthPotion", "IceShot",
    "LightRush",  "Rush",     "WhirlWind",     "CastOnCritical", "FireBall1",    "IceGround",
};
// The four weather effect scenes, under "Scene/Perfabs/Wheathers/".
inline constexpr std::string_view WHEATHER_SCENES[] = {"HotWheather", "OceanWheater", "RainyDay", "SnowyDay"};

// Every problem found, one line each (table file, row id, field, fault); empty when the content is sound.
std::vector<std::string> check_content(const CfgTables& tables);

}  // namespace game::Schema
