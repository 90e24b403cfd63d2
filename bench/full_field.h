// The battle world the whole-game benchmarks play: the world scene of a fresh slot with the field held full
// (25 enemies), three companions beside the hero and every skill placed, cast whenever it is ready.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scene_tree.h"
#include "game/characters/player.h"
#include "game/global/event_bus.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/leaderboard/leaderboard_client.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/records/friend_data.h"
#include "game/tessel/tessel_ability.h"
#include "game/world/enemy_home.h"
#include "game/world/save_timer.h"

namespace bench_support {

class FullField {
public:
    // `before_start` runs once the services are installed and before the game starts (a renderer to draw with).
    explicit FullField(const std::string& name, const std::function<void(engine::Services&)>& before_start = {})
        : saves(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        engine::set_log_quiet(true);
        std::filesystem::create_directories(saves);
        game::install_game_services(services, {.data_dir = ASCEND_RES_DIR,
                                               .save_dir = saves,
                                               .seed = 1,
                                               .clock = std::make_unique<engine::FakeClock>(),
                                               .audio = nullptr});
        if (before_start) before_start(services);
        auto& master = services.get<game::Master>();
        ok = master.start(ASCEND_RES_DIR, &services.get<game::LeaderboardClient>(), game::LeaderboardSettings{}, error);
        if (!ok) return;
        master.current_save_slot.set(services.get<game::TesselSaver>().save_path());
        tree = &services.get<engine::SceneTree>();
        // Played as the simulator plays: nothing draws, and the periodic save follows the (fake, standing) clock.
        tree->set_never_drawn(true);
        ok = tree->change_scene("Scene/World");
        if (!ok) {
            error = "no world scene";
            return;
        }
        tree->advance(1.0 / 60);
        game::pace_saves_by_clock(*tree->get_current_scene());
        home = dynamic_cast<game::EnemyHome*>(tree->get_current_scene()->find_child("EnemyHome"));
        hero = dynamic_cast<game::Player*>(master.player.get());
        if (!home || !hero) {
            ok = false;
            error = "the world has no spawner or hero";
            return;
        }
        auto& bus = services.get<game::EventBus>();
        // A cleared stage sets the limits to 1 and 5 per stage again (the world's handler runs before this one),
        // and a field below its minimum is topped up only then: hold both at 25, so every death is replaced.
        hold_full();
        bus.completed_level.connect(listener, [this] { hold_full(); });
        auto line_up = engine::make_map();
        for (std::size_t i = 0; i < std::size(COMPANIONS); ++i) {
            master.friends_inventory.modify([&](engine::Map& roster) {
                roster.set(COMPANIONS[i], engine::Variant(master.get_friend_data_by_id(COMPANIONS[i])));
            });
            line_up->set(static_cast<std::int64_t>(i), engine::Variant(COMPANIONS[i]));
        }
        bus.changed_friends.emit(line_up);
        for (std::int64_t id = game::Master::abilitys_start; id <= game::Master::abilitys_end; ++id)
            if (auto skill = master.get_ability_by_id(id)) bus.player_set_a_ability.emit(skill, {});
    }
    ~FullField() {
        std::error_code ec;
        std::filesystem::remove_all(saves, ec);
    }
    FullField(const FullField&) = delete;
    FullField& operator=(const FullField&) = delete;

    // As a player pressing the bar would. A skill without a cooldown whose effect still runs (the resident
    // passive, a day long) is not pressed again: each press would stack one more copy of it, and the field would
    // fill with copies, hundreds after a few minutes, each reacting to every critical hit.
    void cast_ready_skills() {
        auto& bus = services.get<game::EventBus>();
        for (const auto& skill : hero->get_ability_list()) {
            if (skill->get_cooldown_left() > 0) continue;
            if (skill->cooldown <= 0 && !skill->running_scenes().empty()) continue;
            bus.player_ability_activate.emit(skill);
        }
    }

    double enemies() const { return static_cast<double>(home->enemy_count()); }
    double companions() const { return static_cast<double>(tree->get_nodes_in_group("Friend").size()); }

    static constexpr std::int64_t COMPANIONS[] = {8001, 8002, 8003};

    std::filesystem::path saves;
    engine::Services services;
    engine::SceneTree* tree = nullptr;
    game::EnemyHome* home = nullptr;
    game::Player* hero = nullptr;
    bool ok = false;
    std::string error;

private:
    void hold_full() {
        home->set_max_enemy_count(game::EnemyHome::MAX_ENEMY_LIMIT);
        home->set_min_enemy_count(game::EnemyHome::MAX_ENEMY_LIMIT);
        home->gen_a_enemy();
    }

    engine::Object listener;  // owns the bench's own connections
};

}  // namespace bench_support
