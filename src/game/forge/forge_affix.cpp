/*
 * Holds one row's affix, its forge result and its lock, and mirrors them into a label and a
 * button. The setters store first and draw second, so state given before the child nodes can be
 * reached is not lost.
 */
#include "game/forge/forge_affix.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ui/interface_click.h"

namespace game {

const engine::ClassInfo& ForgeAffix::static_class_info() {
    static const engine::ClassInfo info("ForgeAffix", &engine::Control::static_class_info());
    return info;
}

void ForgeAffix::ready() {
    if (auto* lock = get_node_as<engine::Button>("%LockBtn")) {
        lock->pressed.connect(*this, [this] {
            play_interface_click();
            set_locked(!locked_);
        });
    }
    // The forge page sets the affix before it adds the row to the tree, so the stored state is
    // drawn again here.
    set_locked(locked_);
    set_current_affix(current_affix_);
}

void ForgeAffix::set_current_affix(AffixItemPtr affix) {
    current_affix_ = std::move(affix);
    forged_affix_.reset();
    show_text(current_affix_ ? current_affix_->desc : EMPTY_TEXT);
}

void ForgeAffix::set_locked(bool locked) {
    locked_ = locked;
    if (auto* lock = get_node_as<engine::Button>("%LockBtn")) lock->set_icon(locked ? LOCK_ICON : UNLOCK_ICON);
}

void ForgeAffix::show_forged(AffixItemPtr affix) {
    // current_affix_ is left alone, so another forge starts from the same affix and not from this
    // result.
    forged_affix_ = std::move(affix);
    show_text(forged_affix_ ? forged_affix_->desc : DROPPED_TEXT);
}

void ForgeAffix::show_text(const std::string& text) {
    if (auto* label = get_node_as<engine::Label>("%DescLabel")) label->set_text(text);
}

}  // namespace game
