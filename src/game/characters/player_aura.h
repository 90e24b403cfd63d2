// PlayerAura: the soft gold ring on the ground under the hero, which makes the hero the figure the eye finds
// first in a crowd of enemies. Drawn as a circle; the node's scale flattens it into an ellipse. Owned by the hero.
#pragma once

#include "engine/scene/color.h"
#include "engine/scene/node2d.h"

namespace game {

class PlayerAura : public engine::Node2D {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    double get_radius() const { return radius_; }
    void set_radius(double radius) { radius_ = radius > 0 ? radius : radius_; }
    engine::Color get_color() const { return color_; }
    void set_color(engine::Color color) { color_ = color; }

    void draw(engine::Canvas& canvas) override;

private:
    double radius_ = 80;
    engine::Color color_{0.765, 0.643, 0.22, 1};  // the gold trim of the palette
};

}  // namespace game
