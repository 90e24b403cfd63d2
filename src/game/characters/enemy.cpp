/*
 * Runs an enemy from its arrival on the field through chasing, striking and cooling down. ready()
 * finds the parts, puts on the skin, and lets the buff manager compute the records before range,
 * affixes, level and health are derived from them. After that physics_process() acts on the
 * current state, while signals from the attack range, the attack timer and the event bus switch
 * it. Each recomputation hands its records back through follow_buff_manager(), which also ties
 * zero hp to die().
 */
#include "game/characters/enemy.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/animation/animation_player.h"
#include "engine/assets/asset_index.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/navigation/navigation_agent_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/characters/enemy_hero.h"
#include "game/characters/other_enemy.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/base_bullet.h"
#include "game/combat/health_component.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/hurt_box_component.h"
#include "game/combat/projectile.h"
#include "game/combat/vision_component.h"
#include "game/global/builder.h"
#include "game/global/const.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/items/affix_item.h"
#include "game/items/item_generator.h"
#include "game/tessel/tessel_buff_manager.h"
#include "game/ui/settings/accessibility.h"

namespace game {

Enemy::Enemy() : hp_listener_(std::make_unique<engine::Object>()) {}

Enemy::~Enemy() = default;

const engine::ClassInfo& Enemy::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Enemy", &engine::CharacterBody2D::static_class_info());
        i.property("output_data", &Enemy::get_output_data, &Enemy::set_output_data)
            .property("is_boss", &Enemy::get_is_boss, &Enemy::set_is_boss)
            .property("send_signal_on_ready", &Enemy::get_send_signal_on_ready, &Enemy::set_send_signal_on_ready)
            .property("default_stats", &Enemy::get_default_stats, &Enemy::set_default_stats);
        return i;
    }();
    return info;
}

// --- set-up and parts

void Enemy::set_data(const CharacterDataPtr& data, bool is_boss) {
    seted_data_ = data;
    is_boss_ = is_boss;
}

void Enemy::set_current_state(STATE state) {
    // Late callers do not check whether the enemy still lives: player_relife, the range signals
    // and the end of boss_reveal() would otherwise set a dead one walking again.
    if (current_state_ == STATE::DEAD) return;
    current_state_ = state;
}

engine::Vec2 Enemy::get_marker_position() const {
    return marker_ ? marker_->get_global_position() : get_global_position();
}

TesselBuffManager* Enemy::get_buff_manager() const { return buff_manager_.get(); }
OtherEnemy* Enemy::get_rig() const { return rig_.get(); }
engine::AnimationPlayer* Enemy::get_character_animation() const { return animation_.get(); }
engine::Node2D* Enemy::get_range_bullet_spwan_point() const { return range_bullet_spwan_point_.get(); }
engine::Timer* Enemy::get_atk_timer() const { return atk_timer_.get(); }
AtkRangeComponent* Enemy::get_atk_range() const { return atk_range_.get(); }
VisionComponent* Enemy::get_vision() const { return vision_.get(); }

void Enemy::find_parts() {
    buff_manager_ = get_node_as<TesselBuffManager>("TesselBuffManager");
    hurt_box_ = get_node_as<HurtBoxComponent>("HurtBoxComponent");
    vision_ = get_node_as<VisionComponent>("VisionComponent");
    atk_range_ = get_node_as<AtkRangeComponent>("AtkRange");
    health_ = get_node_as<HealthComponent>("HealthComponent");
    atk_timer_ = get_node_as<engine::Timer>("AtkCDTimer");
    display_ = get_node_as<engine::Node2D>("Display");
    rig_ = get_node_as<OtherEnemy>("Display/Skeleton");
    marker_ = get_node_as<engine::Node2D>("marker");
    agent_ = get_node_as<engine::NavigationAgent2D>("NavigationAgent2D");
    if (!buff_manager_ || !display_ || !rig_ || !hurt_box_)
        engine::log_warn("Enemy {}: 预制体缺少部件 (TesselBuffManager, Display/Skeleton, HurtBoxComponent)",
                         get_name());
}

