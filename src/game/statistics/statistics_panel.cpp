/*
 * Lists the lifetime figures as pairs of caption and value and keeps the values current while the
 * panel is in view. rows() builds the pairs from the state alone; show_rows() makes labels from
 * them on its first call and later matches pairs to labels by position. That matching relies on
 * rows() giving the same rows in the same order on each call. process() times the renewals.
 */
#include "game/statistics/statistics_panel.h"

#include <cmath>

#include "engine/core/services.h"
#include "engine/text/number_format.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/items/item_texts.h"
#include "game/statistics/statistics_state.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/title_bar.h"
#include "game/welcome/offline_summary.h"

namespace game {

namespace {

constexpr double ROWS_RENEW_SECONDS = 1;

std::string count(std::int64_t n) { return engine::format_big_number(static_cast<double>(n)); }
// Floored before formatting, so 99.9 is passed on as 99.
std::string amount(double x) { return engine::format_big_number(std::floor(x)); }

}  // namespace

const engine::ClassInfo& StatisticsPanel::static_class_info() {
    static const engine::ClassInfo info("StatisticsPanel", &PagePanel::static_class_info());
    return info;
}

std::vector<std::pair<std::string, std::string>> StatisticsPanel::rows(const StatisticsState& s) {
    std::vector<std::pair<std::string, std::string>> out{
        {"游戏时间", duration_text(static_cast<std::int64_t>(s.play_seconds()))},
        {"击杀敌人", count(s.kills())},
        {"阵亡次数", count(s.deaths())},
        {"造成伤害", amount(s.damage_dealt())},
        {"承受伤害", amount(s.damage_taken())},
        {"最高一击", amount(s.best_hit())},
        {"最高关卡", "第 " + std::to_string(s.highest_stage()) + " 关"},
        {"爬塔最高层", std::to_string(s.best_tower_floor()) + " 层"},
    };
    // One row for each quality, in the enum's order. The cast from the index relies on the members
    // being numbered from 0 without gaps.
    for (int q = 0; q < static_cast<int>(Const::member_count<Const::EQUIPMENT_QUALITY>); ++q) {
        const auto quality = static_cast<Const::EQUIPMENT_QUALITY>(q);
        out.emplace_back("获得" + std::string(quality_word(quality)) + "装备", count(s.items_found_of(quality)));
    }
    out.emplace_back("抽卡次数", count(s.gacha_pulls()));
    out.emplace_back("抽到伙伴", count(s.companions_gained()));
    out.emplace_back("通关副本", count(s.dungeons_won()));
    return out;
}

void StatisticsPanel::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->cancel_callable = [this] { close(); };
    show_rows();
}

void StatisticsPanel::close() {
    play_interface_click();
    queue_free();
}

// The time adds up whether or not the panel is visible, so once a second has passed out of view,
// the first tick in view renews the rows at once.
void StatisticsPanel::process(double delta) {
    since_shown_ += delta;
    if (since_shown_ >= ROWS_RENEW_SECONDS && is_visible_in_tree()) show_rows();
}

void StatisticsPanel::show_rows() {
    // Reset before the list is looked up, so a scene without one is tried again after a second and
    // not on every tick.
    since_shown_ = 0;
    auto* list = get_node_as<engine::VBoxContainer>("%Rows");
    if (!list) return;
    const auto figures = rows(engine::service<StatisticsState>());
    // Made once; afterwards only the values change.
    if (list->get_child_count() == 0) {
        for (const auto& [caption, value] : figures) {
            auto row = std::make_unique<engine::HBoxContainer>();
            row->set_name(caption);
            auto name = std::make_unique<engine::Label>();
            name->set_text(caption);
            // The caption takes the row's spare width, which pushes the value to the far side.
            name->set_h_size_flags(engine::size_flags::EXPAND_FILL);
            auto shown = std::make_unique<engine::Label>();
            // The renewal loop below finds the value label by this name, so the two must stay the
            // same.
            shown->set_name("Value");
            shown->set_font_color(get_theme().gold);
            shown->set_bold(true);
            // The row takes ownership of both labels, and the list then takes the row; the local
            // pointers are empty after the moves.
            row->add_child(std::move(name));
            row->add_child(std::move(shown));
            list->add_child(std::move(row));
        }
    }
    // Bounded by both sizes, because the list is filled only if it had no children: rows already
    // placed there may be fewer than the figures. A child without a "Value" label is skipped.
    for (std::size_t i = 0; i < figures.size() && i < list->get_child_count(); ++i)
        if (auto* value = dynamic_cast<engine::Label*>(list->get_child(i)->find_child("Value", false)))
            value->set_text(figures[i].second);
}

}  // namespace game
