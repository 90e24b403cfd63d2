#include "app/simulation.h"

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/pace_report.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/services.h"
#include "engine/platform/main_loop.h"
#include "engine/save/slot_database.h"
#include "engine/scene/scene_tree.h"
#include "game/characters/enemy.h"
#include "game/global/builder.h"
#include "game/global/const.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/items/inventory_item.h"
#include "game/system/super_computer.h"
#include "game/world/enemy_home.h"
#include "game/world/save_timer.h"

namespace app {

namespace {

const std::string& slot_text(const game::TesselSaver& saver, int slot) {
    if (slot == 2) return saver.save_path2();
    if (slot == 3) return saver.save_path3();
    return saver.save_path();
}

// What the run saw happen, counted from the game's own events; the connections end with it.
struct Tally : engine::Object {
    std::int64_t kills = 0;
    std::int64_t deaths = 0;
    std::int64_t picked_up = 0;
    std::map<std::string, std::int64_t> by_quality;

    explicit Tally(game::EventBus& bus) {
        for (std::string_view name : game::Const::Members<game::Const::EQUIPMENT_QUALITY>::names)
            by_quality[std::string(name)] = 0;
        bus.enemy_die.connect(*this, [this](double) { ++kills; });
        bus.player_dead.connect(*this, [this] { ++deaths; });
        bus.add_item.connect(*this, [this](const game::InventoryItemPtr& item) {
            if (!item) return;
            ++picked_up;
            ++by_quality[std::string(game::Const::name_of(item->quality))];
        });
    }
};

// Samples the run's figures every REPORT_INTERVAL_SECONDS of game time, for --report.
class PaceRecorder : public engine::Node {
public:
    PaceRecorder(const Tally& tally, const game::Master& master)
        : engine::Node("PaceRecorder"), tally_(tally), master_(master) {}

    // After the frame's physics step, so the sample sees the whole step.
    void process(double /*delta*/) override {
        if (get_tree()->physics_step_count() % INTERVAL_STEPS == 0) take_sample();
    }

    void take_sample() {
        const double now = static_cast<double>(get_tree()->physics_step_count()) * engine::SceneTree::PHYSICS_STEP;
        if (!samples_.empty() && samples_.back().game_seconds >= now) return;
        PaceSample s{.game_seconds = now,
                     .stage_level = master_.current_level(),
                     .hero_level = master_.player_output_data ? master_.player_output_data->level() : 0,
                     .kills = tally_.kills,
                     .hero_deaths = tally_.deaths,
                     .coins = master_.coins(),
                     .gacha_money = master_.gacha_money()};
        if (const auto& moneys = master_.moneys())
            for (const auto& [key, value] : *moneys) s.moneys.emplace_back(engine::map_key_text(key), value.to_int());
        if (const game::CharacterDataPtr& hero = master_.player_output_data) {
            s.hero_hit = game::SuperComputer::get_average_damage(hero, nullptr);
            s.hero_max_hp = hero->max_hp();
        }
        double health = 0;
        int enemies = 0;
        for (engine::Node* node : get_tree()->get_nodes_in_group(game::EnemyHome::ENEMY_GROUP))
            if (const auto* enemy = dynamic_cast<const game::Enemy*>(node); enemy && enemy->get_output_data()) {
                health += enemy->get_output_data()->max_hp();
                ++enemies;
            }
        if (enemies > 0) s.enemy_health = health / enemies;
        samples_.push_back(std::move(s));
    }

    const std::vector<PaceSample>& samples() const { return samples_; }

private:
    static constexpr auto INTERVAL_STEPS =
        static_cast<std::int64_t>(REPORT_INTERVAL_SECONDS / engine::SceneTree::PHYSICS_STEP + 0.5);
    const Tally& tally_;
    const game::Master& master_;
    std::vector<PaceSample> samples_;
};

// One log line per game minute with the game seconds played, for those who follow a long run from outside (the
// soak script reads its game time from it): the periodic saves follow the clock here, so they no longer tell it.
class ProgressLog : public engine::Node {
public:
    ProgressLog() : engine::Node("ProgressLog") {}

    void process(double /*delta*/) override {
        const std::int64_t steps = get_tree()->physics_step_count();
        if (steps % EVERY_STEPS == 0)
            engine::log_info("模拟进度 {} 游戏秒",
                             static_cast<std::int64_t>(steps * engine::SceneTree::PHYSICS_STEP + 0.5));
    }

private:
    static constexpr std::int64_t EVERY_STEPS = 3600;  // a game minute
};

nlohmann::ordered_json map_of_numbers(const std::shared_ptr<const engine::Map>& map) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (!map) return out;
    for (const auto& [key, value] : *map)
        out[engine::map_key_text(key)] = value.kind() == engine::VariantKind::INT
                                             ? nlohmann::ordered_json(value.to_int())
                                             : nlohmann::ordered_json(value.to_real());
    return out;
}

}  // namespace

