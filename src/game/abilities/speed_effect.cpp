#include "game/abilities/speed_effect.h"

#include "game/characters/player.h"

namespace game {

void SpeedEffect::ready() {
    Player* player = hero();
    if (!player || !player->get_compute_data()) return;
    boosted_ = player->get_compute_data();
    const double before = boosted_->speed();
    boosted_->set_speed(before + bonus_);
    added_ = boosted_->speed() - before;
    player->add_temporary_change(this, "speed", added_);
    player->compute();
}

void SpeedEffect::undo_change() {
    if (!boosted_) return;
    // Written without the record's rule: the hero's floor of 800 must not keep part of what goes back.
    boosted_->set_raw("speed", boosted_->speed() - added_);
    added_ = 0;
    if (Player* player = hero()) {
        player->remove_temporary_change(this);
        player->compute();
    }
    boosted_.reset();
}

}  // namespace game
