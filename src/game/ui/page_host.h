// The HUD's pages and the way back: every page, and the title bar heading it, finds the nearest PageHost above it
// (the HUD) and asks it to change the page. The host is owned by the tree like any node; this is only its face.
#pragma once

#include "engine/scene/node.h"

namespace game {

// The value of each page is the index of its tab in the HUD's page container.
enum class PAGE {
    HOME = 0,
    INVENTORY = 1,
    CHARACTER_PANEL = 2,
    SKILL_TREE = 3,
    SETTING = 4,
    SKILLS_PANEL = 5,
    STORE = 6,
    FORGE = 7,
    REPO = 8,
    DAYS_CHICKIN = 9,
    FLY = 10,
    FRIENDS = 11,
    TOWER = 12,
    DUNGEON = 13,
    GACHA = 14,
    EVERY_DAY_QUEST = 15,
    RANKING_LIST = 16,
};
inline constexpr int PAGE_COUNT = 17;

class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void change_page(PAGE page) = 0;
};

// The nearest host among `from` and its ancestors; nullptr outside a HUD.
PageHost* find_page_host(engine::Node& from);

// What a page's back button does: the interface click, then the owning HUD's home page (nothing outside a HUD).
void return_home(engine::Node& from);

}  // namespace game
