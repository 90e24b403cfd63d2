/*
 * Lists the chances of the offered pools as headings and rows of labels. open() empties the list,
 * adds the requested pool and then the others, and add_pool() lays out the lines that
 * published_odds() returns. No odds are computed or kept here, so what is shown follows the pool
 * tables at the moment of opening.
 */
#include "game/gacha/gacha_odds.h"

#include <memory>
#include <string>

#include "engine/core/services.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/friends/friend_rows.h"
#include "game/gacha/gacha_draw.h"
#include "game/global/master.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {

std::unique_ptr<engine::Label> text_label(const std::string& text, engine::TextRole role, const char* colour) {
    auto label = std::make_unique<engine::Label>();
    label->set_text(text);
    label->set_role(role);
    label->set_font_color(engine::Color::from_hex(colour));
    return label;
}

}  // namespace

const engine::ClassInfo& GachaOdds::static_class_info() {
    static const engine::ClassInfo info("GachaOdds", &PagePanel::static_class_info());
    return info;
}

void GachaOdds::ready() {
    if (auto* bar = get_node_as<TitleBar>("%OddsTitleBar"))
        bar->cancel_callable = [this] {
            play_interface_click();
            close_panel();
        };
    // The rules are fixed text, so they are set once and not on each opening.
    if (auto* rules = get_node_as<engine::Label>("%RulesLabel")) rules->set_text(RULES);
}

void GachaOdds::open(std::int64_t first) {
    auto* list = get_node("%OddsList");
    if (!list) return;
    // Rows from an earlier opening are removed first; otherwise the pools would be listed again
    // below them.
    clear_rows(*this, *list);
    add_pool(*list, first);
    for (const std::int64_t id : offered_pool_ids(engine::service<Master>()))
        if (id != first) add_pool(*list, id);
    // Returns to the top, where the requested pool stands, even if the panel was scrolled down
    // before.
    if (auto* scroll = get_node_as<engine::ScrollContainer>("%OddsScroll")) scroll->set_scroll_vertical(0);
    show();
}

void GachaOdds::add_pool(engine::Node& list, std::int64_t id) {
    const Master& master = engine::service<Master>();
    const GachaPoolPtr pool = offered_pool(master, id);
    if (!pool) return;
    auto heading = text_label(pool->name + (id == START_POOL_ID ? "（含常驻祈愿的全部奖励）" : ""),
                              engine::TextRole::BODY, "#C3A438");
    heading->set_bold(true);
    heading->set_name("Pool" + std::to_string(id));
    list.add_child(std::move(heading));
    // Starts empty, so the first line opens a group. A heading is added only when the kind
    // changes, which gives one per group because the lines arrive sorted by kind.
    std::string kind;
    for (const OddsLine& line : published_odds(master, *pool)) {
        if (line.kind != kind) {
            kind = line.kind;
            list.add_child(text_label("· " + kind, engine::TextRole::SMALL, "#E0C25A"));
        }
        auto row = std::make_unique<engine::HBoxContainer>();
        row->set_mouse_filter(engine::MouseFilter::IGNORE);
        auto name = text_label(line.text, engine::TextRole::SMALL, "#F2EAD3");
        // The name takes the spare width, which pushes the percentages to the right edge of the
        // row.
        name->set_h_size_flags(engine::size_flags::EXPAND_FILL);
        row->add_child(std::move(name));
        row->add_child(text_label(percent_text(line.hundredths), engine::TextRole::SMALL, "#F2EAD3"));
        list.add_child(std::move(row));
    }
}

}  // namespace game
