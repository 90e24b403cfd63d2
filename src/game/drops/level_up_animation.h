// LevelUpAnimation: the golden burst over the hero on a level-up (prefab "Scene/Perfabs/Vfx/LevelUpAnimation",
// added as the hero's child). On entering it plays its child `AnimationPlayer`'s clip "default" (ring, rays
// and sparks) and removes itself when the clip ends. Owned by the hero.
#pragma once

#include <string_view>

#include "engine/scene/node2d.h"

namespace game {

class LevelUpAnimation : public engine::Node2D {
public:
    static constexpr const char* CLIP = "default";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Without the clip the burst has nothing to show and goes at the end of the frame (logged).
    void ready() override;
};

}  // namespace game
