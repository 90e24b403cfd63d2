// PlayerRigView: draws the hero's rig larger than it stands, so the hero is the biggest figure on the field while
// its bones, and the weapon's hit box riding on them, keep the size the fight is measured at. The rig (the
// sibling `rig`, by default "../Display") stays hidden from the ordinary draw pass; this node draws its parts
// in their own z order, magnified about this node's origin, which sits at the hero's feet. Owned by the hero.
#pragma once

#include <string>

#include "engine/scene/node2d.h"

namespace game {

class PlayerRigView : public engine::Node2D {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_rig() const { return rig_; }
    void set_rig(const std::string& path) { rig_ = path; }
    double get_magnification() const { return magnification_; }
    void set_magnification(double m) { magnification_ = m > 0 ? m : magnification_; }

    void draw(engine::Canvas& canvas) override;

private:
    std::string rig_ = "../Display";
    double magnification_ = 1.3;
};

}  // namespace game
