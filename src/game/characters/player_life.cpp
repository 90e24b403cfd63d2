// The hero's life: experience and levels, death, revival, and the camera's boss reveal.
#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"
#include "game/characters/player.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"

namespace game {

namespace {

constexpr double CAMERA_MOVE_SECONDS = 0.4;
constexpr double CAMERA_ZOOM_SECONDS = 0.2;
constexpr double CAMERA_HOLD_SECONDS = 2.0;

void play_music(std::string_view key) {
    if (auto* sound = engine::Services::current().find<SoundManager>()) sound->play_music(Const::SOUNDS.get(key));
}

}  // namespace

// --- experience

void Player::get_xp(double value, bool offline) {
    if (!compute_data_) return;
    // The computed record follows at once, so every figure shown from it is the live one: a gain without a level
    // changes only the experience, which no buff touches; a level recomputes the record whole.
    engine::service<Master>().add_xp(*compute_data_, value, offline, [this](bool levelled) {
        if (!levelled) {
            if (output_data_) output_data_->set_now_xp(compute_data_->now_xp());
            return;
        }
        compute_all();
        add_level_up_animation();
    });
}

void Player::add_level_up_animation() {
    // The effect arrives with the drops; until its prefab exists a level-up shows nothing.
    if (!engine::service<engine::SceneLoader>().exists(prefabs::LEVEL_UP_ANIMATION)) return;
    if (auto vfx = engine::service<Builder>().build(prefabs::LEVEL_UP_ANIMATION)) add_child(std::move(vfx));
}

// --- death and revival

void Player::die() {
    // A second zero-health report in the same frame (two blows at once) must not revive the hero twice.
    if (die_sign_) return;
    die_sign_ = true;
    set_current_state(STATE::DEAD);
    engine::log_info("玩家死亡，状态：{}", state_name(current_state_));
    play_music("Death");
    set_velocity({0, 0});
    set_hurt_box_disabled(true);
    auto& bus = engine::service<EventBus>();
    bus.player_dead.emit();
    const auto location = engine::service<Master>().current_location();
    if (location == Const::LOCATIONS::TOWER) {
        bus.exit_tower.emit();
    } else if (location == Const::LOCATIONS::DUNGEON) {
        bus.show_popup.emit(DUNGEON_FAIL_TITLE, DUNGEON_FAIL_TEXT);
        bus.exit_dungeon.emit();
    }
    start(die_sequence());
}

engine::Task Player::die_sequence() {
    co_await play_and_wait("scml/Dying", false);
    relife();
}

void Player::relife() {
    engine::log_info("玩家复活");
    if (auto* point = dynamic_cast<engine::Node2D*>(engine::service<Master>().relife_point.get()))
        set_global_position(point->get_global_position());
    // Also a revival without a death (the map boundary) takes no hits until the revive timer ends, and stands
    // still while it gets up.
    set_hurt_box_disabled(true);
    set_velocity({0, 0});
    set_current_state(STATE::NOTHING);
    start(relife_sequence());
}

engine::Task Player::relife_sequence() {
    co_await play_and_wait("scml/Dying", true);
    compute_all();
    reset_player_hp_and_magic();
    auto& bus = engine::service<EventBus>();
    bus.update_ui.emit();
    die_sign_ = false;
    set_current_state(STATE::IDLE);
    if (relife_timer_) relife_timer_->start();
    if (display_) display_->set_modulate(engine::Color{});
    bus.player_relife.emit();
    play_music("BGM");
}

// --- boss reveal

void Player::on_move_camera_to(engine::Vec2 point) {
    set_current_state(STATE::NOTHING);
    // A dead hero stays as it lies: its dying clip carries the revival.
    if (!die_sign_) {
        set_velocity({0, 0});
        play("scml/Idle");
    }
    start(camera_sequence(point));
}

engine::Task Player::camera_sequence(engine::Vec2 point) {
    engine::Camera2D* camera = camera_.get();
    if (!camera) co_return;
    if (camera_tween_) camera_tween_->kill();
    camera_tween_ = camera->create_tween();
    camera_tween_->tween_property(*camera, "global_position", point, CAMERA_MOVE_SECONDS);
    camera_tween_->tween_property(*camera, "zoom", REVEAL_ZOOM, CAMERA_ZOOM_SECONDS);
    co_await camera_tween_->finished;
    co_await wait(CAMERA_HOLD_SECONDS);
    camera = camera_.get();
    if (!camera) co_return;
    camera_tween_ = camera->create_tween();
    camera_tween_->tween_property(*camera, "position", engine::Vec2{0, 0}, CAMERA_MOVE_SECONDS);
    camera_tween_->tween_property(*camera, "zoom", NORMAL_ZOOM, CAMERA_ZOOM_SECONDS);
}

}  // namespace game