void Enemy::apply_default_stats() {
    if (!default_stats_ || !buff_manager_) return;
    // These values go straight into the manager's base record, so this has to run before the first
    // compute() in ready().
    const CharacterDataPtr& base = buff_manager_->compute_data();
    // In file order, so that max_hp comes before the hp it caps.
    for (const auto& [key, value] : *default_stats_) {
        const std::string field = engine::map_key_text(key);
        if (!base->set(field, value)) engine::log_warn("Enemy: 默认属性 {} 无法设置", field);
    }
}

// --- entering the field

void Enemy::ready() {
    find_parts();
    apply_default_stats();
    // Made only when there is none yet. The node tree owns the generator and the field merely
    // refers to it.
    if (!item_generator_) {
        auto& services = engine::Services::current();
        auto generator = std::make_unique<ItemGenerator>(services.get<Master>(), services.get<engine::Random>(),
                                                         index_asset_directory(services.get<engine::AssetIndex>()));
        generator->set_name("ItemGenerator");
        item_generator_ = add_child(std::move(generator));
    }

    // Needs the buff manager from find_parts() for the weapon, and settles range_attack_, which
    // decides further down whether entering the range starts an attack.
    set_skin();
    connect_events();
    engine::Node2D* hero = enemy_hero::node();
    if (atk_range_) atk_range_->set_target(hero);
    if (vision_) vision_->set_target(hero);

    TesselBuffManager* manager = buff_manager_.get();
    if (!manager) return;
    // Connected before compute(), because the lines below dereference the records that
    // follow_buff_manager() stores when the computation reports back.
    manager->compute_ok.connect(*this, [this] { follow_buff_manager(); });
    if (seted_data_) manager->set_compute_data(seted_data_);
    manager->compute();

    // Read before the affixes and the level change them.
    if (atk_timer_) atk_timer_->set_wait_time(output_data_->attack_interval());
    set_vision_range(static_cast<double>(output_data_->vision()));
    set_atk_range_range(output_data_->atk_range());

    // With no hero on the field the hero level counts as 1, which gives level 1, or 3 for a boss.
    const std::int64_t level = level_for_hero_level(hero ? enemy_hero::level(*hero) : 1, is_boss_);
    // The order of these three calls matters. The affix count reads the level that set_level()
    // overwrites, set_level() recomputes with the buffs already added, and health is filled last
    // so that it reaches the final max_hp.
    add_random_affixes();
    set_level(level);
    fill_health();

    EventBus& bus = engine::service<EventBus>();
    if (is_boss_) {
        grow_as_boss();
        move_camera_to_self_position();
        // Leaving the dungeon removes the boss without passing through die(), so nothing is paid
        // out.
        bus.exit_dungeon.connect(*this, [this] { queue_free(); });
    }
    // Only shooters attack as soon as the hero is in range. A melee enemy keeps walking until its
    // navigation is finished, and move_to_player() starts the attack there.
    if (range_attack_ && atk_range_)
        atk_range_->target_enter_range.connect(*this, [this] { set_current_state(STATE::ATTACKING); });
    if (send_signal_on_ready_) {
        bus.first_enemy_show.emit();
        if (hero) enemy_hero::set_idle(*hero);
    }
    update_navigation_position();
}

void Enemy::connect_events() {
    if (hurt_box_) hurt_box_->hited.connect(*this, [this](double value, bool crit) { show_damage_label(value, crit); });
    if (atk_range_) atk_range_->target_exited_range.connect(*this, [this] { set_current_state(STATE::PATROL); });
    if (atk_timer_)
        atk_timer_->timeout.connect(*this, [this] {
            // The timeout renews the attack only if the enemy is still cooling down. If the hero
            // left the range or died in the meantime, PATROL or SLEEP stands.
            if (current_state_ == STATE::ATK_COOLDOWN) set_current_state(STATE::ATTACKING);
        });
    if (vision_) vision_->target_enter_range.connect(*this, [this] { turn_to_player(); });
    EventBus& bus = engine::service<EventBus>();
    bus.player_dead.connect(*this, [this] { set_current_state(STATE::SLEEP); });
    bus.player_relife.connect(*this, [this] { set_current_state(STATE::PATROL); });
}

