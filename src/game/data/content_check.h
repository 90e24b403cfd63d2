// The content check: what the game takes for granted about its tables beyond their shape — ids that point
// into other tables exist, enumeration numbers are in range, the quest chain has no gaps, ranges are
// ordered, the fixed ids and scene names the code asks for are there. A pure function over loaded tables.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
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

// The scene files the front end and the world cannot do without, and the prefabs they instance: without one of
// them the game would hang on the boot screen or play without a HUD, so the start refuses to go on.
inline constexpr std::string_view REQUIRED_SCENES[] = {
    "Scene/UI/BootSplash",
    "Scene/UI/MainMenu",
    "Scene/UI/TitleBar",
    "Scene/UI/SavePanelItem",
    "Scene/UI/CreatCharacter",
    "Scene/UI/PlayerChangeCloth",
    "Scene/UI/StartCut",
    "Scene/World",
    "Scene/Perfabs/Maps/GameMap/GrassLand",
    "Scene/Perfabs/PlayabelCharacter/Player",
    "Scene/UI/Hud",
    "Scene/UI/BossHpBar",
    "Scene/UI/CoinsPanel",
    "Scene/UI/HealingItemsBar",
    "Scene/UI/Popup",
};

// One line per required scene file under `data_root` that is missing or not a JSON object, naming the file.
std::vector<std::string> check_required_scenes(const std::filesystem::path& data_root);

}  // namespace game::Schema
