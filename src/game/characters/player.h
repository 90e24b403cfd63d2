// Player: the hero, a body that fights on its own. It picks the nearest enemy, walks to it along the navigation
// region, strikes it with the melee hit box its attack clip sweeps and shoots at it with the bow on its attack
// timer; it gains experience and levels, dies and revives, and moves its camera for boss reveals. Its stat
// records, equipment and looks live in its buff manager child (player_equipment.cpp). One hero per world scene,
// owned by the scene; it registers itself as Master.player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "engine/physics/character_body_2d.h"
#include "engine/scene/wait.h"
#include "game/global/const.h"
#include "game/global/game_records.h"
#include "game/resources/character_data.h"
#include "game/tessel/tessel_ability.h"
#include "game/tessel/tessel_ability_container.h"
#include "game/tessel/tessel_base_buff.h"

namespace engine {
class AnimationPlayer;
class Camera2D;
class NavigationAgent2D;
class Node2D;
class Sprite2D;
class Timer;
class Tween;
}  // namespace engine

namespace game {

class AtkRangeComponent;
class EventBus;
class HitBoxComponent;
class HurtBoxComponent;
class RangedWeaponComponent;
class TesselBuffManager;
class VisionComponent;

class Player : public engine::CharacterBody2D {
public:
    enum class STATE { IDLE, ATTACKING, FINDING, MOVE_TO_ENEMYING, DEAD, INITING, TRY_FREEZE, FREEZEING, NOTHING };
    // The member's name, for logs.
    static std::string_view state_name(STATE state);

    static constexpr const char* GROUP = "Player";
    static constexpr const char* ENEMY_GROUP = "Enemy";
    static constexpr const char* BAG_FULL_TIP = "背包已满";
    static constexpr const char* DUNGEON_FAIL_TITLE = "挑战失败";
    static constexpr const char* DUNGEON_FAIL_TEXT = "挑战失败！什么也没得到。";
    static constexpr double SEARCHING_DISTANCE = 1000000;
    static constexpr double NORMAL_ZOOM = 0.5;
    static constexpr double REVEAL_ZOOM = 0.7;
    // Save keys: the base record, the computed record, the buffs and the skill loadout.
    static constexpr const char* KEY_COMPUTE_DATA = "player_compute_data";
    static constexpr const char* KEY_OUTPUT_DATA = "player_output_data";
    static constexpr const char* KEY_BUFF_LIST = "player_buff_list";
    static constexpr const char* KEY_CONFIG_SKILLS = "config_skills";

    Player();
    ~Player() override;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // --- state
    STATE get_current_state() const { return current_state_; }
    // While die_sign is set every value stores DEAD.
    void set_current_state(STATE state);
    bool get_die_sign() const { return die_sign_; }

    // --- records (the buff manager's two, mirrored)
    const CharacterDataPtr& get_compute_data() const { return compute_data_; }
    const CharacterDataPtr& get_output_data() const { return output_data_; }
    // By-name access for hurt boxes; the buff manager stays the owner of the record.
    void set_output_data(const CharacterDataPtr& data) { output_data_ = data; }
    TesselBuffManager* get_buff_manager() const;
    TesselAbilityContainer& get_ability_container() { return ability_container_; }
    std::vector<TesselAbilityPtr> get_ability_list() const { return ability_container_.ability_list(); }
    std::int64_t get_level() const;

    // --- loadout: skill id -> list of sub-skill ids; replacing the whole map writes "config_skills"
    const engine::MapPtr& get_config_skills() const { return config_skills_; }
    void set_config_skills(engine::MapPtr skills);
    // The prefab's base record for a game without a save: property name -> value, applied on entering.
    const engine::MapPtr& get_start_data() const { return start_data_; }
    void set_start_data(const engine::MapPtr& data) { start_data_ = data ? data : engine::make_map(); }

    // --- parts
    engine::Node2D* get_closest_enemy() const { return closest_enemy_.get(); }
    double get_closest_distance() const { return closest_distance_; }
    engine::Vec2 get_marker_position() const;
    engine::Node2D* get_friend_pos(int index) const;
    engine::Camera2D* get_camera() const;
    engine::Node2D* get_display() const;
    // The appearance slot "head", "weapon", "body" or "bow" (see player_looks.h); nullptr for another name.
    engine::Sprite2D* get_sprite(std::string_view slot) const;
    // +1 facing right, -1 facing left (the whole hero mirrored).
    int get_facing() const { return facing_; }

    // --- the fight
    void find_closest_enemy();
    void move_to_enemy();
    void attack();
    void ranged_attack();
    void turn_to_closest_enemy();
    void update_navigation_position();