void Enemy::follow_buff_manager() {
    const TesselBuffManager* manager = buff_manager_.get();
    if (!manager) return;
    data_ = manager->compute_data();
    output_data_ = manager->output_data();
    if (health_) health_->set_data(output_data_);
    // Recomputing into the same record keeps the existing connection; connecting again each time
    // would run die() several times for one death.
    if (hp_connected_to_ == output_data_.get()) return;
    // A new output record: the old record's connection goes with the old listener.
    hp_listener_ = std::make_unique<engine::Object>();
    hp_connected_to_ = output_data_.get();
    output_data_->hp_is_zero.connect(*hp_listener_, [this] { die(); });
}

void Enemy::grow_as_boss() {
    engine::Node2D* display = display_.get();
    if (!display) return;
    // Scales Display and not the body, whose own scale face() uses for mirroring. The factor
    // multiplies the present scale, so a second call would give 1.4 x 1.4 = 1.96.
    display->set_scale(display->get_scale() * BOSS_SCALE);
    // A bigger weapon: the swing sweeps a wider arc, and its blade grows with it, so a hero standing close is
    // still struck.
    if (HitBoxComponent* weapon = weapon_.get())
        for (engine::Node* child : weapon->get_children())
            if (auto* shape = dynamic_cast<engine::CollisionShape2D*>(child))
                shape->set_radius(shape->get_radius() * BOSS_SCALE);
}

std::int64_t Enemy::level_for_hero_level(std::int64_t hero_level, bool boss) {
    // The floor of 1 keeps low hero levels from giving zero or less. Hero level 7 gives 1, level
    // 12 gives 5, and a boss at hero level 12 gets 7.
    const std::int64_t level = hero_level >= 8 ? hero_level - 7 : 1;
    return boss ? level + 2 : level;
}

void Enemy::add_random_affixes() {
    // The record's level is still the one handed in: 1 for table enemies, the dungeon level in a dungeon.
    const std::int64_t count = std::min<std::int64_t>(MAX_AFFIXES, data_->level());
    const Master& master = engine::service<Master>();
    std::vector<TesselBaseBuffPtr> buffs;
    // A record of level 3 draws three affixes and one of level 20 stops at six. A draw that
    // returns nothing is skipped, so the enemy may end up with fewer.
    for (std::int64_t i = 0; i < count; ++i)
        if (auto affix = master.get_random_affix()) buffs.push_back(affix->buff);
    buff_manager_->add_buff_list(buffs);
}

void Enemy::set_level(std::int64_t level) {
    if (!buff_manager_ || !data_) return;
    // The level is written to the base record; the output record that combat reads follows only
    // with the compute() below.
    data_->set_level(level);
    // The danger grows with the stage's health, not with hits multiplied by the level (docs/balance.md).
    data_->set_property_from_level(CharacterData::LevelGains::KEEP_ATTRIBUTES);
    buff_manager_->compute();
}

void Enemy::fill_health() {
    // A recomputation carries the live hp over, which is 0 for a record that never had any: the enemy starts
    // at full health. An enemy without health is left as it is rather than killed on arrival.
    if (output_data_ && output_data_->max_hp() > 0) output_data_->reset_hp_and_magic();
}

void Enemy::set_vision_range(double r) {
    if (vision_) vision_->set_radius(r);
}

void Enemy::set_atk_range_range(double r) {
    if (atk_range_) atk_range_->set_radius(r);
}

// --- skin

