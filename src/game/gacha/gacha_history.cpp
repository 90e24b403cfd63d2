/*
 * Shows the pull history one page at a time, rebuilding the rows from GachaState whenever a page
 * is chosen. The buttons and open() all go through show_page(), which clamps the page number,
 * fills the rows and then updates the page label and the buttons. page_ is the only state kept
 * here; the records are read afresh on each call, so new pulls appear the next time a page is
 * shown.
 */
#include "game/gacha/gacha_history.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/friends/friend_rows.h"
#include "game/gacha/gacha_card.h"
#include "game/gacha/gacha_draw.h"
#include "game/gacha/gacha_state.h"
#include "game/global/builder.h"
#include "game/global/master.h"
#include "game/global/time_manager.h"
#include "game/resources/time_resource.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

const engine::ClassInfo& GachaHistory::static_class_info() {
    static const engine::ClassInfo info("GachaHistory", &PagePanel::static_class_info());
    return info;
}

void GachaHistory::ready() {
    if (auto* bar = get_node_as<TitleBar>("%HistoryTitleBar"))
        bar->cancel_callable = [this] {
            play_interface_click();
            close_panel();
        };
    if (auto* button = get_node_as<engine::BaseButton>("%PrevBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            // page_ is unsigned: 0 - 1 would wrap to a huge number, which show_page() would clamp
            // to the last page.
            if (page_ > 0) show_page(page_ - 1);
        });
    if (auto* button = get_node_as<engine::BaseButton>("%NextBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            // No upper check is needed, as show_page() stops at the last page.
            show_page(page_ + 1);
        });
}

void GachaHistory::open() {
    // The rows are rebuilt before the panel becomes visible, so the previous page is not seen.
    show_page(0);
    show();
}

std::size_t GachaHistory::page_count() const {
    const std::size_t n = engine::service<GachaState>().history()->items.size();
    // Rounds up: 20 records make 1 page and 21 make 2. An empty history still counts as 1 page,
    // which keeps page_count() - 1 from wrapping below zero.
    return std::max<std::size_t>(1, (n + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
}

void GachaHistory::show_page(std::size_t page) {
    // With 45 records there are 3 pages, so asking for page 7 gives page 2, and the loop below
    // runs over records 40 to 44.
    page_ = std::min(page, page_count() - 1);
    auto* rows = get_node("%HistoryRows");
    if (!rows) return;
    clear_rows(*this, *rows);
    const std::vector<GachaRecordPtr> records = engine::service<GachaState>().newest_first();
    const Master& master = engine::service<Master>();
    const std::size_t from = page_ * ROWS_PER_PAGE;
    for (std::size_t i = from; i < std::min(records.size(), from + ROWS_PER_PAGE); ++i) {
        const GachaRecord& record = *records[i];
        auto row = engine::service<Builder>().build(ROW);
        if (!row) continue;
        const GachaPoolPtr pool = master.get_gacha_pool_by_id(record.pool);
        // Captures the row by reference, so it may be used only until the row is moved into the
        // list.
        auto set = [&row](const char* path, const std::string& text) {
            if (auto* label = row->get_node_as<engine::Label>(path)) label->set_text(text);
        };
        set("%TimeLabel", time_text(record.time));
        set("%PoolLabel", pool ? pool->name : std::to_string(record.pool));
        set("%ResultLabel", draw_text(record.type, record.value));
        set("%DupLabel", record.duplicate ? GachaCard::DUPLICATE_TEXT : "");
        rows->add_child(std::move(row));
    }
    if (auto* empty = get_node_as<engine::Label>("%HistoryEmptyLabel")) {
        empty->set_text(EMPTY_TEXT);
        empty->set_visible(records.empty());
    }
    if (auto* label = get_node_as<engine::Label>("%PageLabel"))
        label->set_text(std::to_string(page_ + 1) + " / " + std::to_string(page_count()));
    if (auto* prev = get_node_as<engine::BaseButton>("%PrevBtn")) prev->set_disabled(page_ == 0);
    if (auto* next = get_node_as<engine::BaseButton>("%NextBtn")) next->set_disabled(page_ + 1 >= page_count());
}

std::string GachaHistory::time_text(std::int64_t unix_seconds) {
    const TimeResourcePtr t = TimeResource::at(engine::service<TimeManager>().clock(), unix_seconds);
    const std::int64_t s = t->second_of_day;
    char text[32];
    // The date is one number of the form yyyymmdd: 20261230 splits into 2026, 12 and 30. The time
    // comes from the second of the day: 78480 gives 21:48.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", static_cast<int>(t->date / 10000),
                  static_cast<int>(t->date / 100 % 100), static_cast<int>(t->date % 100), static_cast<int>(s / 3600),
                  static_cast<int>(s / 60 % 60));
    return text;
}

}  // namespace game
