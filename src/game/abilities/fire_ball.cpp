#include "game/abilities/fire_ball.h"

#include "game/characters/player.h"
#include "game/combat/hit_box_component.h"

namespace game {

void FireBall::enter_tree() {
    SkillBullet::enter_tree();
    SimpleHitBoxComponent* hit_box = get_hit_box();
    if (!hit_box || connected_) return;
    connected_ = true;
    hit_box->handled_hit.connect(*this, [this](double, engine::Node*, bool) { on_hit(); });
}

void FireBall::on_hit() {
    if (spent_) return;
    spent_ = true;
    // Entries of one step are reported one after another: a player-side box can only reach enemies, so
    // ignoring their group stops the rest of this step's entries from landing too.
    if (SimpleHitBoxComponent* hit_box = get_hit_box()) hit_box->set_disable_target_group(Player::ENEMY_GROUP);
    queue_free();
}

}  // namespace game
