#include "game/ui/hud/hud_pages.h"

namespace game {

namespace {

constexpr std::array<std::string_view, PAGE_COUNT> PAGE_NAMES{
    "Home",  "Inventory", "CharacterPanel", "SkillTree",     "Setting",     "SkillsPanel",
    "Store", "Forge",     "Repo",           "DaysCheckin",   "Fly",         "Friends",
    "Tower", "Dungeon",   "Gacha",          "EveryDayQuest", "RankingList",
};

}  // namespace

std::string_view page_name(PAGE page) {
    const auto i = static_cast<std::size_t>(page);
    return i < PAGE_NAMES.size() ? PAGE_NAMES[i] : std::string_view{};
}

std::string_view page_prefab(PAGE page) {
    for (const PagePrefab& entry : PAGE_PREFABS)
        if (entry.page == page) return entry.prefab;
    return {};
}

}  // namespace game
