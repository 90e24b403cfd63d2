// TargetRangeComponent: an overlap circle watching one chosen body, the common part of the sight circle
// (VisionComponent) and the attack-range circle (AtkRangeComponent). It sits on no layer and reports only the
// current `target`: `target_enter_range` when the target's body enters, `target_exited_range` when it leaves.
// Changing the target reports nothing; a target already inside is reported on its next entry. The circle is
// its own child shape "Circle"; scene files size it with `radius`.
#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/physics/area_2d.h"
#include "game/resources/character_data.h"
#include "game/tessel/tessel_buff_manager.h"

namespace engine {
class CollisionShape2D;
}

namespace game {

class TargetRangeComponent : public engine::Area2D {
public:
    // The base-record stat that sizes the circle on entering the scene (none: the radius is left as it is).
    using RadiusStat = double (*)(const CharacterData& compute_data);

    explicit TargetRangeComponent(RadiusStat radius_stat = nullptr);

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    engine::Signal<TargetRangeComponent> target_enter_range;
    engine::Signal<TargetRangeComponent> target_exited_range;

    engine::Node* get_target() const { return target_.get(); }
    void set_target(engine::Node* target) { target_ = target; }

    TesselBuffManager* get_buff_manager() const { return buff_manager_.get(); }
    void set_buff_manager(TesselBuffManager* manager) { buff_manager_ = manager; }

    double get_radius() const;
    void set_radius(double radius);

    // Whether the circle overlaps the body as of the last physics step.
    bool target_is_in_range(const engine::Node* body) const { return overlaps_body(body); }

    // The radius comes from the manager's base record on entering the scene.
    void enter_tree() override;

private:
    RadiusStat radius_stat_;
    engine::WeakRef<engine::Node> target_;
    engine::WeakRef<TesselBuffManager> buff_manager_;
    engine::CollisionShape2D* circle_ = nullptr;  // own child, lives as long as this node
};

}  // namespace game
