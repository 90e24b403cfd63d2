/*
 * Sets the hero up and runs its frame-by-frame state machine. On entering the tree it finds its
 * parts, hangs the melee hit box on the weapon bone and applies the start data; ready then
 * registers it with Master, connects the signals, prepares the records and starts a coroutine that
 * moves it from INITING to IDLE. From there physics_process picks the step for current_state_,
 * which event handlers and sequences also change. Parts are weak references, so code here tests
 * them before use.
 */
#include "game/characters/player.h"

#include <array>
#include <cmath>

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/navigation/navigation_agent_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"
#include "game/characters/player_looks.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/combat_layers.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/hurt_box_component.h"
#include "game/combat/ranged_weapon_component.h"
#include "game/combat/vision_component.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

namespace {

// Indexed by the numeric value of Player::STATE, so the order must follow the enum: FREEZEING is 7
// and reads entry 7. A state added in the middle of the enum needs its name at the same place
// here.
constexpr std::array<std::string_view, 9> STATE_NAMES{"IDLE",    "ATTACKING",  "FINDING",   "MOVE_TO_ENEMYING", "DEAD",
                                                      "INITING", "TRY_FREEZE", "FREEZEING", "NOTHING"};

// The melee hit box rides the weapon bone of the rig, which the prefab cannot reach inside the rig's instance.
constexpr const char* WEAPON_BONE = "Display/Body/Weapon";

}  // namespace

std::string_view Player::state_name(STATE state) {
    // A negative value turns into a huge index here, so the one upper bound test catches it too
    // and gives "?".
    const auto i = static_cast<std::size_t>(state);
    return i < STATE_NAMES.size() ? STATE_NAMES[i] : std::string_view{"?"};
}

Player::Player() {
    add_to_group(GROUP);
    set_collision_layer(combat_layers::bit(combat_layers::HERO_BODY));
    set_collision_mask(combat_layers::bit(1));
}

Player::~Player() = default;

const engine::ClassInfo& Player::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Player", &engine::CharacterBody2D::static_class_info());
        i.property("output_data", &Player::get_output_data, &Player::set_output_data)
            .property("start_data", &Player::get_start_data, &Player::set_start_data);
        return i;
    }();
    return info;
}

// The death sign outranks the request: with it set, asking for IDLE stores DEAD, so a sequence
// that finishes late cannot set a dead hero fighting. Revival has to clear the sign before another
// state will hold.
void Player::set_current_state(STATE state) { current_state_ = die_sign_ ? STATE::DEAD : state; }

TesselBuffManager* Player::get_buff_manager() const { return buff_manager_.get(); }

std::int64_t Player::get_level() const { return output_data_ ? output_data_->level() : 1; }

engine::Vec2 Player::get_marker_position() const {
    return marker_ ? marker_->get_global_position() : get_global_position();
}

engine::Node2D* Player::get_friend_pos(int index) const {
    // Index 0 to 2 stands for the nodes Pos1 to Pos3.
    return index >= 0 && index < 3 ? friends_pos_[index].get() : nullptr;
}

engine::Camera2D* Player::get_camera() const { return camera_.get(); }

engine::Node2D* Player::get_display() const { return display_.get(); }

engine::Sprite2D* Player::get_sprite(std::string_view slot) const {
    const std::string_view bone = player_looks::bone_of(slot);
    if (bone.empty() || !display_) return nullptr;
    return display_->get_node_as<engine::Sprite2D>(bone);
}

// --- lifecycle

