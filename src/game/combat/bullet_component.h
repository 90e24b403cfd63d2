// BulletComponent: the hero's arrow. A body on no layer (colliding only with layer 4) that flies at `speed`
// towards `target_pos` (global), turning to face it, and hovers about that point once there. Its
// SimpleHitBoxComponent child strikes with the hero's live stats (the bow's buff manager's output record) and
// the arrow is not spent by hitting: it can hit several enemies, and the same one again after leaving and
// re-entering its hurt box. It removes itself 1.0 s after entering the scene.
#pragma once

#include "engine/core/object.h"
#include "engine/physics/character_body_2d.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

class SimpleHitBoxComponent;

class BulletComponent : public engine::CharacterBody2D {
public:
    static constexpr double LIFETIME = 1.0;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The first SimpleHitBoxComponent child (nullptr before the prefab gave one).
    SimpleHitBoxComponent* get_hit_box() const;

    TesselBuffManager* get_buff_manager() const { return buff_manager_.get(); }
    void set_buff_manager(TesselBuffManager* manager) { buff_manager_ = manager; }

    engine::Vec2 get_target_pos() const { return target_pos_; }
    void set_target_pos(engine::Vec2 point) { target_pos_ = point; }
    double get_speed() const { return speed_; }
    void set_speed(double speed) { speed_ = speed; }

    void enter_tree() override;
    void physics_process(double delta) override;

private:
    engine::WeakRef<TesselBuffManager> buff_manager_;
    engine::Vec2 target_pos_{0, 0};
    double speed_ = 1000.0;
    bool launched_ = false;  // the lifetime starts at the first entry only
};

}  // namespace game
