/*
 * Builds a question from its prefab, takes the input while it is open and turns a button or key
 * press into one answer. Both answers pass the `answered_` flag, run the caller's callable if
 * there is one and end in dismiss(). ready() registers the popup as modal with the Gui, and both
 * dismiss() and exit_tree() take it off again.
 */
#include "game/ui/widgets/popup.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/widget_motion.h"

namespace game {

std::unique_ptr<Popup> Popup::make(const std::string& title, const std::string& desc, bool show_cancel_btn,
                                   std::function<void()> yes_event, std::function<void()> cancel_event) {
    std::unique_ptr<engine::Node> node = engine::service<Builder>().build(prefabs::POPUP);
    // Checked while `node` still owns the object, so one of the wrong type is freed on return;
    // release() hands over ownership only after the check.
    if (!dynamic_cast<Popup*>(node.get())) {
        engine::log_warn("预制体 {} 缺失或不是弹窗", prefabs::POPUP);
        return nullptr;
    }
    std::unique_ptr<Popup> popup(static_cast<Popup*>(node.release()));
    popup->set_title(title);
    popup->set_desc(desc);
    popup->set_show_cancel_btn(show_cancel_btn);
    popup->yes_event = std::move(yes_event);
    popup->cancel_event = std::move(cancel_event);
    return popup;
}

namespace {
// May be nullptr, so each caller checks it; the popup then works without being modal.
engine::Gui* gui() { return engine::Services::current().find<engine::Gui>(); }
}  // namespace

const engine::ClassInfo& Popup::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Popup", &engine::Control::static_class_info());
        i.property("title", &Popup::get_title, &Popup::set_title);
        i.property("desc", &Popup::get_desc, &Popup::set_desc);
        i.property("show_cancel_btn", &Popup::get_show_cancel_btn, &Popup::set_show_cancel_btn);
        return i;
    }();
    return info;
}

void Popup::set_title(const std::string& title) {
    title_ = title;
    apply();
}

void Popup::set_desc(const std::string& desc) {
    desc_ = desc;
    apply();
}

void Popup::set_show_cancel_btn(bool show) {
    show_cancel_btn_ = show;
    apply();
}

void Popup::apply() {
    if (auto* label = get_node_as<engine::Label>("%TitleLabel")) label->set_text(title_);
    // The centring tags are added only here, so get_desc() returns the text as it was given.
    if (auto* label = get_node_as<engine::Label>("%DescLabel")) label->set_text("[center]" + desc_ + "[/center]");
    if (auto* button = get_node_as<engine::Button>("%CancelBtn")) button->set_visible(show_cancel_btn_);
}

void Popup::ready() {
    if (auto* button = get_node_as<engine::Button>("%YesBtn")) button->pressed.connect(*this, [this] { press_yes(); });
    if (auto* button = get_node_as<engine::Button>("%CancelBtn"))
        button->pressed.connect(*this, [this] { press_cancel(); });
    apply();
    // Nothing behind an open question can be pressed.
    if (engine::Gui* g = gui()) g->push_modal(*this);
    if (auto* pivot = get_node_as<engine::Node2D>("%Pivot")) pop_in(*pivot);
}

// Covers a popup taken out of the tree without an answer, which never reaches dismiss() and would
// otherwise stay registered as modal.
void Popup::exit_tree() {
    if (engine::Gui* g = gui()) g->remove_modal(*this);
}

void Popup::press_yes() {
    if (answered_) return;
    // Set before anything else runs, since the popup is hidden only at the end: a callable that
    // leads to another press, Yes or Cancel, finds the question already answered.
    answered_ = true;
    play_interface_click();
    // A copy: the callable may open the next popup or free what owns it.
    if (auto call = yes_event) call();
    dismiss();
}

void Popup::press_cancel() {
    if (answered_) return;
    answered_ = true;
    play_interface_click();
    // Listeners of both signals run before cancel_event, while the popup is still visible.
    closed.emit();
    engine::service<EventBus>().hide_color.emit();
    // Copied for the same reason as in press_yes(); an empty callable is skipped.
    if (auto call = cancel_event) call();
    dismiss();
}

void Popup::dismiss() {
    // Hidden and off the modal list at once, because queue_free() leaves the node alive for the
    // rest of the frame, in which it would still hold back presses meant for what lies behind.
    hide();
    if (engine::Gui* g = gui()) g->remove_modal(*this);
    queue_free();
}

void Popup::gui_input(engine::InputEvent& event) {
    // An echo is the repeat of a held key: a Return held down since before the popup opened must
    // not answer it. Keys that give no answer stay unhandled.
    if (event.kind != engine::InputKind::KEY || !event.pressed || event.echo) return;
    if (event.key == "Escape") {
        if (show_cancel_btn_) {
            press_cancel();
        } else {
            press_yes();
        }
        event.handled = true;
    } else if (event.key == "Return" || event.key == "Keypad Enter") {
        press_yes();
        event.handled = true;
    }
}

}  // namespace game