void Player::find_parts() {
    buff_manager_ = get_node_as<TesselBuffManager>("TesselBuffManager");
    display_ = get_node_as<engine::Node2D>("Display");
    marker_ = get_node_as<engine::Node2D>("marker");
    for (int i = 0; i < 3; ++i) friends_pos_[i] = get_node_as<engine::Node2D>("FriendsPos/Pos" + std::to_string(i + 1));
    camera_ = get_node_as<engine::Camera2D>("Camera2D");
    hurt_box_ = get_node_as<HurtBoxComponent>("HurtBoxComponent");
    vision_ = get_node_as<VisionComponent>("VisionComponent");
    atk_range_ = get_node_as<AtkRangeComponent>("AtkRangeComponent");
    bow_ = get_node_as<RangedWeaponComponent>("RangedWeaponComponent");
    atk_timer_ = get_node_as<engine::Timer>("AtkCDTimer");
    relife_timer_ = get_node_as<engine::Timer>("RelifeTimer");
    agent_ = get_node_as<engine::NavigationAgent2D>("NavigationAgent2D");
    animation_ = get_node_as<engine::AnimationPlayer>("Display/AnimationPlayer");
    effects_ = get_node_as<engine::AnimationPlayer>("Display/EffectsPlayer");

    // The x values read below are the unmirrored ones, so they must be taken before face_towards
    // has turned the hero left; read later they would already carry the minus sign. Clearing first
    // keeps a part from being listed twice.
    mirrored_.clear();
    auto mirror = [this](engine::Node2D* node, bool by_scale) {
        // Whole sub-trees flip by scale, which turns their children with them; single parts only
        // move to the other side. A missing part is left out of the list.
        if (node) mirrored_.push_back({node, by_scale ? node->get_scale().x : node->get_position().x, by_scale});
    };
    mirror(display_.get(), true);
    mirror(get_node_as<engine::Node2D>("FriendsPos"), true);
    mirror(bow_.get(), false);
    mirror(marker_.get(), false);
    mirror(hurt_box_.get(), false);
}

void Player::place_weapon_hit_box() {
    auto* weapon = get_node(WEAPON_BONE);
    auto* box = dynamic_cast<HitBoxComponent*>(find_child("HitBoxComponent"));
    if (box && weapon && box->get_parent() != weapon) {
        // remove_child hands over ownership, and add_child takes it at once. The node itself lives
        // on throughout, so the raw pointer box stays valid for hit_box_ below.
        std::unique_ptr<engine::Node> moved = box->get_parent()->remove_child(box);
        weapon->add_child(std::move(moved));
    }
    if (!box) engine::log_warn("Player: 缺少近战 HitBoxComponent");
    hit_box_ = box;
}

// A found buff_manager_ marks the setup as done: when the hero enters a tree again, the parts are
// not searched again and the start data is not applied a second time.
void Player::enter_tree() {
    // Before the children enter: they take their records and radii from the manager set up here.
    if (!buff_manager_) {
        find_parts();
        place_weapon_hit_box();
        apply_start_data();
    }
}

void Player::ready() {
    auto& master = engine::service<Master>();
    auto& bus = engine::service<EventBus>();
    master.player = this;
    // Master can keep this callback longer than the hero lives. The weak reference turns a late
    // call into no action instead of a use of a destroyed object.
    engine::WeakRef<Player> self(this);
    master.player_get_xp = [self](double value, bool offline) {
        if (self) self->get_xp(value, offline);
    };
    connect_events();

    setup_records();
    // Needs the records from setup_records, and comes before the timer starts so that its first
    // cycle already runs at the hero's own attack interval.
    if (atk_timer_ && compute_data_) atk_timer_->set_wait_time(compute_data_->attack_interval());
    if (camera_) master.player_camera = camera_.get();
    if (atk_timer_) atk_timer_->start();
    reset_player_hp_and_magic();
    bus.update_ui.emit();
    start(start_up());
}

void Player::exit_tree() {
    // At shutdown the services may be gone before the scene is, and then there is nothing to
    // unregister from.
    if (!engine::Services::exists()) return;
    // The callback is cleared by the registered hero alone. If another hero's ready has already
    // replaced this one in Master, the new hero's callback stays.
    if (auto* master = engine::Services::current().find<Master>(); master && master->player.get() == this)
        master->player_get_xp = nullptr;
}

// Until the first physics frame has come the state stays INITING, in which physics_process looks
// for no target. Only then does the hero begin its search and ask for an enemy.
engine::Task Player::start_up() {
    co_await get_tree()->physics_frame;
    set_current_state(STATE::IDLE);
    engine::service<EventBus>().spawn_a_enemy.emit();
}

