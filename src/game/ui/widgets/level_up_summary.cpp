/*
 * Gathers stat changes in one map, merged by key, and redraws the heading and the stat lines from
 * it after each addition. The map lives apart from the child nodes, so changes can come in before
 * or after the panel is added, and ready() draws what has been gathered so far. ready() also holds
 * back the box's input for a moment and gives it back through a tween.
 */
#include "game/ui/widgets/level_up_summary.h"

#include "engine/core/services.h"
#include "engine/scene/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/global/master.h"
#include "game/resources/character_data.h"
#include "game/ui/widgets/stat_lines.h"

namespace game {

namespace {

// The map key that holds the hero's level. It has to match the key in the changes passed in, or
// the heading falls back to the level the hero has now.
constexpr const char* LEVEL_LINE = "等级";

std::string level_text(std::int64_t level) { return "Lv." + std::to_string(level); }

}  // namespace

const engine::ClassInfo& LevelUpSummary::static_class_info() {
    static const engine::ClassInfo info("LevelUpSummary", &engine::Control::static_class_info());
    return info;
}

void LevelUpSummary::add_level_ups(const engine::Map& changes) {
    for (const auto& [key, value] : changes) {
        const engine::ListPtr pair = value.as_list();
        const engine::Variant* shown = changes_->find(key);
        // A stat held as [10, 12] that gets [12, 15] becomes [10, 15]. A new key, or a value that
        // is no usable list, is stored as it came, and show_stat_lines() decides whether it can be
        // drawn.
        const engine::ListPtr first = shown ? shown->as_list() : nullptr;
        if (pair && first && pair->items.size() >= 2 && !first->items.empty())
            changes_->set(key, engine::make_list({first->items[0], pair->items[1]}));
        else
            changes_->set(key, value);
    }
    redraw();
}

void LevelUpSummary::ready() {
    TapToClosePanel::ready();
    redraw();
    if (auto* button = get_node_as<engine::Control>("%CloseBtn")) {
        button->set_mouse_filter(engine::MouseFilter::IGNORE);
        // Bound to the summary: it dies with it.
        const auto tween = create_tween();
        tween->tween_interval(PRESS_GRACE_SECONDS);
        tween->tween_callback([this] {
            // Looked up again when the time is up, so a button that has gone by then is just not
            // found.
            if (auto* box = get_node_as<engine::Control>("%CloseBtn")) box->set_mouse_filter(engine::MouseFilter::STOP);
        });
    }
}

void LevelUpSummary::redraw() {
    if (auto* label = get_node_as<engine::Label>("%LevelLabel")) {
        const engine::Variant* level = changes_->find(std::string(LEVEL_LINE));
        const engine::ListPtr pair = level ? level->as_list() : nullptr;
        if (pair && pair->items.size() >= 2) {
            const std::int64_t from = pair->items[0].to_int();
            const std::int64_t to = pair->items[1].to_int();
            // A range needs more than one level gained: 3 to 6 reads "Lv.3 → Lv.6", 3 to 4 reads
            // only "Lv.4".
            label->set_text(to - from > 1 ? level_text(from) + " → " + level_text(to) : level_text(to));
        } else {
            // Nothing told yet: the level the hero has.
            const Master& master = engine::service<Master>();
            const auto& data = master.player_output_data ? master.player_output_data : master.player_data;
            label->set_text(data ? level_text(data->level()) : std::string());
        }
    }
    engine::Node* items = get_node("%Items");
    if (!items) return;
    show_stat_lines(*items, *changes_);
}

}  // namespace game
