// RangedWeaponComponent: the hero's bow. It turns to face `target_position` every physics step; attack() looses
// one arrow (the `bullet` prefab, a BulletComponent) from the bow's position towards that point, carrying the
// bow's buff manager, and adds it to the world at the end of the frame. The hero drives it from its attack
// timer and decides `should_atk`.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/scene/node2d.h"
#include "game/global/builder.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

class RangedWeaponComponent : public engine::Node2D {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The arrow prefab.
    const std::string& get_bullet() const { return bullet_; }
    void set_bullet(const std::string& prefab) { bullet_ = prefab; }

    TesselBuffManager* get_buff_manager() const { return buff_manager_.get(); }
    void set_buff_manager(TesselBuffManager* manager) { buff_manager_ = manager; }

    bool get_should_atk() const { return should_atk_; }
    void set_should_atk(bool on) { should_atk_ = on; }
    engine::Vec2 get_target_position() const { return target_position_; }
    void set_target_position(engine::Vec2 point) { target_position_ = point; }

    // Nothing unless should_atk. Without a world (Master.world) or an arrow prefab nothing is fired (logged).
    void attack();

    void physics_process(double delta) override;

private:
    std::string bullet_ = std::string(prefabs::ARROW);
    engine::WeakRef<TesselBuffManager> buff_manager_;
    bool should_atk_ = false;
    engine::Vec2 target_position_{0, 0};
};

}  // namespace game
