/*
 * Keeps the title and the back button's visibility as stored values and copies them to the child
 * nodes through apply(). Setters may run before those children can be found, because ready()
 * applies the values once more.
 */
#include "game/ui/widgets/title_bar.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ui/page_host.h"

namespace game {

const engine::ClassInfo& TitleBar::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("TitleBar", &engine::Control::static_class_info());
        i.property("title_text", &TitleBar::get_title_text, &TitleBar::set_title_text);
        i.property("show_cancel_btn", &TitleBar::get_show_cancel_btn, &TitleBar::set_show_cancel_btn);
        return i;
    }();
    return info;
}

void TitleBar::set_title_text(const std::string& text) {
    title_text_ = text;
    apply();
}

void TitleBar::set_show_cancel_btn(bool show) {
    show_cancel_btn_ = show;
    apply();
}

void TitleBar::cancel() {
    if (cancel_callable) {
        // A copy: the callable may remove the page, and this bar with it.
        auto call = cancel_callable;
        call();
        // Leaves without touching a member, since the bar may be gone once the call returns.
        return;
    }
    return_home(*this);
}

void TitleBar::ready() {
    if (auto* button = get_node_as<engine::Button>("%CancelBtn")) button->pressed.connect(*this, [this] { cancel(); });
    apply();
}

// A child that is missing is skipped, while the value stays stored for the next call.
void TitleBar::apply() {
    if (auto* label = get_node_as<engine::Label>("%TitleLabel")) label->set_text(title_text_);
    if (auto* button = get_node_as<engine::Button>("%CancelBtn")) button->set_visible(show_cancel_btn_);
}

}  // namespace game
