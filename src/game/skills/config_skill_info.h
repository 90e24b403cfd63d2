// ConfigSkillInfo: one of the seven loadout tabs (prefab "Scene/UI/ConfigSkillInfo"): the main slot `MainSkill`
// and the sub slots under `SubSkills`. Whatever fills the main slot becomes the parent of every sub slot.
// Owned by the loadout page's tab container.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/box_container.h"

namespace game {

class MainSkill;

class ConfigSkillInfo : public engine::VBoxContainer {
public:
    static constexpr std::string_view SCENE = "Scene/UI/ConfigSkillInfo";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_ui_id() const { return ui_id_; }
    void set_ui_id(std::int64_t id) { ui_id_ = id; }

    MainSkill* main_slot() const;
    std::vector<MainSkill*> sub_slots() const;

    void ready() override;

private:
    std::int64_t ui_id_ = 0;
};

}  // namespace game
