/*
 * Turns an offline summary into a popup by one of two routes. The plain one is sent as a
 * show_popup event. With a full bag and a HUD in the world, the popup is built here, given an
 * extra button and pushed to the HUD's modal queue.
 */
#include "game/welcome/welcome_back.h"

#include "engine/ui/button.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/ui/hud/hud.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/modal_queue.h"
#include "game/ui/widgets/popup.h"

namespace game {

WelcomeBack::WelcomeBack(EventBus& bus, Master& master) : bus_(bus), master_(master) {
    master_.show_offline_summary = [this](const OfflineSummary& summary) { show(summary); };
}

// The callable captured `this`, so it has to be cleared before the object goes. Master must
// outlive this object for that.
WelcomeBack::~WelcomeBack() { master_.show_offline_summary = nullptr; }

void WelcomeBack::show(const OfflineSummary& summary) {
    engine::Node* world = master_.world.get();
    auto* hud = world ? dynamic_cast<Hud*>(world->find_child("Hud", false)) : nullptr;
    if (!summary.bag_full || !hud) {
        bus_.show_popup.emit(Master::OFFLINE_REWARD_TITLE, summary_text(summary));
        return;
    }
    std::unique_ptr<Popup> popup = Popup::make(Master::OFFLINE_REWARD_TITLE, summary_text(summary), false, {}, {});
    engine::Node* buttons = popup ? popup->find_child("Buttons") : nullptr;
    if (!buttons) return;
    auto bag = std::make_unique<engine::Button>(BAG_BUTTON_TEXT);
    bag->set_name(BAG_BUTTON);
    bag->set_custom_minimum_size({300, 112});
    // Taken before the unique_ptr is moved into the queue. The button sits inside the popup, so
    // the pointer serves its handler; the HUD is not owned here and is held weakly instead.
    Popup* shown = popup.get();
    engine::WeakRef<Hud> to(hud);
    bag->pressed.connect(*shown, [shown, to] {
        play_interface_click();
        if (to) to->change_page(PAGE::INVENTORY);
        shown->press_yes();
    });
    // Before 确定, which stays the confirming button on the right.
    buttons->add_child(std::move(bag));
    buttons->move_child(buttons->find_child(BAG_BUTTON, false), 0);
    hud->get_modals()->push(std::move(popup), *hud);
}

}  // namespace game
