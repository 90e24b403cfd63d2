/*
 * Draws the tower page from two services, Master for where the hero is and TowerState for the best
 * floor, and starts a climb from it. The texts that change are recomputed in update_ui, which runs
 * once from ready and again on two bus events or when one of two Master fields changes. start
 * tests the location again at the moment of the press and, if the hero is free, leaves the page
 * and raises start_climb_tower.
 */
#include "game/tower/tower.h"

#include <string>

#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/tower/tower_state.h"
#include "game/ui/page_host.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {

std::string where_the_hero_is(const Master& master) {
    switch (master.current_location()) {
        case Const::LOCATIONS::TOWER:
            return "爬塔中：第 " + std::to_string(master.current_tower_level()) + " 层";
        case Const::LOCATIONS::DUNGEON:
            return "副本挑战中";
        default:
            return "英雄在主世界，可以开始爬塔";
    }
}

}  // namespace

// The local static is built on the first call, after Control's, so initialisation order between
// source files does not matter.
const engine::ClassInfo& Tower::static_class_info() {
    static const engine::ClassInfo info("Tower", &engine::Control::static_class_info());
    return info;
}

void Tower::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text(TITLE);
    if (auto* button = get_node_as<engine::BaseButton>("%StartBtn"))
        button->pressed.connect(*this, [this] { start(); });
    auto& bus = engine::service<EventBus>();
    bus.exit_tower.connect(*this, [this] { update_ui(); });
    bus.load_save.connect(*this, [this] { update_ui(); });
    // Master raises this for other fields too; the page redraws only for the two its state text
    // and button depend on.
    engine::service<Master>().field_changed.connect(*this, [this](std::string_view field) {
        if (field == "current_location" || field == "current_tower_level") update_ui();
    });
    // None of the signals above has fired yet, so the first texts are set here.
    update_ui();
}

void Tower::update_ui() {
    const Master& master = engine::service<Master>();
    const bool on_the_field = master.current_location() == Const::LOCATIONS::WORLD;
    if (auto* label = get_node_as<engine::Label>("%BestLabel"))
        label->set_text("当前最佳成绩：" + std::to_string(engine::service<TowerState>().current_best_level()) + " 层");
    if (auto* label = get_node_as<engine::Label>("%StateLabel")) label->set_text(where_the_hero_is(master));
    if (auto* button = get_node_as<engine::Button>("%StartBtn")) {
        button->set_disabled(!on_the_field);
        button->set_text(on_the_field ? "开始爬塔" : "挑战进行中");
    }
}

void Tower::start() {
    auto& bus = engine::service<EventBus>();
    // A second tap, or a dungeon under way: one fight at a time.
    if (engine::service<Master>().current_location() != Const::LOCATIONS::WORLD) {
        bus.new_tips.emit(BUSY_TIP);
        return;
    }
    // The page is sent home first, so listeners of start_climb_tower run after that.
    return_home(*this);
    bus.start_climb_tower.emit();
}

}  // namespace game
