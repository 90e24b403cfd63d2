/*
 * Carries a skill on an icon button and reports it through `selected` when pressed; the free
 * functions add such a button to a grid and keep one marked.
 */
#include "game/skills/skill_btn.h"

#include "engine/core/services.h"
#include "game/global/builder.h"

namespace game {

const engine::ClassInfo& SkillBtn::static_class_info() {
    static const engine::ClassInfo info("SkillBtn", &engine::Button::static_class_info());
    return info;
}

void SkillBtn::set_data(TesselAbilityPtr ability) {
    if (!ability) return;
    data_ = std::move(ability);
    set_icon(data_->icon_path);
}

void SkillBtn::ready() {
    pressed.connect(*this, [this] {
        // A button without data stays silent.
        if (data_) selected.emit(data_);
    });
}

SkillBtn* add_skill_btn(engine::Node& grid, TesselAbilityPtr ability) {
    std::unique_ptr<engine::Node> node = engine::service<Builder>().build_a_info_skill_btn();
    if (!dynamic_cast<SkillBtn*>(node.get())) return nullptr;
    // The grid owns the button from here, and callers get a plain pointer that must not outlive
    // it.
    auto* button = static_cast<SkillBtn*>(grid.add_child(std::move(node)));
    button->set_data(std::move(ability));
    return button;
}

void mark_chosen_skill(engine::Node& grid, const SkillBtn* chosen) {
    for (engine::Node* child : grid.get_children())
        if (auto* button = dynamic_cast<SkillBtn*>(child)) button->set_button_pressed(button == chosen);
}

}  // namespace game
