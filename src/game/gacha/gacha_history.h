// GachaHistory: the gacha page's pull history (抽卡记录, node "GachaHistory" of "Scene/UI/Gacha"): every draw
// GachaState keeps, newest first, a page of rows at a time (time, pool, result, whether a companion already owned
// became its memory). Built anew each time it opens or turns a page. Owned by the page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/gacha/gacha_record.h"
#include "game/ui/page_host.h"

namespace game {

class GachaHistory : public PagePanel {
public:
    static constexpr std::string_view ROW = "Scene/UI/GachaHistoryRow";
    static constexpr std::size_t ROWS_PER_PAGE = 20;
    static constexpr const char* EMPTY_TEXT = "暂无抽卡记录";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Shown at its first page.
    void open();
    // 0 is the newest page.
    void show_page(std::size_t page);
    std::size_t get_page() const { return page_; }
    std::size_t page_count() const;

    // "2026-12-30 21:48" in the clock's zone.
    static std::string time_text(std::int64_t unix_seconds);

    void ready() override;

private:
    std::size_t page_ = 0;
};

}  // namespace game