std::string slot_refusal(const Options& options, const game::TesselSaver& saver) {
    const std::string number = std::to_string(*options.slot);
    // The slot panel asks the same question, so the menu and the command line never disagree about a slot.
    switch (saver.slot_use(slot_text(saver, *options.slot))) {
        case game::SlotUse::DAMAGED:
            return "存档位 " + number + " 已损坏，未作任何改动";
        case game::SlotUse::USED:
            if (options.new_game) return "存档位 " + number + " 已有存档；继续请用 --continue，或换一个空存档位";
            return {};
        case game::SlotUse::EMPTY:
            if (!options.new_game) return "存档位 " + number + " 没有存档；新建请用 --new-game";
            return {};
    }
    return {};
}

namespace {

// Chooses the slot and how the world starts in it; an empty text when it may go on, else why not.
std::string prepare_slot(const Options& options, game::Master& master, game::TesselSaver& saver) {
    if (std::string why = slot_refusal(options, saver); !why.empty()) return why;
    master.current_save_slot.set(slot_text(saver, *options.slot));
    if (options.new_game) {
        master.should_load.set(false);
        master.player_name.set(*options.new_game);
    } else {
        master.should_load.set(true);
    }
    return {};
}

}  // namespace

int start_slot_play(const Options& options, engine::Services& services, std::ostream& err) {
    if (const std::string why = prepare_slot(options, services.get<game::Master>(), services.get<game::TesselSaver>());
        !why.empty()) {
        err << "ascend: " << why << "\n";
        return EXIT_UNUSABLE_SLOT;
    }
    if (!services.get<engine::SceneTree>().change_scene(std::string(game::prefabs::WORLD))) {
        err << "ascend: 无法载入战斗场景 " << game::prefabs::WORLD << "\n";
        return EXIT_FAILED;
    }
    return 0;
}

int run_simulation(const Options& options, engine::Services& services, std::ostream& out, std::ostream& err) {
    auto& master = services.get<game::Master>();
    auto& saver = services.get<game::TesselSaver>();
    auto& tree = services.get<engine::SceneTree>();
    // The world joins at the end of the first frame, so counting from here misses nothing.
    Tally tally(services.get<game::EventBus>());

    const double seconds = options.sim_seconds.value_or(0.0);
    const auto frames = static_cast<std::int64_t>(std::llround(seconds / engine::SceneTree::PHYSICS_STEP));
    const auto wall_start = std::chrono::steady_clock::now();
    // Nothing draws the simulator's tree: what only a picture would show is left out (known before the world joins).
    tree.set_never_drawn(true);
    // A frame that takes no game time lets the world join and load the slot, so even a run of 0 seconds has a
    // world to save and to report on.
    tree.advance(0);
    if (engine::Node* world = master.world.get()) game::pace_saves_by_clock(*world);
    engine::Node& root = *tree.get_root();
    root.add_child(std::make_unique<HeadlessPlayer>());
    root.add_child(std::make_unique<ProgressLog>());
    auto* recorder = options.report ? root.add_child(std::make_unique<PaceRecorder>(tally, master)) : nullptr;
    if (recorder) recorder->take_sample();
    bool interrupted = false;
    engine::LoopOptions loop{.frames = tree.frame_count() + frames, .on_close_request = [&] {
                                 interrupted = true;
                                 tree.quit();
                             }};
    engine::run_headless(tree, loop);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    std::string report_error;
    if (recorder) {
        recorder->take_sample();
        report_error = write_report(*options.report, recorder->samples());
    }

    // The same path as closing the window: every owner writes its keys, then the slot is written. Without a
    // world that path writes nothing, and the summary must not claim otherwise.
    const bool has_world = master.world.valid();
    const bool saved = has_world && master.on_close_request();
    saver.flush_signals();

    std::int64_t hero_level = master.player_output_data ? master.player_output_data->level() : 0;
    nlohmann::ordered_json summary;
    summary["stage_level"] = master.current_level();
    summary["hero_level"] = hero_level;
    summary["kills"] = tally.kills;
    summary["hero_deaths"] = tally.deaths;
    summary["coins"] = master.coins();
    summary["moneys"] = map_of_numbers(master.moneys());
    summary["potions"] = map_of_numbers(master.player_healing_items());
    summary["items_picked_up"] = tally.picked_up;
    summary["items_by_quality"] = tally.by_quality;
    summary["companions_on_field"] = static_cast<std::int64_t>(tree.get_nodes_in_group("Friend").size());
    summary["game_seconds"] = static_cast<double>(tree.physics_step_count()) * engine::SceneTree::PHYSICS_STEP;
    summary["wall_seconds"] = wall;
    summary["saved"] = saved;
    if (interrupted) summary["interrupted"] = true;
    out << summary.dump() << "\n";
    engine::log_info("模拟结束: {}", summary.dump());
    if (!saved) {
        err << (has_world ? "ascend: 存档失败，见日志\n" : "ascend: 战斗场景没有运行，存档未写入\n");
        return EXIT_FAILED;
    }
    if (!report_error.empty()) {
        err << "ascend: " << report_error << "\n";
        return EXIT_FAILED;
    }
    return 0;
}

}  // namespace app
