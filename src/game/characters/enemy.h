// Enemy: every monster on the field, a body that walks to the hero along the navigation region, strikes it with
// its rig's weapon hit box or shoots at it, takes its level from the hero's level, shows a damage number for every
// hit it takes and pays out when it dies. The spawner owns enemies (they are its children) and hands them their
// stats with set_data before they enter the field; a boss announces itself with a camera move.
// Its parts are children of the prefab "Scene/Perfabs/NonPlayCharacter/Enemy": the buff manager that holds its two
// records, the combat components, the attack timer, the rig under Display (an OtherEnemy, replaced by the skin),
// the marker the hero walks to and the navigation agent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/physics/character_body_2d.h"
#include "engine/scene/wait.h"
#include "game/resources/character_data.h"

namespace engine {
class AnimationPlayer;
class NavigationAgent2D;
class Node2D;
class Timer;
}  // namespace engine

namespace game {

class AtkRangeComponent;
class HealthComponent;
class HitBoxComponent;
class HurtBoxComponent;
class ItemGenerator;
class OtherEnemy;
class TesselBuffManager;
class VisionComponent;

class Enemy : public engine::CharacterBody2D {
public:
    enum class STATE { PATROL, MOVE_TO_PLAYERING, ATTACKING, ATK_COOLDOWN, DEAD, SLEEP, NOTHING };

    static constexpr const char* GROUP = "Enemy";
    static constexpr const char* SKINS_DIR = "Scene/Perfabs/NonPlayCharacter/";
    // The skin name that keeps the default look, besides "".
    static constexpr const char* DEFAULT_SKIN = "默认";

    static constexpr const char* IDLE_CLIP = "scml/Idle";
    static constexpr const char* WALK_CLIP = "scml/Walking";
    static constexpr const char* MELEE_CLIP = "scml/Attacking";
    static constexpr const char* SHOOT_CLIP = "scml/Shooting";
    static constexpr const char* CHIBI_CLIP = "scml/Slashing";
    static constexpr const char* HIT_CLIP = "Hited";

    static constexpr double BULLET_SPEED = 1000;
    // How much larger a boss looks than the enemies around it.
    static constexpr double BOSS_SCALE = 1.4;
    static constexpr double BOSS_REVEAL_SECONDS = 2.0;
    static constexpr int MAX_AFFIXES = 6;
    // Drops lie at least this far apart; the search for a free spot stops once it leaves the corner below.
    static constexpr double DROP_SPACING = 20;
    static constexpr double DROP_SEARCH_LIMIT = 500;
    // Chances per kill, in per cent, and the pay-out ranges.
    static constexpr double ITEM_CHANCE = 16;
    static constexpr double MONEY_CHANCE = 10;
    static constexpr std::int64_t MAX_COINS_PER_LEVEL = 5;
    static constexpr std::int64_t MAX_MONEY = 10;

    Enemy();
    ~Enemy() override;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Raised once, when the enemy dies (never when it is merely removed).
    engine::Signal<Enemy> dead;

    // --- set up by the spawner before the enemy enters the field
    // The stats record and the boss flag; both take effect on entering the field.
    void set_data(const CharacterDataPtr& data, bool is_boss = false);
    const CharacterDataPtr& get_seted_data() const { return seted_data_; }
    const std::string& get_skin_name() const { return skin_name_; }
    void set_skin_name(std::string name) { skin_name_ = std::move(name); }
    bool get_send_signal_on_ready() const { return send_signal_on_ready_; }
    void set_send_signal_on_ready(bool on) { send_signal_on_ready_ = on; }
    bool get_is_boss() const { return is_boss_; }
    void set_is_boss(bool boss) { is_boss_ = boss; }
    // The prefab's own stats (field name -> value), laid over the buff manager's base record when the enemy
    // enters the field; a record handed in with set_data replaces them.
    const engine::MapPtr& get_default_stats() const { return default_stats_; }
    void set_default_stats(const engine::MapPtr& stats) { default_stats_ = stats; }

    // --- state and records
    STATE get_current_state() const { return current_state_; }
    // Every change goes through here; nothing leaves DEAD (an enemy dies once).
    void set_current_state(STATE state);
    // The buff manager's base and output records, after entering the field.
    const CharacterDataPtr& get_data() const { return data_; }
    const CharacterDataPtr& get_output_data() const { return output_data_; }
    // By-name access for hurt boxes; the buff manager stays the owner of the record.
    void set_output_data(const CharacterDataPtr& data) { output_data_ = data; }
    bool get_range_attack() const { return range_attack_; }
    const std::string& get_atk_animation_name() const { return atk_animation_name_; }
    // The global position of the child "marker", the point the hero walks to.
    engine::Vec2 get_marker_position() const;

