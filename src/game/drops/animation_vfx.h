// AnimationVFX: a one-picture effect (the skills' hit burst, Builder::build_a_sprite_vfx) whose child
// `AnimationPlayer` holds the clip "default". It plays on entering and stays until its parent goes; owned by
// that parent.
#pragma once

#include "engine/animation/animation_player.h"
#include "engine/scene/node2d.h"

namespace game {

class AnimationVFX : public engine::Node2D {
public:
    static constexpr const char* CLIP = "default";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Plays "default" (goes on when it is already playing).
    void set_sprite();
    engine::AnimationPlayer* get_animation_player() const;

    void ready() override { set_sprite(); }
};

}  // namespace game
