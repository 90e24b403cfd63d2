#include "game/abilities/ice_ball.h"

#include "game/combat/combat_layers.h"
#include "game/combat/hit_box_component.h"

namespace game {

std::vector<engine::PhysicsBody2D*> IceBall::get_enemys() const {
    const SimpleHitBoxComponent* hit_box = get_hit_box();
    return hit_box ? hit_box->get_enemys() : std::vector<engine::PhysicsBody2D*>{};
}

void IceBall::enter_tree() {
    SkillBullet::enter_tree();
    SimpleHitBoxComponent* hit_box = get_hit_box();
    if (!hit_box) return;
    // The side just reset the mask to hurt boxes; the splash needs the bodies as well. Hits come from hurt
    // boxes only, so seeing bodies adds no hits.
    hit_box->set_collision_mask_value(is_player_bullet() ? combat_layers::ENEMY_BODY : combat_layers::HERO_BODY, true);
    if (connected_) return;
    connected_ = true;
    hit_box->handled_hit.connect(*this, [this](double, engine::Node*, bool) {
        if (hited_function) hited_function();
    });
}

}  // namespace game
