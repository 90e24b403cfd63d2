/*
 * Runs a cycle of two timers: the freeze timer's handler draws whether the hero freezes and starts
 * the thaw timer, whose handler frees the hero and starts the freeze timer again. The cycle ends
 * when the hero is missing or dead, or when the weather leaves.
 */
#include "game/field/snowy_day.h"

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"
#include "game/characters/player.h"
#include "game/global/event_bus.h"
#include "game/global/sound_manager.h"

namespace game {

const engine::ClassInfo& SnowyDay::static_class_info() {
    static const engine::ClassInfo info("SnowyDay", &WheatherScene::static_class_info());
    return info;
}

void SnowyDay::arrive() {
    freeze_timer_ = get_node_as<engine::Timer>("FreezeTimer");
    thaw_timer_ = get_node_as<engine::Timer>("ThawTimer");
    // Each timer is started by the other's handler, so with one missing no cycle begins.
    if (!freeze_timer_ || !thaw_timer_) return;
    freeze_timer_->timeout.connect(*this, [this] { on_freeze_timeout(); });
    thaw_timer_->timeout.connect(*this, [this] { on_thaw_timeout(); });
    engine::service<EventBus>().player_dead.connect(*this, [this] {
        stop_cycle();
        queue_free();
    });
    freeze_timer_->start();
}

void SnowyDay::on_freeze_timeout() {
    // An even chance, 0 or 1.
    const bool freeze = engine::service<engine::Random>().int_range(0, 1) == 1;
    if (freeze) {
        Player* player = hero();
        if (!player || player->get_current_state() == Player::STATE::DEAD) return;
        player->set_current_state(Player::STATE::FREEZEING);
        tint_hero(FROZEN_TINT);
        tinted_ = true;
        engine::service<SoundManager>().play_sound(FREEZE_SOUND);
    }
    // Also reached when the draw spares the hero, because the thaw handler is what starts the next
    // round.
    if (thaw_timer_) thaw_timer_->start();
}

void SnowyDay::on_thaw_timeout() {
    tint_hero(engine::Color{});
    tinted_ = false;
    Player* player = hero();
    if (!player || player->get_current_state() == Player::STATE::DEAD) return;
    player->set_current_state(Player::STATE::IDLE);
    if (freeze_timer_) freeze_timer_->start();
}

// The timers stop first, so no later tick can freeze or tint the hero again after the colour is
// restored.
void SnowyDay::disappear() {
    stop_cycle();
    if (tinted_) tint_hero(engine::Color{});
    tinted_ = false;
    WheatherScene::disappear();
}

// Each timer is checked separately, as arrive() may have found just one.
void SnowyDay::stop_cycle() {
    if (freeze_timer_) freeze_timer_->stop();
    if (thaw_timer_) thaw_timer_->stop();
}

// Fades the hero's display node, or the hero itself when there is none; a default Color takes the
// tint off.
void SnowyDay::tint_hero(engine::Color tint) {
    Player* player = hero();
    if (!player) return;
    engine::Node2D* display = player->get_display();
    engine::Node2D& target = display ? *display : *player;
    // The tween belongs to the tinted node, so it finishes even when the snow is gone by then.
    target.create_tween()->tween_property(target, "modulate", tint, TINT_SECONDS);
}

}  // namespace game