    // --- experience, death and revival
    // Through the game state's one rule of experience (Master::add_xp), the records recomputed as it goes.
    void get_xp(double value, bool offline = false);
    void die();
    void relife();

    // --- stat pipeline and equipment
    void compute();
    void compute_all();
    void reset_player_hp_and_magic();
    void euipment_up(Const::EQUIPMENT_TYPE type, const InventoryItemPtr& item);
    void equipment_down(Const::EQUIPMENT_TYPE type, const InventoryItemPtr& item, bool add_item);
    // property -> [its current output value], for every property the buffs modify.
    engine::MapPtr get_buffs_info(const std::vector<TesselBaseBuffPtr>& buffs) const;
    static engine::MapPtr merge_two_dic(const engine::Map& a, const engine::Map& b);
    void update_equipment_textures();
    void rebuild_skills();
    // Temporary changes to the base record (weather, speed skills): `amount` was added to `property` by
    // `holder`, which takes it back itself when it ends. Saves write the base record without them, so quitting
    // in the rain never keeps the rain's slowness.
    void add_temporary_change(const engine::Object* holder, std::string property, double amount);
    void remove_temporary_change(const engine::Object* holder);

    // --- events with a reaction of their own
    void on_player_set_a_ability(const TesselAbilityPtr& skill, const std::vector<std::int64_t>& subs);
    void on_move_camera_to(engine::Vec2 point);

    void enter_tree() override;
    void ready() override;
    void exit_tree() override;
    void physics_process(double delta) override;

private:
    struct TemporaryChange {
        const engine::Object* holder;
        std::string property;
        double amount;
    };
    // The base record as a save keeps it: the live one, or a copy without the temporary changes.
    CharacterDataPtr record_to_save() const;
    std::vector<TemporaryChange> temporary_changes_;

    // A part mirrored when the hero turns: its x (position, or scale for whole sub-trees) as the prefab set it.
    struct Mirrored {
        engine::WeakRef<engine::Node2D> node;
        double x = 0;
        bool by_scale = false;
    };

    void find_parts();
    void place_weapon_hit_box();
    void connect_events();
    void setup_records();
    void apply_start_data();
    void on_compute_ok();
    void connect_hp_is_zero();
    void on_save();
    void on_load_save();
    void load_after_fly();
    void load_regular();
    void on_enemy_die(double xp);
    void on_vision_target_entered();
    void on_hited(double damage, bool crit);
    void set_hurt_box_disabled(bool disabled);
    void face_towards(engine::Vec2 global_point);
    void play(const std::string& clip);
    void set_look(std::string_view slot, const std::string& texture);
    void add_level_up_animation();
    bool is_target_alive() const;
    // Plays a clip of the rig and waits until it ends (or another clip replaces it).
    engine::Task play_and_wait(std::string clip, bool backwards);
    engine::Task start_up();
    engine::Task die_sequence();
    engine::Task relife_sequence();
    engine::Task camera_sequence(engine::Vec2 point);

    STATE current_state_ = STATE::INITING;
    bool die_sign_ = false;
    CharacterDataPtr compute_data_;
    CharacterDataPtr output_data_;
    engine::MapPtr config_skills_ = engine::make_map();
    engine::MapPtr start_data_ = engine::make_map();  // prefab setting: the base record of a new game
    engine::WeakRef<engine::Node2D> closest_enemy_;
    engine::WeakRef<engine::Node2D> closest_marker_;  // the target's child "marker", found when it was chosen
    double closest_distance_ = SEARCHING_DISTANCE;
    std::vector<engine::WeakRef<engine::Node>> all_enemy_;
    int facing_ = 1;
    std::vector<Mirrored> mirrored_;
    TesselAbilityContainer ability_container_;
    // Owns the connection to the current output record's hp_is_zero; replaced with the record.
    std::unique_ptr<engine::Object> hp_listener_;
    std::weak_ptr<CharacterData> hp_connected_to_;

    engine::WeakRef<TesselBuffManager> buff_manager_;
    engine::WeakRef<engine::Node2D> display_, marker_, friends_pos_[3];
    engine::WeakRef<engine::Camera2D> camera_;
    engine::WeakRef<HurtBoxComponent> hurt_box_;
    engine::WeakRef<HitBoxComponent> hit_box_;
    engine::WeakRef<VisionComponent> vision_;
    engine::WeakRef<AtkRangeComponent> atk_range_;
    engine::WeakRef<RangedWeaponComponent> bow_;
    engine::WeakRef<engine::Timer> atk_timer_, relife_timer_;
    engine::WeakRef<engine::NavigationAgent2D> agent_;
    engine::WeakRef<engine::AnimationPlayer> animation_, effects_;
    std::shared_ptr<engine::Tween> camera_tween_;
};

}  // namespace game
