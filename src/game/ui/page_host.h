// The HUD's pages and the way back: every page, and the title bar heading it, finds the nearest PageHost above it
// (the HUD) and asks it to change the page. The host is owned by the tree like any node; this is only its face.
// The panels a page opens over itself are PagePanels, which Escape and leaving the page close.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/control.h"

namespace game {

// Every page of the HUD in tab order, with its name (the stand-in's node name and the name in logs). A page's
// position here is its value and the index of its tab in the HUD's page container.
#define ASCEND_HUD_PAGES(PAGE_ROW)              \
    PAGE_ROW(HOME, "Home")                      \
    PAGE_ROW(INVENTORY, "Inventory")            \
    PAGE_ROW(CHARACTER_PANEL, "CharacterPanel") \
    PAGE_ROW(SKILL_TREE, "SkillTree")           \
    PAGE_ROW(SETTING, "Setting")                \
    PAGE_ROW(SKILLS_PANEL, "SkillsPanel")       \
    PAGE_ROW(STORE, "Store")                    \
    PAGE_ROW(FORGE, "Forge")                    \
    PAGE_ROW(REPO, "Repo")                      \
    PAGE_ROW(DAYS_CHICKIN, "DaysCheckin")       \
    PAGE_ROW(FLY, "Fly")                        \
    PAGE_ROW(FRIENDS, "Friends")                \
    PAGE_ROW(TOWER, "Tower")                    \
    PAGE_ROW(DUNGEON, "Dungeon")                \
    PAGE_ROW(GACHA, "Gacha")                    \
    PAGE_ROW(EVERY_DAY_QUEST, "EveryDayQuest")  \
    PAGE_ROW(RANKING_LIST, "RankingList")       \
    PAGE_ROW(ONLINE_REWARD, "OnlineReward")

enum class PAGE {
#define ASCEND_PAGE_ENUMERATOR(id, name) id,
    ASCEND_HUD_PAGES(ASCEND_PAGE_ENUMERATOR)
#undef ASCEND_PAGE_ENUMERATOR
};

inline constexpr std::array PAGE_NAMES{
#define ASCEND_PAGE_NAME(id, name) std::string_view(name),
    ASCEND_HUD_PAGES(ASCEND_PAGE_NAME)
#undef ASCEND_PAGE_NAME
};
inline constexpr int PAGE_COUNT = static_cast<int>(PAGE_NAMES.size());

// The page's name; empty for a value that is no page.
constexpr std::string_view page_name(PAGE page) {
    const auto i = static_cast<std::size_t>(page);
    return i < PAGE_NAMES.size() ? PAGE_NAMES[i] : std::string_view{};
}

class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void change_page(PAGE page) = 0;
};

// The nearest host among `from` and its ancestors; nullptr outside a HUD.
PageHost* find_page_host(engine::Node& from);

// What a page's back button does: the interface click, then the owning HUD's home page (nothing outside a HUD).
void return_home(engine::Node& from);

// A panel a page opens over itself (回收, 自动回收, 兑换码, the forge's picker): Escape closes the topmost one before
// the page goes home, and a page that is left closes all of its own, so none stays open inside a hidden page.
// Owned by its page like any node.
class PagePanel : public engine::Control {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The panel's own way out (its cancel); a plain panel hides.
    virtual void close_panel() { hide(); }
};

// The open panel drawn last inside `page` (the deepest of the last in tree order); nullptr when none is open.
PagePanel* topmost_open_panel(engine::Node& page);
// Closes every open panel inside `page`, the topmost first.
void close_open_panels(engine::Node& page);

}  // namespace game