void Player::connect_events() {
    auto& bus = engine::service<EventBus>();
    bus.enemy_die.connect(*this, [this](double xp) { on_enemy_die(xp); });
    bus.player_ability_activate.connect(*this, [this](const TesselAbilityPtr& skill) {
        if (skill && output_data_) ability_container_.active_a_ability(skill, *this, *output_data_);
    });
    bus.player_set_a_ability.connect(
        *this, [this](const TesselAbilityPtr& skill, const AbilityIds& subs) { on_player_set_a_ability(skill, subs); });
    bus.move_camera_to.connect(*this, [this](engine::Vec2 point) { on_move_camera_to(point); });
    bus.equipment_up.connect(
        *this, [this](Const::EQUIPMENT_TYPE type, const InventoryItemPtr& item) { euipment_up(type, item); });
    bus.equipment_down.connect(*this, [this](Const::EQUIPMENT_TYPE type, const InventoryItemPtr& item, bool add) {
        equipment_down(type, item, add);
    });
    bus.save.connect(*this, [this] { on_save(); });
    bus.load_save.connect(*this, [this] { on_load_save(); });

    if (vision_) {
        vision_->target_enter_range.connect(*this, [this] { on_vision_target_entered(); });
        // Losing the target only tells the bow to stop; the state of the hero is left as it is.
        vision_->target_exited_range.connect(*this, [this] {
            if (bow_) bow_->set_should_atk(false);
        });
    }
    if (hurt_box_) hurt_box_->hited.connect(*this, [this](double damage, bool crit) { on_hited(damage, crit); });
    // When the revival timer runs out, the hurt box is switched on again and the hero can be hit.
    if (relife_timer_) relife_timer_->timeout.connect(*this, [this] { set_hurt_box_disabled(false); });
    if (atk_timer_) atk_timer_->timeout.connect(*this, [this] { ranged_attack(); });
    if (hit_box_) hit_box_->criticaled.connect(*this, [] { engine::service<EventBus>().player_criticaled.emit(); });
}

void Player::physics_process(double /*delta*/) {
    switch (current_state_) {
        case STATE::IDLE:
            find_closest_enemy();
            break;
        case STATE::ATTACKING:
            // A living target is kept, so the hero does not jump to another enemy in mid-attack
            // just because it came closer.
            if (!is_target_alive()) find_closest_enemy();
            break;
        case STATE::MOVE_TO_ENEMYING:
            move_to_enemy();
            break;
        case STATE::DEAD:
            // Returns before move_and_slide, so a dead hero stays where it fell even if velocity
            // is left over. The other states all reach the slide below.
            return;
        case STATE::FREEZEING:
            // Cleared every frame, since the slide below would otherwise carry the frozen hero on
            // with its last velocity.
            set_velocity({0, 0});
            if (animation_) animation_->pause();
            break;
        case STATE::FINDING:
        case STATE::INITING:
        case STATE::TRY_FREEZE:
        case STATE::NOTHING:
            break;
    }
    move_and_slide();
}

// --- helpers of the rig

void Player::play(const std::string& clip) {
    if (animation_) animation_->play(clip);
}

// The clip name is taken by value because the coroutine still compares it after the caller's own
// string may be gone.
engine::Task Player::play_and_wait(std::string clip, bool backwards) {
    engine::AnimationPlayer* player = animation_.get();
    // Without a player or such a clip the wait ends at once, so a rig lacking it does not hold up
    // the sequence that awaits it.
    if (!player || !player->has_animation(clip)) co_return;
    if (backwards)
        player->play_backwards(clip);
    else
        player->play(clip);
    // Polling the clip rather than waiting for its end: a clip that something else replaced never ends, and
    // the sequence must go on all the same.
    while (animation_ && animation_->is_playing() && animation_->get_current_animation() == clip)
        co_await get_tree()->process_frame;
}

void Player::face_towards(engine::Vec2 global_point) {
    // A point at exactly the hero's own x keeps the present facing and leaves the parts untouched.
    const double x = get_global_position().x;
    if (global_point.x > x)
        facing_ = 1;
    else if (global_point.x < x)
        facing_ = -1;
    else
        return;
    // Each part is set from its stored x, not from its current one, so turning the same way twice
    // changes nothing: a stored 40 gives -40 facing left, however often it is repeated. The y is
    // read live and kept.
    for (const Mirrored& m : mirrored_) {
        engine::Node2D* node = m.node.get();
        if (!node) continue;
        if (m.by_scale)
            node->set_scale({m.x * facing_, node->get_scale().y});
        else
            node->set_position({m.x * facing_, node->get_position().y});
    }
}

void Player::set_hurt_box_disabled(bool disabled) {
    if (!hurt_box_) return;
    // Inside a frame a shape switch takes effect at its end, which is when the hero stops (or starts) being hit.
    for (engine::Node* child : hurt_box_->get_children())
        if (auto* shape = dynamic_cast<engine::CollisionShape2D*>(child)) shape->set_disabled(disabled);
}

}  // namespace game
