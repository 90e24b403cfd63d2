/*
 * Sets a companion up and carries it through death and revival. ready() finds the prefab's parts,
 * puts on the skin, connects the signals and has the buff manager compute the stats;
 * follow_manager() then takes over the manager's records after each computation and hands the
 * output record to the health component. That record's hp_is_zero leads to die(), which starts the
 * dying() task, and the task ends in relife(). The flag dying_ spans this whole path and holds off
 * repeated deaths and new attacks.
 */
#include "game/characters/friend.h"

#include <memory>

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/navigation/navigation_agent_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/scene/timer.h"
#include "game/characters/friend_skin.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/health_component.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/hurt_box_component.h"
#include "game/combat/vision_component.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

Friend::Friend() = default;
Friend::~Friend() = default;

const engine::ClassInfo& Friend::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Friend", &engine::CharacterBody2D::static_class_info());
        i.property("output_data", &Friend::get_output_data, &Friend::set_output_data);
        return i;
    }();
    return info;
}

// With a manager in place the record goes to it and output_data_ is left alone here;
// follow_manager() is what refreshes the field. Before ready() has found the manager, the field
// holds the record itself.
void Friend::set_output_data(const CharacterDataPtr& data) {
    if (TesselBuffManager* manager = buff_manager_.get())
        manager->set_output_data(data);
    else
        output_data_ = data;
}

bool Friend::take_parts() {
    buff_manager_ = get_node_as<TesselBuffManager>("TesselBuffManager");
    health_ = get_node_as<HealthComponent>("HealthComponent");
    vision_ = get_node_as<VisionComponent>("VisionComponent");
    atk_range_ = get_node_as<AtkRangeComponent>("AtkRange");
    hurt_box_ = get_node_as<HurtBoxComponent>("HurtBoxComponent");
    atk_timer_ = get_node_as<engine::Timer>("AtkCDTimer");
    navigation_ = get_node_as<engine::NavigationAgent2D>("NavigationAgent2D");
    display_ = get_node_as<engine::Node2D>("Display");
    animation_player_ = get_node_as<engine::AnimationPlayer>("Display/Skeleton/AnimationPlayer");
    // The animation player is left out of the test: play() does nothing without one, so a
    // companion lacking the default rig can still fight.
    return buff_manager_ && health_ && vision_ && atk_range_ && hurt_box_ && atk_timer_ && navigation_ && display_;
}

void Friend::ready() {
    if (!take_parts()) {
        engine::log_error("随从 {}: 预制体缺少部件, 不参战", get_name());
        // The physics step dereferences output_data_, which this early return leaves unfilled by
        // the manager.
        set_physics_process(false);
        return;
    }
    TesselBuffManager& manager = *buff_manager_.get();
    health_->set_buff_manager(&manager);
    vision_->set_buff_manager(&manager);
    atk_range_->set_buff_manager(&manager);
    hurt_box_->set_health_component(health_.get());

    // The skin comes before subscribe(), which reads range_attack_ to decide whether reaching the
    // attack range starts an attack.
    set_skin();
    subscribe();
    manager.compute_ok.connect(*this, [this] { follow_manager(); });
    // Called once by hand so that the records and the hp_is_zero connection are in place before
    // the base record is set and computed.
    follow_manager();
    if (seted_data_) manager.set_compute_data(seted_data_);
    manager.compute();
    // A computation carries the live health over, and a fresh manager has none: it takes the field whole.
    output_data_->keep_hp_and_magic(output_data_->max_hp(), output_data_->max_magic());

    atk_timer_->set_wait_time(ATTACK_PERIOD);
    // One shot, because attack() starts the timer again for each blow.
    atk_timer_->set_one_shot(true);
    vision_->set_radius(static_cast<double>(output_data_->vision()));
    atk_range_->set_radius(output_data_->atk_range());
}

// Only a ranged companion attacks on the range's report; a melee one attacks when its path to the
// enemy is finished.
void Friend::subscribe() {
    AtkRangeComponent& range = *atk_range_.get();
    if (range_attack_)
        range.target_enter_range.connect(*this, [this] {
            if (!dying_) set_current_state(STATE::ATTACKING);
        });
    range.target_exited_range.connect(*this, [this] { on_target_left_range(); });
    vision_->target_enter_range.connect(*this, [this] { turn_to_enemy(); });
    atk_timer_->timeout.connect(*this, [this] {
        // The timer may run out after the companion has died or turned to walk back, so it resumes
        // the attack only from the cooldown.
        if (current_state_ == STATE::ATK_COOLDOWN) set_current_state(STATE::ATTACKING);
    });
    auto& bus = engine::service<EventBus>();
    bus.kill_all_friend.connect(*this, [this] { queue_free(); });
    bus.first_enemy_show.connect(*this, [this] { set_current_state(STATE::PATROL); });
}