void Enemy::set_skin() {
    // The new skin is built and checked before the old rig is taken out, so a wrong name leaves
    // the default rig in place. Everything after this block reads from whichever rig is then in
    // use.
    if (!skin_name_.empty() && skin_name_ != DEFAULT_SKIN && display_) {
        std::unique_ptr<engine::Node> built = engine::service<Builder>().build(std::string(SKINS_DIR) + skin_name_);
        if (!dynamic_cast<OtherEnemy*>(built.get())) {
            engine::log_warn("Enemy: 没有这种皮肤 {}, 保留默认外观", skin_name_);
        } else {
            if (OtherEnemy* old = rig_.get()) old->get_parent()->remove_child(old);
            rig_ = static_cast<OtherEnemy*>(display_->add_child(std::move(built)));
        }
    }
    OtherEnemy* rig = rig_.get();
    if (!rig) return;
    animation_ = rig->get_animation_player();
    effects_ = rig->get_effects_player();
    range_attack_ = rig->get_range_attack();
    if (range_attack_) {
        range_bullet_spwan_point_ = rig->get_bullet_spawn_point();
        atk_animation_name_ = SHOOT_CLIP;
    } else if (HitBoxComponent* box = rig->get_hitbox_component()) {
        box->set_buff_manager(buff_manager_.get());  // strikes with this enemy's live stats
        weapon_ = box;
        // The first hit disarms the weapon at once. A swing that misses is disarmed by the
        // animation_finished handler below.
        box->handled_hit.connect(*this, [this](double, engine::Node*, bool) { arm_weapon(false); });
        arm_weapon(false);
    }
    // Comes after the melee and shooting choice on purpose: a chibi rig uses its own clip even
    // when it shoots.
    if (rig->get_chibi()) atk_animation_name_ = CHIBI_CLIP;
    if (engine::AnimationPlayer* player = animation_.get())
        player->animation_finished.connect(*this, [this](const std::string& clip) {
            if (clip == atk_animation_name_) arm_weapon(false);
        });
}

void Enemy::arm_weapon(bool armed) {
    // Switches the collision shapes that are direct children of the hit box. A shooter has no
    // weapon_, so for it this does nothing.
    if (HitBoxComponent* box = weapon_.get())
        for (engine::Node* child : box->get_children())
            if (auto* shape = dynamic_cast<engine::CollisionShape2D*>(child)) shape->set_disabled(!armed);
}

// --- every physics step

void Enemy::physics_process(double /*delta*/) {
    switch (current_state_) {
        case STATE::PATROL:
            move_to_player();
            break;
        case STATE::SLEEP:
            set_velocity({0, 0});
            play(IDLE_CLIP);
            break;
        // Lasts a single step: attack() moves on to ATK_COOLDOWN itself, and the timer's timeout
        // leads back here, so the timer's wait time sets the pace of the strikes.
        case STATE::ATTACKING:
            attack();
            break;
        // Nothing here touches the velocity, yet move_and_slide() still runs. Whoever enters such
        // a state has to stop the body first, as attack() and move_camera_to_self_position() do.
        case STATE::MOVE_TO_PLAYERING:
        case STATE::ATK_COOLDOWN:
        case STATE::DEAD:
        case STATE::NOTHING:
            break;
    }
    move_and_slide();
}

void Enemy::play(const std::string& clip) {
    engine::AnimationPlayer* player = animation_.get();
    // Called on every step of a chase, so the cheap name comparison comes before the lookup. A
    // clip the rig lacks is passed over and the current one goes on.
    if (player && (clip == player->get_current_animation() || player->has_animation(clip))) player->play(clip);
}

void Enemy::face(double target_x) {
    const engine::Vec2 scale = get_scale();
    const double x = get_global_position().x;
    // Taking the absolute value first makes repeated calls harmless: the sign depends only on the
    // side the target is on. At equal x the enemy keeps its facing.
    if (target_x > x) set_scale({std::abs(scale.x), scale.y});
    if (target_x < x) set_scale({-std::abs(scale.x), scale.y});
}

engine::Node2D* Enemy::hero() {
    engine::Node* registered = engine::service<Master>().player.get();
    // Returning here also keeps the raw hero_ pointer from being handed out once no hero is
    // registered.
    if (!registered) return nullptr;
    // hero_seen_ is a weak reference, so a new hero is noticed even if it lies at the address of a
    // freed one. The cached marker belongs to the old hero and is dropped with it.
    if (hero_seen_.get() != registered) {
        hero_seen_ = registered;
        hero_ = enemy_hero::node();
        hero_marker_ = nullptr;
    }
    return hero_;
}

engine::Vec2 Enemy::hero_marker_position(engine::Node2D& hero) {
    // A hero without a marker is searched again on each call, and its own position serves instead.
    if (!hero_marker_) hero_marker_ = hero.get_node_as<engine::Node2D>("marker");
    const engine::Node2D* marker = hero_marker_.get();
    return marker ? marker->get_global_position() : hero.get_global_position();
}

