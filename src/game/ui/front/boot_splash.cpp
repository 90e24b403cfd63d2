/*
 * Runs the boot screen as a one-way sequence: title clip, optional login and age check, main menu.
 * The clip's end, a skip and a missing player all meet in on_clip_done, where clip_done_ lets the
 * sequence advance only once. With a Tap service, its signals drive the rest, a login leading to
 * the age check and a pass to the menu; without one the menu opens directly.
 */
#include "game/ui/front/boot_splash.h"

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/dialogue/dialogue_runner.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/global/builder.h"
#include "game/ui/front/tap.h"

namespace game {

engine::AnimationPlayer* BootSplash::player() const { return get_node_as<engine::AnimationPlayer>("%ClipPlayer"); }

void BootSplash::ready() {
    if (auto* panel = get_node_as<engine::Control>("%LoginPanel")) panel->set_visible(false);
    tap_ = engine::Services::current().find<Tap>();
    // Connected before the clip starts, because on_clip_done makes requests of the service and can
    // run within this very call.
    if (tap_) connect_tap(*tap_);

    engine::AnimationPlayer* clip = player();
    if (!clip) {
        engine::log_warn("启动画面缺少 ClipPlayer");
        // With nothing to play, the sequence moves on rather than waiting for a finish signal that
        // cannot come.
        on_clip_done();
        return;
    }
    clip->animation_finished.connect(*this, [this](const std::string& name) {
        if (name == CLIP) on_clip_done();
    });
    clip->play(CLIP);
}

void BootSplash::connect_tap(Tap& tap) {
    tap.logined.connect(*this, [this] { tap_->quick_anti(); });
    tap.anti_pass.connect(*this, [this] { go_to_main_menu(); });
    // An account refused by the age check is logged out instead of going on to the menu.
    tap.anti_age_less.connect(*this, [this] {
        engine::log_info("未成年账号, 已退出登录");
        tap_->login_out();
    });
    tap.login_not.connect(*this, [this] {
        if (auto* panel = get_node_as<engine::Control>("%LoginPanel")) panel->set_visible(true);
    });
    if (auto* button = get_node_as<engine::Button>("%LoginBtn"))
        button->pressed.connect(*this, [this] { tap_->login(); });
}

void BootSplash::skip_clip() {
    if (clip_done_) return;
    if (engine::AnimationPlayer* clip = player()) {
        // The jump to the end comes before the stop so that the last frame is what stays on
        // screen. If it raises animation_finished, the guard in on_clip_done makes the second call
        // do nothing.
        clip->seek(clip->get_current_animation_length(), true);
        clip->stop();
    }
    on_clip_done();
}

void BootSplash::gui_input(engine::InputEvent& event) {
    if (clip_done_ || !engine::DialogueRunner::is_accept_event(event)) return;
    event.handled = true;
    skip_clip();
}

void BootSplash::unhandled_input(engine::InputEvent& event) {
    // Only keys count here; other accept events are taken in gui_input.
    if (clip_done_ || event.kind != engine::InputKind::KEY || !engine::DialogueRunner::is_accept_event(event)) return;
    event.handled = true;
    skip_clip();
}

void BootSplash::on_clip_done() {
    if (clip_done_) return;
    clip_done_ = true;
    if (auto* hint = get_node_as<engine::Control>("%SkipHint")) hint->set_visible(false);
    // Without the store's service (desktop builds) there is no login and no age check.
    if (!tap_) {
        go_to_main_menu();
        return;
    }
    if (auto* panel = get_node_as<engine::Control>("%LoginPanel")) panel->set_visible(true);
    // From here the menu is reached only through the signals wired in connect_tap.
    tap_->is_login();
    tap_->init_tap_anti();
}

void BootSplash::go_to_main_menu() {
    if (engine::SceneTree* tree = get_tree()) tree->change_scene(std::string(prefabs::MAIN_MENU));
}

}  // namespace game
