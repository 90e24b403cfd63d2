// HudPageTable: which page each tab of the HUD holds and which button opens it. Systems add their rows when they
// are installed; a page without a row is an empty stand-in named after the page. One instance lives in the service
// registry and the HUD reads it when it builds its pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/page_host.h"

namespace game {

// The red dot a button clears before its page opens.
enum class RedPoint { NONE, DAYS_CHECKIN, EVERY_DAY_QUEST };

struct PageRow {
    PAGE page = PAGE::HOME;
    std::string prefab{};  // the page's screen
    // The unique name of the HUD button that opens the page; empty for a page reached otherwise. When the HUD
    // scene holds no such button, the HUD makes one in its slide-out with `label` as its text.
    std::string button{};
    std::string label{};
    RedPoint clears = RedPoint::NONE;
};

class HudPageTable {
public:
    // False, with an error logged, for the home page, a page that has a row already, a row without a prefab or a
    // button another row uses: the first row stays.
    bool add(PageRow row);

    // In the order they were added (the order of the made buttons).
    const std::vector<PageRow>& rows() const { return rows_; }
    // nullptr for a stand-in.
    const PageRow* find(PAGE page) const;
    // The prefab of a page; empty for a stand-in.
    std::string_view prefab(PAGE page) const;

private:
    std::vector<PageRow> rows_;
};

}  // namespace game
