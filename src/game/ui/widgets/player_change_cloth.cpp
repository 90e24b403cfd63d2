#include "game/ui/widgets/player_change_cloth.h"

#include "engine/animation/animation_player.h"
#include "engine/render/sprite_2d.h"
#include "game/ui/widgets/toggle_button.h"

namespace game {

namespace {

struct Slot {
    std::string_view name;
    const char* toggle;  // unique name of its picker
    const char* sprite;  // its part of the preview's rig
};

constexpr Slot SLOTS[] = {
    {"head", "%HeadToggle", "%Figure/Skeleton/Body/Head"},
    {"body", "%BodyToggle", "%Figure/Skeleton/Body"},
    {"weapon", "%WeaponToggle", "%Figure/Skeleton/Body/Weapon"},
};

}  // namespace

const engine::ClassInfo& PlayerChangeCloth::static_class_info() {
    static const engine::ClassInfo info("PlayerChangeCloth", &engine::Control::static_class_info());
    return info;
}

ToggleButton* PlayerChangeCloth::toggle(std::string_view slot) const {
    for (const Slot& s : SLOTS)
        if (s.name == slot) return get_node_as<ToggleButton>(s.toggle);
    return nullptr;
}

std::string PlayerChangeCloth::chosen(std::string_view slot) const {
    const ToggleButton* picker = toggle(slot);
    return picker ? picker->current_image() : std::string();
}

void PlayerChangeCloth::ready() {
    for (const Slot& s : SLOTS) {
        auto* picker = get_node_as<ToggleButton>(s.toggle);
        auto* sprite = get_node_as<engine::Sprite2D>(s.sprite);
        if (!picker || !sprite) continue;
        // The pickers draw their pictures from the corner; shift each part by half a picture so the figure
        // keeps its shape.
        if (sprite->is_centered()) {
            sprite->set_offset(sprite->get_offset() - sprite->get_texture_size() * 0.5);
            sprite->set_centered(false);
        }
        picker->set_target_component(sprite);
        picker->changed.connect(*this, [this] { restart_idle(); });
    }
}

void PlayerChangeCloth::restart_idle() {
    auto* player = get_node_as<engine::AnimationPlayer>("%Figure/Skeleton/AnimationPlayer");
    if (!player) return;
    player->stop();
    player->play(IDLE_CLIP);
}

}  // namespace game
