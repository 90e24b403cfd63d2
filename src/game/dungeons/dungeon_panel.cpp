/*
 * Fills the dungeon list once, keeps the coin label current and follows a fight through the event
 * bus. enter_dungeon stores the dungeon and clears won_, a success sets won_ and shows the victory
 * popup, and exit_dungeon plays the defeat sound if there was no win, then forgets the dungeon.
 * The handlers rely on the events coming in that order.
 */
#include "game/dungeons/dungeon_panel.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/label.h"
#include "game/dungeons/dungeon_info_panel.h"
#include "game/dungeons/dungeon_item_ui.h"
#include "game/dungeons/victory.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/records/dungeon_data.h"
#include "game/ui/hud/hud.h"
#include "game/ui/widgets/modal_queue.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

const engine::ClassInfo& DungeonPanel::static_class_info() {
    static const engine::ClassInfo info("DungeonPanel", &engine::Control::static_class_info());
    return info;
}

DungeonInfoPanel* DungeonPanel::get_info_panel() const { return get_node_as<DungeonInfoPanel>("%DungeonInfoPanel"); }

void DungeonPanel::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text(TITLE);
    fill_rows();
    show_coins();
    auto& bus = engine::service<EventBus>();
    bus.enter_dungeon.connect(*this, [this](const DungeonDataPtr& dungeon) {
        fighting_ = dungeon;
        won_ = false;
    });
    bus.enter_dungeon_and_success.connect(*this, [this] { on_won(); });
    bus.exit_dungeon.connect(*this, [this] { on_left(); });
    engine::service<Master>().field_changed.connect(*this, [this](std::string_view field) {
        if (field == "coins") show_coins();
    });
}

void DungeonPanel::fill_rows() {
    auto* list = get_node_as<engine::Control>("%DungeonList");
    if (!list) return;
    const Master& master = engine::service<Master>();
    Builder& builder = engine::service<Builder>();
    // The rows come in file order with duplicates kept, so an id that appears twice gets two
    // entries.
    for (const auto& row : master.tables().TbDungeons.get_data_list()) {
        auto node = builder.build(DungeonItemUi::SCENE);
        auto* item = dynamic_cast<DungeonItemUi*>(node.get());
        // A build that fails or gives another class skips only this row, and `node` frees whatever
        // was built.
        if (!item) continue;
        item->set_dungeon(master.get_dungeon_by_id(row->id), get_info_panel());
        list->add_child(std::move(node));
    }
}

void DungeonPanel::show_coins() {
    if (auto* label = get_node_as<engine::Label>("%CoinsLabel"))
        label->set_text("金币：" + std::to_string(engine::service<Master>().coins()));
}

void DungeonPanel::on_won() {
    // Set before the early returns, so a win whose popup cannot be shown still keeps on_left from
    // playing the defeat sound.
    won_ = true;
    if (!fighting_) return;
    auto* hud = dynamic_cast<Hud*>(find_page_host(*this));
    auto victory = Victory::make(*fighting_);
    if (!hud || !hud->get_modals() || !victory) {
        engine::log_warn("没有界面可以显示副本胜利");
        return;
    }
    hud->get_modals()->push(std::move(victory), *hud);
}

void DungeonPanel::on_left() {
    // The hero fell: the failure popup is the hero's, the sound is the dungeon's.
    if (fighting_ && !won_) engine::service<SoundManager>().play_sound(DEFEAT_SOUND);
    // With the dungeon forgotten, a second exit_dungeon for the same fight stays silent.
    fighting_.reset();
}

}  // namespace game
