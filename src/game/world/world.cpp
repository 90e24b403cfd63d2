/*
 * Answers game events by rebuilding the field. ready finds the child containers and connects the
 * handlers before it loads the slot, so events raised during the load reach them. Stage, dungeon
 * and tower events go through change_map, which builds the map at once but swaps it in at the end
 * of the frame. Entering a dungeon spawns a boss whose death reward raises exit_dungeon, and that
 * event brings the ordinary field back.
 */
#include "game/world/world.h"

#include <iterator>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "game/characters/friend.h"
#include "game/characters/player.h"
#include "game/field/wheather_scene.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/global/tessel_saver.h"
#include "game/records/dungeon_data.h"
#include "game/records/friend_data.h"
#include "game/world/enemy_home.h"

namespace game {

namespace {

// Companions stand a little below and to the right of the hero when they arrive.
constexpr engine::Vec2 FRIEND_OFFSET{200, 200};

void play_music(std::string_view key) { engine::service<SoundManager>().play_music(Const::SOUNDS.get(key)); }

}  // namespace

const engine::ClassInfo& World::static_class_info() {
    // Built in a lambda so that the property can be added while the info is still mutable;
    // afterwards it is const.
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("World", &engine::Node2D::static_class_info());
        i.property("save", &World::get_save, &World::set_save);
        return i;
    }();
    return info;
}

void World::ready() {
    enemy_home_ = get_node_as<EnemyHome>("EnemyHome");
    the_world_ = get_node("TheWorld");
    wheathers_ = get_node("Wheathers");
    if (!enemy_home_.get() || !the_world_.get() || !wheathers_.get())
        engine::log_warn("世界场景缺少 EnemyHome、TheWorld 或 Wheathers");
    // Drawn before the handlers are connected, because the start_climb_tower handler passes this
    // name on.
    tower_map_ = random_map_name();

    auto& master = engine::service<Master>();
    auto& bus = engine::service<EventBus>();
    master.world = this;
    connect_events(bus);
    // Has to follow connect_events: the emit is meant to reach this scene's own completed_level
    // too, which sets the limits and draws a map.
    if (master.current_level() == 0) bus.completed_level.emit();
    bus.update_ui.emit();
    play_music("BGM");
    if (master.should_load()) {
        engine::service<TesselSaver>().load_save(master.current_save_slot());
        engine::log_info("加载存档 - 世界");
        bus.load_save.emit();
        // Lowered once the load is done, so a later ready does not load the slot again unless the
        // flag is raised anew.
        master.should_load.set(false);
    }
    engine::log_info("flyed_just_now   {}", master.flyed_just_now());
    // Comes after the load, so that a pending ascension acts on the loaded state instead of being
    // overwritten by it.
    if (master.flyed_just_now()) master.apply_fly();
}

void World::connect_events(EventBus& bus) {
    bus.completed_level.connect(*this, [this] { completed_level(); });
    // A recount takes the whole stage path, so it changes the map as well as the limits.
    bus.rework_level_enemy_count.connect(*this, [this] { completed_level(); });
    bus.start_climb_tower.connect(*this, [this] { change_map(tower_map_); });
    bus.enter_dungeon.connect(*this, [this](const DungeonDataPtr& dungeon) { on_enter_dungeon(dungeon); });
    bus.exit_dungeon.connect(*this, [this] { back_to_the_field(); });
    bus.exit_tower.connect(*this, [this] { back_to_the_field(); });
    bus.changed_friends.connect(*this, [this](const engine::MapPtr& line_up) { on_changed_friends(line_up); });
}

void World::completed_level() {
    const std::int64_t level = engine::service<Master>().current_level();
    if (EnemyHome* home = get_enemy_home()) {
        // The minimum is clamped by the maximum still in force. Going from level 2 to 3, min(10,
        // 3) stores 3 and the maximum then becomes 15; from level 5 on the maximum stays at 25.
        home->set_min_enemy_count(level);
        home->set_max_enemy_count(5 * level);
    }
    change_map(random_map_name());
}

void World::change_map(const std::string& scene_name) {
    engine::Node* container = get_the_world();
    if (!container) return;
    auto map = engine::service<Builder>().build(MAPS_DIR + scene_name);
    if (!map) {
        engine::log_warn("没有这张地图：{}", scene_name);
        return;
    }
    for (engine::Node* old : container->get_children()) old->queue_free();
    // Read before pending_map_ is overwritten. A second change in the same frame only replaces the
    // waiting map, and the call already deferred adds that one; a second deferred call would find
    // the pointer empty and hand add_child a null map.
    const bool scheduled = pending_map_ != nullptr;
    pending_map_ = std::move(map);
    // The map joins after this frame's physics and signals are done, as the old one leaves.
    if (!scheduled)
        call_deferred([this] {
            if (engine::Node* c = get_the_world()) c->add_child(std::move(pending_map_));
            // Frees the map if the container has gone by now. The null left behind is also how the
            // next change_map knows that no call is waiting.
            pending_map_.reset();
        });
}

