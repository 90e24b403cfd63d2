/*
 * Fills the character page with the hero's level, name and property rows, all read afresh from
 * Master by update_ui(). A single callback serves the visibility signal and two bus signals, and
 * does nothing while the page is hidden. Becoming visible therefore has to trigger a refresh of
 * its own, to catch up on changes skipped meanwhile.
 */
#include "game/ui/inventory/character_panel.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/resources/character_data.h"
#include "game/statistics/statistics_panel.h"
#include "game/ui/interface_click.h"
#include "game/ui/inventory/property_info_item.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

const engine::ClassInfo& CharacterPanel::static_class_info() {
    static const engine::ClassInfo info("CharacterPanel", &engine::Control::static_class_info());
    return info;
}

void CharacterPanel::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text("角色");
    const auto follow = [this] {
        if (is_visible_in_tree()) update_ui();
    };
    visibility_changed.connect(*this, follow);
    // While shown it follows the hero, who keeps fighting behind the page: recomputations, gains and hits.
    auto& bus = engine::service<EventBus>();
    bus.player_data_change.connect(*this, follow);
    bus.update_ui.connect(*this, follow);
    // The signals only report later changes, so a page that is already visible needs this first
    // fill.
    follow();
    if (auto* button = get_node_as<engine::Button>("%StatisticsBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            // The statistics panel becomes a child of this page, which then owns it.
            if (auto panel = engine::service<Builder>().build(StatisticsPanel::SCENE)) add_child(std::move(panel));
        });
}

void CharacterPanel::update_ui() {
    auto& master = engine::service<Master>();
    // Without hero data the level is blanked, while the name and the rows are still updated.
    if (auto* label = get_node_as<engine::Label>("%LevelLabel"))
        label->set_text(master.player_output_data ? fmt::format("Lv.{}", master.player_output_data->level()) : "");
    if (auto* label = get_node_as<engine::Label>("%NameLabel")) label->set_text(master.player_name());
    // Only direct children of the grid are refreshed, and those of another class are passed over.
    if (engine::Node* grid = get_node("%Propertys"))
        for (engine::Node* child : grid->get_children())
            if (auto* row = dynamic_cast<PropertyInfoItem*>(child)) row->update_value();
}

}  // namespace game
