// The HUD's side of the shared widgets: popups, tips, damage numbers, the stat comparison and the item tooltips.

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scene_tree.h"
#include "game/global/builder.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/ui/hud/hud.h"
#include "game/ui/tooltip/item_tool_tip.h"
#include "game/ui/widgets/damage_lable.h"
#include "game/ui/widgets/modal_queue.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/property_contrast.h"
#include "game/ui/widgets/tips.h"

namespace game {

namespace {

// The prefab as the class it must be, or nothing (logged).
template <class T>
std::unique_ptr<T> build_as(std::string_view prefab) {
    std::unique_ptr<engine::Node> node = engine::service<Builder>().build(prefab);
    if (!dynamic_cast<T*>(node.get())) {
        engine::log_warn("HUD: 预制体 {} 缺失或类型不对", prefab);
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(node.release()));
}

}  // namespace

void Hud::install_tool_tips() {
    auto active = build_as<ItemToolTip>(ItemToolTip::SCENE);
    auto differ = build_as<ItemToolTip>(ItemToolTip::SCENE);
    if (!active || !differ) return;
    active->set_name("ItemToolTip");
    differ->set_name("DifferToolTip");
    differ->set_differed_item(true);
    ItemToolTip* shown = add_child(std::move(active));
    shown->set_target_differ_item(add_child(std::move(differ)));
}

void Hud::new_tip(const std::string& text) {
    auto tip = build_as<Tips>(Tips::SCENE);
    if (!tip) return;
    tip->set_text(text);
    add_child(std::move(tip));
}

void Hud::show_popup(const std::string& title, const std::string& desc, bool show_cancel_btn,
                     std::function<void()> yes_event, std::function<void()> cancel_event) {
    present_popup(Popup::make(title, desc, show_cancel_btn, std::move(yes_event), std::move(cancel_event)));
}

void Hud::present_popup(std::unique_ptr<Popup> popup, bool first) {
    hide_color_rect();
    if (!popup) return;
    popup->closed.connect(*this, [this] { hide_color_rect(); });
    // Heard when it shows, which may be after the ones before it were answered.
    popup->tree_entered.connect(*this, [] { engine::service<SoundManager>().play_ui_sound(Master::POPUP_SOUNDS); });
    modals_->push(std::move(popup), *this, first);
}

void Hud::show_damage_number(engine::Vec2 pos, const std::string& text, bool crit) {
    // A number nobody will see is not built; the hit's draw is taken all the same.
    if (get_tree() && get_tree()->is_never_drawn()) {
        DamageLable::take_hit_draw();
        return;
    }
    auto label = build_as<DamageLable>(prefabs::DAMAGE_LABEL);
    if (!label) return;
    label->set_up(pos, text, crit);
    // Under the bars and the pages: a number belongs to the fight, not to a screen opened over it.
    engine::Node* numbers = get_node("%DamageNumbers");
    (numbers ? numbers : this)->add_child(std::move(label));
}

void Hud::show_property_contrast(const engine::MapPtr& info) {
    const engine::MapPtr data = info ? info : engine::make_map();
    // Only the latest change is worth showing.
    if (auto* waiting = modals_->find<PropertyContrast>()) {
        waiting->show_animation(data);
        return;
    }
    auto panel = build_as<PropertyContrast>(PropertyContrast::SCENE);
    engine::Node* container = get_node("%PropertyChangeContainer");
    if (!panel || !container) return;
    panel->show_animation(data);
    modals_->push(std::move(panel), *container);
}

}  // namespace game
