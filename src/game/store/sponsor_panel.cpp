/*
 * Counts down on a label and then runs `finished`, unless the player closes the panel first. The
 * countdown is a coroutine started in ready; it and close() share closing_, so only the first of
 * the two to finish acts.
 */
#include "game/store/sponsor_panel.h"

#include <string>

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "game/ui/interface_click.h"

namespace game {

namespace {

// The text must contain "%d": without it find gives npos and replace throws.
std::string countdown_text(int seconds) {
    std::string text = SponsorPanel::COUNTDOWN_TEXT;
    return text.replace(text.find("%d"), 2, std::to_string(seconds));
}

}  // namespace

const engine::ClassInfo& SponsorPanel::static_class_info() {
    static const engine::ClassInfo info("SponsorPanel", &engine::CanvasLayer::static_class_info());
    return info;
}

void SponsorPanel::ready() {
    if (auto* close_btn = get_node_as<engine::BaseButton>("%CloseBtn"))
        close_btn->pressed.connect(*this, [this] {
            play_interface_click();
            close();
        });
    // Nothing behind the panel takes a press while it counts.
    if (auto* dim = get_node_as<engine::Control>("%Dim")) engine::service<engine::Gui>().push_modal(*dim);
    start(count_down());
}

engine::Task SponsorPanel::count_down() {
    // With SECONDS at 5 the label shows 5, 4, 3, 2 and 1, one second each.
    for (int left = SECONDS; left > 0; --left) {
        if (auto* label = get_node_as<engine::Label>("%Countdown")) label->set_text(countdown_text(left));
        co_await wait(1.0);
    }
    // If the coroutine still resumes after a close, it must not grant the reward.
    if (closing_) co_return;
    closing_ = true;
    if (finished) finished();
    queue_free();
}

void SponsorPanel::close() {
    if (closing_) return;
    closing_ = true;
    queue_free();
}

}  // namespace game
