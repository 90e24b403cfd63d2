/*
 * Keeps the page rows in a vector and checks each one before it goes in, so pages and non-empty
 * button names stay unique and a lookup can stop at its first match.
 */
#include "game/ui/hud/hud_pages.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {

bool HudPageTable::add(PageRow row) {
    std::string refusal;
    // A value without a page name is refused too, which is why the log falls back to its number.
    if (row.page == PAGE::HOME || page_name(row.page).empty())
        refusal = "这一页不放界面";
    else if (row.prefab.empty())
        refusal = "没有预制体";
    else if (find(row.page))
        refusal = "已经有界面了";
    else if (!row.button.empty() &&
             std::any_of(rows_.begin(), rows_.end(), [&](const PageRow& r) { return r.button == row.button; }))
        refusal = "按钮 " + row.button + " 已经打开别的页面";
    if (!refusal.empty()) {
        const std::string_view name = page_name(row.page);
        engine::log_error("HUD 页面 {}: {}，这一行不加",
                          name.empty() ? std::to_string(static_cast<int>(row.page)) : std::string(name), refusal);
        return false;
    }
    // Growth can move the rows, so don't keep a pointer from find() or a view from prefab() across
    // an add().
    rows_.push_back(std::move(row));
    return true;
}

const PageRow* HudPageTable::find(PAGE page) const {
    for (const PageRow& row : rows_)
        if (row.page == page) return &row;
    return nullptr;
}

std::string_view HudPageTable::prefab(PAGE page) const {
    const PageRow* row = find(page);
    return row ? std::string_view(row->prefab) : std::string_view{};
}

}  // namespace game
