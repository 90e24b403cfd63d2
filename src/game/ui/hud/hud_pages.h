// The HUD's navigation tables: which page each tab holds (a prefab, or an empty stand-in until its screen
// exists) and which button of the HUD opens which page. A new screen adds one row to each table.
#pragma once

#include <array>
#include <string_view>

#include "game/ui/page_host.h"

namespace game {

// A page built from a prefab; every page missing here is an empty stand-in named after the page.
struct PagePrefab {
    PAGE page;
    std::string_view prefab;
};
inline constexpr std::array<PagePrefab, 4> PAGE_PREFABS{{
    {PAGE::INVENTORY, "Scene/UI/Inventory"},
    {PAGE::CHARACTER_PANEL, "Scene/UI/CharacterPanel"},
    {PAGE::SETTING, "Scene/UI/SettingUi"},
    {PAGE::REPO, "Scene/UI/Repository"},
}};

// The red dot a button clears before its page opens.
enum class RedPoint { NONE, DAYS_CHECKIN, EVERY_DAY_QUEST };

// A button of the HUD (its unique name in "Scene/UI/Hud") and the page it opens.
struct PageButton {
    std::string_view button;
    PAGE page;
    RedPoint clears = RedPoint::NONE;
};
inline constexpr std::array<PageButton, 4> PAGE_BUTTONS{{
    {"InventoryBtn", PAGE::INVENTORY},
    {"CharacterBtn", PAGE::CHARACTER_PANEL},
    {"RepoBtn", PAGE::REPO},
    {"SettingBtn", PAGE::SETTING},
}};

// The page's name: the stand-in's node name and the name in logs.
std::string_view page_name(PAGE page);
// The prefab of a page; empty for a stand-in.
std::string_view page_prefab(PAGE page);

}  // namespace game