    // --- parts
    TesselBuffManager* get_buff_manager() const;
    OtherEnemy* get_rig() const;
    engine::AnimationPlayer* get_character_animation() const;
    engine::Node2D* get_range_bullet_spwan_point() const;
    engine::Timer* get_atk_timer() const;
    AtkRangeComponent* get_atk_range() const;
    VisionComponent* get_vision() const;

    // --- behaviour
    void set_level(std::int64_t level);
    void set_vision_range(double r);
    void set_atk_range_range(double r);
    void set_skin();
    void move_to_player();
    void attack();
    void spawn_a_bullet();
    void turn_to_player();
    void update_navigation_position();
    void show_damage_label(double value, bool crit);
    void move_camera_to_self_position();
    // A boss looks BOSS_SCALE times larger, its weapon too: a hero standing close is still within its swing.
    void grow_as_boss();
    void die();
    engine::Vec2 get_drop_item_position() const;
    bool is_position_occupied(engine::Vec2 p) const;
    // The level an enemy takes from the hero's level: 1 up to hero level 8, then hero level - 7; a boss adds 2.
    static std::int64_t level_for_hero_level(std::int64_t hero_level, bool boss);
    // Experience of a kill: 3 x level x 1.5 x (1 + ascensions x 0.1).
    static double xp_for(std::int64_t level, std::int64_t fly_count);

    void ready() override;
    void physics_process(double delta) override;

private:
    void find_parts();
    void apply_default_stats();
    void connect_events();
    void follow_buff_manager();
    void add_random_affixes();
    void fill_health();
    // The weapon's hit box counts only while a swing is under way, and only for its first hit: walking up to
    // the hero never strikes it, and a swing that sweeps through twice strikes once.
    void arm_weapon(bool armed);
    void play(const std::string& clip);
    void face(double target_x);
    // The hero (enemy_hero::node()) and where to walk to reach it, looked up again only when Master's hero
    // changes: the chase asks for them several times a step.
    engine::Node2D* hero();
    engine::Vec2 hero_marker_position(engine::Node2D& hero);
    engine::Task boss_reveal();

    // Death's pay-outs, in their order (enemy_death.cpp).
    void pay_coins(std::int64_t level);
    void add_coin_stack();
    void maybe_drop_item();
    void maybe_give_money();
    void maybe_give_potion();

    bool range_attack_ = false;
    CharacterDataPtr seted_data_;
    std::string skin_name_;
    CharacterDataPtr data_;
    CharacterDataPtr output_data_;
    bool is_boss_ = false;
    STATE current_state_ = STATE::PATROL;
    std::string atk_animation_name_ = MELEE_CLIP;
    bool send_signal_on_ready_ = false;
    engine::MapPtr default_stats_;

    // Parts, found once on entering the field; owned by this node's subtree.
    engine::WeakRef<TesselBuffManager> buff_manager_;
    engine::WeakRef<ItemGenerator> item_generator_;
    engine::WeakRef<HurtBoxComponent> hurt_box_;
    engine::WeakRef<VisionComponent> vision_;
    engine::WeakRef<AtkRangeComponent> atk_range_;
    engine::WeakRef<HealthComponent> health_;
    engine::WeakRef<engine::Timer> atk_timer_;
    engine::WeakRef<engine::Node2D> display_;
    engine::WeakRef<OtherEnemy> rig_;
    engine::WeakRef<engine::AnimationPlayer> animation_;
    engine::WeakRef<engine::AnimationPlayer> effects_;
    engine::WeakRef<engine::Node2D> range_bullet_spwan_point_;
    engine::WeakRef<HitBoxComponent> weapon_;
    engine::WeakRef<engine::Node2D> marker_;
    engine::WeakRef<engine::NavigationAgent2D> agent_;
    engine::WeakRef<engine::Node> hero_seen_;
    engine::Node2D* hero_ = nullptr;  // hero_seen_ as a Node2D, valid while hero_seen_ is
    engine::WeakRef<engine::Node2D> hero_marker_;
    // Owns the connection to the current output record's hp_is_zero; replaced with the record.
    std::unique_ptr<engine::Object> hp_listener_;
    const CharacterData* hp_connected_to_ = nullptr;
};

}  // namespace game