void Enemy::turn_to_player() {
    if (const engine::Node2D* h = hero()) face(h->get_global_position().x);
}

void Enemy::update_navigation_position() {
    engine::Node2D* h = hero();
    if (agent_ && h) agent_->set_target_position(hero_marker_position(*h));
}

void Enemy::move_to_player() {
    // The state stays PATROL, so the chase begins by itself once a hero is there.
    if (!hero() || !agent_ || !output_data_) {
        set_velocity({0, 0});
        return;
    }
    turn_to_player();
    update_navigation_position();
    if (!agent_->is_navigation_finished()) {
        const engine::Vec2 next = agent_->get_next_path_position();
        // The direction has length 1, so speed alone sets the pace: a next point 30 right and 40
        // down gives (0.6, 0.8), and at speed 100 a velocity of (60, 80).
        set_velocity(projectile::unit_direction(get_global_position(), next) * output_data_->speed());
    } else {
        // Arrived; attack() runs on the next physics step.
        set_current_state(STATE::ATTACKING);
    }
    play(WALK_CLIP);
}

void Enemy::attack() {
    // Started before anything can be skipped: even a rig without the attack clip, which neither
    // swings nor shoots, leaves the cooldown when the timer runs out.
    if (engine::Timer* timer = atk_timer_.get()) timer->start();
    set_velocity({0, 0});
    if (current_state_ == STATE::DEAD) return;
    turn_to_player();
    engine::AnimationPlayer* player = animation_.get();
    if (player && player->has_animation(atk_animation_name_)) {
        // Every strike swings from the start, also when the last swing is still on its way back.
        player->stop();
        player->play(atk_animation_name_);
        arm_weapon(true);
        if (range_attack_) spawn_a_bullet();
    }
    set_current_state(STATE::ATK_COOLDOWN);
}

void Enemy::spawn_a_bullet() {
    engine::Node2D* point = range_bullet_spwan_point_.get();
    if (!point || !output_data_) {
        engine::log_warn("Enemy {}: 远程皮肤没有子弹发射点", get_name());
        return;
    }
    // A copy, because the bullet's speed of 1000 must not become the enemy's own walking speed.
    CharacterDataPtr record = output_data_->copy();
    record->set_speed(BULLET_SPEED);
    std::unique_ptr<engine::Node> built = engine::service<Builder>().build_a_base_bullet(record, false);
    auto* bullet = dynamic_cast<BaseBullet*>(built.get());
    if (!bullet) {
        engine::log_warn("Enemy: 子弹预制体不是 BaseBullet");
        return;
    }
    bullet->set_position({0, 0});
    // The spawn point takes ownership here and built is left empty; bullet still points to the
    // node.
    point->add_child(std::move(built));
    bullet->update_velocity();
}

// --- feedback

void Enemy::show_damage_label(double value, bool crit) {
    const engine::Vec2 on_screen = engine::screen_position(*this);
    // The number is rounded to a whole one, 12.5 to 13, and is shown even when reduced flashes
    // suppress the hit clip below.
    engine::service<EventBus>().show_damage_number.emit(on_screen, std::to_string(std::llround(value)), crit);
    if (engine::AnimationPlayer* effects = effects_.get();
        effects && effects->has_animation(HIT_CLIP) && !flashes_reduced())
        effects->play(HIT_CLIP);
}

void Enemy::move_camera_to_self_position() {
    // NOTHING keeps physics_process() from chasing or attacking while the camera shows the boss;
    // boss_reveal() ends it after two seconds.
    set_current_state(STATE::NOTHING);
    play(IDLE_CLIP);
    set_velocity({0, 0});
    engine::service<EventBus>().move_camera_to.emit(get_global_position());
    if (auto* sound = engine::Services::current().find<SoundManager>())
        sound->play_sound(Const::SOUNDS.get("MonsterAttack"));
    start(boss_reveal());
}

engine::Task Enemy::boss_reveal() {
    co_await wait(BOSS_REVEAL_SECONDS);
    set_current_state(STATE::PATROL);
    // Looked up after the wait and not before it, since the hero may have been replaced or removed
    // in those two seconds.
    if (engine::Node2D* hero = enemy_hero::node()) enemy_hero::set_idle(*hero);
}

}  // namespace game
