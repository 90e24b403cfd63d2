/*
 * Closes a panel on its button or on Escape or Return, all through close(). A subclass with its
 * own ready() must call this one, or the button stays unconnected.
 */
#include "game/ui/widgets/tap_to_close_panel.h"

#include "engine/input/input_event.h"
#include "engine/ui/base_button.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/widget_motion.h"

namespace game {

void TapToClosePanel::ready() {
    if (auto* button = get_node_as<engine::BaseButton>("%CloseBtn"))
        button->pressed.connect(*this, [this] { close(); });
    if (auto* pivot = get_node_as<engine::Node2D>("%Pivot")) pop_in(*pivot);
}

void TapToClosePanel::close() {
    // A second press before the node is freed must not click again.
    if (is_queued_for_deletion()) return;
    play_interface_click();
    hide();
    queue_free();
}

void TapToClosePanel::unhandled_input(engine::InputEvent& event) {
    if (!is_visible_in_tree() || (!event.is_key_press("Escape") && !event.is_key_press("Return"))) return;
    close();
    event.handled = true;
}

}  // namespace game