void Friend::follow_manager() {
    const TesselBuffManager* manager = buff_manager_.get();
    if (!manager) return;
    compute_data_ = manager->compute_data();
    output_data_ = manager->output_data();
    if (HealthComponent* health = health_.get()) health->set_data(output_data_);
    // This runs after every computation, and the manager may present the same record again. The
    // test keeps one connection per record, while a new record still gets its own.
    if (!output_data_->hp_is_zero.is_connected(*this)) output_data_->hp_is_zero.connect(*this, [this] { die(); });
}

void Friend::set_skin() {
    if (skin_name_.empty() || skin_name_ == "默认") return;
    engine::Node2D* display = display_.get();
    if (!display) return;
    std::unique_ptr<engine::Node> built = engine::service<Builder>().build(std::string(SKINS_DIR) + skin_name_);
    // The cast also fails on null, so an unknown name and a prefab of the wrong type both stop
    // here, before the default rig is removed.
    if (!dynamic_cast<FriendSkin*>(built.get())) {
        engine::log_warn("随从 {}: 外观 {} 不是随从外观, 保留默认外观", get_name(), skin_name_);
        return;
    }
    // Detached now (not freed at the end of the frame) so the default rig's clips never play on the skin.
    if (engine::Node* skeleton = display->get_node("Skeleton")) display->remove_child(skeleton);
    auto* skin = static_cast<FriendSkin*>(display->add_child(std::move(built)));
    skin_ = skin;

    animation_player_ = skin->get_animation_player();
    range_attack_ = skin->get_range_attack();
    if (!range_attack_) {
        // A melee skin's hit box needs the companion's manager, and nothing further down applies
        // to it: the attack and move clips keep their defaults.
        if (HitBoxComponent* hit_box = skin->get_hitbox_component()) hit_box->set_buff_manager(buff_manager_.get());
        return;
    }
    bullet_scene_name_ = skin->get_bullet_scene_name();
    range_bullet_spwan_point_ = skin->get_bullet_spawn_point();
    if (skin->get_magic_range()) {
        atk_animation_name_ = "scml/Casting Spells";
        move_animation_name_ = "scml/Moving Forward";
    } else {
        atk_animation_name_ = "scml/Shooting";
    }
    // Tested last, so it overrides either ranged clip: a chibi magic skin plays "scml/Slashing" to
    // attack but still moves with "scml/Moving Forward".
    if (skin->get_chibi()) atk_animation_name_ = "scml/Slashing";
}

void Friend::play(const std::string& clip) {
    if (engine::AnimationPlayer* player = animation_player_.get()) player->play(clip);
}

// The shapes change at the end of the frame, as a death can arise while overlaps are being
// reported. The box is held weakly because it may be gone by then.
void Friend::set_hurt_box_enabled_at_end_of_frame(bool enabled) {
    HurtBoxComponent* hurt_box = hurt_box_.get();
    if (!hurt_box || !is_inside_tree()) return;
    engine::WeakRef<HurtBoxComponent> box(hurt_box);
    call_deferred([box, enabled] {
        if (!box) return;
        for (engine::Node* child : box->get_children())
            if (auto* shape = dynamic_cast<engine::CollisionShape2D*>(child)) shape->set_disabled(!enabled);
    });
}

void Friend::die() {
    if (dying_) return;  // every later zero-hp assignment raises again while the companion lies dead
    // current_state_ cannot stand in for this flag: the physics step may replace DEAD with
    // MOVE_TO_PLAYERING while the clip still plays.
    dying_ = true;
    set_current_state(STATE::DEAD);
    set_hurt_box_enabled_at_end_of_frame(false);
    play(DYING_ANIMATION);
    start(dying());
}

engine::Task Friend::dying() {
    // The clip's own length: a walk back that starts while it plays (the companion strayed too far) takes the
    // rig over, and must not hold the revival back.
    const engine::AnimationPlayer* player = animation_player_.get();
    const engine::Animation* clip = player ? player->get_animation(DYING_ANIMATION) : nullptr;
    const double speed = player ? player->get_speed_scale() : 1.0;
    // A clip of 1.2 seconds at speed 2 gives a wait of 0.6. Without a clip, or with a speed of
    // zero or less, the wait is 0.0, which also avoids the division.
    co_await wait(clip && speed > 0 ? clip->length / speed : 0.0);
    relife();
}

// Health is refilled on both records before compute(), which carries the live value over. dying_
// is cleared last, so a zero-hp report raised during these steps cannot start a second death.
void Friend::relife() {
    TesselBuffManager* manager = buff_manager_.get();
    if (!manager) return;
    manager->compute_data()->set_hp(manager->compute_data()->max_hp());
    manager->output_data()->set_hp(manager->output_data()->max_hp());
    manager->compute();
    set_hurt_box_enabled_at_end_of_frame(true);
    set_current_state(STATE::PATROL);
    dying_ = false;
}

}  // namespace game
