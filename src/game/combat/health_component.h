// HealthComponent: keeps a character's output record at hand. `data` follows the buff manager (taken when it is
// attached or the component enters the scene, and again after each recomputation); characters may also point it
// at their output record. Hits do not come through here: hit boxes take damage from the record directly.
#pragma once

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "game/resources/character_data.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

class HealthComponent : public engine::Node {
public:
    HealthComponent() = default;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    TesselBuffManager* get_buff_manager() const { return buff_manager_.get(); }
    void set_buff_manager(TesselBuffManager* manager);

    engine::Node* get_target() const { return target_.get(); }
    void set_target(engine::Node* target) { target_ = target; }

    const CharacterDataPtr& get_data() const { return data_; }
    void set_data(const CharacterDataPtr& data) { data_ = data; }

    // data.hp -= value, through the hp rule (clamped, hp_is_zero at 0). Nothing without a record.
    void damage(double value);

    void enter_tree() override;

private:
    void follow_manager();

    engine::WeakRef<TesselBuffManager> buff_manager_;
    engine::WeakRef<engine::Node> target_;
    CharacterDataPtr data_;
};

}  // namespace game