void World::change_wheather(const WheatherDataPtr& data) {
    engine::Node* container = get_wheathers();
    if (!data || !container) return;
    engine::log_info("天气改变：{}", data->name);
    auto effect = engine::service<Builder>().build(data->scene_path);
    if (!effect) {
        engine::log_warn("没有这种天气：{}", data->scene_path);
        return;
    }
    // Set before add_child, so the effect already has its record when it joins the tree.
    if (auto* scene = dynamic_cast<WheatherScene*>(effect.get())) scene->wheather_info = data;
    container->add_child(std::move(effect));
}

void World::recovery_wheather() {
    if (engine::Node* container = get_wheathers())
        for (engine::Node* child : container->get_children()) {
            // An effect already leaving has undone its change once; a second time would give it back twice.
            if (child->is_queued_for_deletion()) continue;
            if (auto* effect = dynamic_cast<WheatherScene*>(child)) effect->disappear();
        }
    engine::log_info("天气恢复晴天");
    if (Player* player = get_player()) player->set_current_state(Player::STATE::IDLE);
}

void World::on_enter_dungeon(const DungeonDataPtr& dungeon) {
    if (!dungeon) return;
    auto& master = engine::service<Master>();
    EnemyHome* home = get_enemy_home();
    // The field is cleared before the boss is spawned; done later, this would remove the boss as
    // well.
    if (home) home->kill_all_enemy();
    play_music("BattleBgm");
    const auto& weathers = master.wheathers();
    const std::int64_t i = engine::service<engine::Random>().pick_index(weathers.size());
    // A negative index means nothing was picked, and the weather stays as it is. The index counts
    // entries, so the iterator is advanced that far and the key found there is the weather's id.
    if (i >= 0) change_wheather(master.get_wheather_by_id(std::next(weathers.begin(), i)->first));
    change_map(random_map_name());
    if (!home) return;
    // The reward captures the dungeon pointer by value, because it runs when the boss dies, long
    // after this handler's reference parameter has ended.
    home->spawn_a_special_enemy(
        [dungeon] {
            auto& bus = engine::service<EventBus>();
            // The dungeon page shows the prize in its Victory popup.
            dungeon->get_reward(false);
            // Success is announced before exit_dungeon, whose handler already changes the music,
            // weather and map back.
            bus.enter_dungeon_and_success.emit();
            engine::service<SoundManager>().play_sound(Const::SOUNDS.get("Victory"));
            bus.exit_dungeon.emit();
        },
        dungeon->enemy_id, true, dungeon->current_level);
}

void World::back_to_the_field() {
    play_music("BGM");
    recovery_wheather();
    change_map(random_map_name());
}

void World::on_changed_friends(const engine::MapPtr& line_up) {
    // Emitted ahead of the null check, so a null line-up still dismisses the present companions
    // and brings in no new ones.
    engine::service<EventBus>().kill_all_friend.emit();
    engine::log_info("玩家随从改变，应该杀死所有玩家");
    if (!line_up) return;
    Player* player = get_player();
    const auto& roster = engine::service<Master>().friends_inventory();
    int n = 0;
    for (const auto& [slot, id] : *line_up) {
        // An empty slot uses up no marker, while an id missing from the roster does, since n grows
        // either way. For the ids 5, nil, 9, companion 5 takes marker 0 and 9 takes marker 1, even
        // if 5 is not owned.
        if (id.is_nil()) continue;
        // Keeps n within 0 to 2, one index for each formation marker.
        if (n >= MAX_FRIENDS) break;
        const engine::Variant* owned = roster ? roster->find(id.to_int()) : nullptr;
        const FriendDataPtr data = owned ? owned->as<FriendData>() : nullptr;
        if (!data) {
            engine::log_warn("随从 {} 不在随从库中", id.describe());
        } else if (player) {
            spawn_a_friend_by_data(data, player->get_friend_pos(n));
        }
        ++n;
    }
}

void World::spawn_a_friend_by_data(const FriendDataPtr& data, engine::Node2D* point) {
    if (!data) return;
    auto node = engine::service<Builder>().build_a_friend();
    auto* companion = dynamic_cast<Friend*>(node.get());
    if (!companion) {
        engine::log_warn("无法生成随从：随从预制体缺失");
        return;
    }
    companion->set_skin_name(data->skin_name);
    companion->set_target_player_point(point);
    companion->set_data(data->character_data);
    // The hero's position is global but the companion's is relative to this world, its parent to
    // be, hence the conversion. Without a hero the prefab's own position stays.
    if (const Player* player = get_player())
        companion->set_position(to_local(player->get_global_position() + FRIEND_OFFSET));
    add_child_deferred(std::move(node));
}

std::string World::random_map_name() const {
    const auto& maps = engine::service<Master>().maps();
    // The draw ignores the current map, so the same one can come up twice running. With nothing to
    // pick, the name is empty.
    const auto* row = engine::service<engine::Random>().pick(maps);
    return row ? (*row)->scene_name : std::string();
}

// Null while no hero is registered, or if the node is not a Player; the callers here check for it.
Player* World::get_player() const { return dynamic_cast<Player*>(engine::service<Master>().player.get()); }

}  // namespace game
