// Cost of one gen_a_item over the game's own tables (res/DataBase/output): kind, icon, quality, up to six
// affixes with their buffs and texts, name and price. Every enemy kill with a drop pays this once; the second
// case adds listing an icon directory in the asset index, as the game does for each new item.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/asset_index.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/record_types.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/items/inventory_item.h"
#include "game/items/item_generator.h"
#include "game/items/item_texts.h"

namespace {

const std::filesystem::path DATA_ROOT = std::filesystem::path(__FILE__).parent_path().parent_path() / "res";

// Master over the real tables, with a hero of some luck.
struct Game {
    Game() : scratch(std::filesystem::temp_directory_path() / ("ascend-item-bench-" + std::to_string(::getpid()))) {
        engine::set_log_quiet(true);
        std::string error;
        loaded = master.load_tables(game::Schema::file_table_loader(DATA_ROOT), error);
        if (!loaded) message = error;
        master.player_output_data = std::make_shared<game::CharacterData>();
        master.player_output_data->set_luck(2);
    }
    ~Game() {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }

    // An asset index with six pictures in every icon directory, as the asset build leaves it.
    void write_icon_index() {
        nlohmann::json pictures = nlohmann::json::object();
        game::InventoryItem item;
        for (const auto type : game::Const::all_members<game::Const::EQUIPMENT_TYPE>())
            for (const auto weapon : game::Const::all_members<game::Const::WEAPONS_TYPE>())
                for (const auto ranged : game::Const::all_members<game::Const::RANGED_WEAPONS_TYPE>()) {
                    item.type = type;
                    item.weapon_type = weapon;
                    item.ranged_weapon_type = ranged;
                    for (int i = 1; i <= 6; ++i) {
                        const std::string stem = game::icon_directory(item) + std::to_string(i);
                        pictures[stem + ".png"] = stem + ".svg";
                    }
                }
        std::filesystem::create_directories(scratch / "Assets");
        std::ofstream(scratch / "Assets/asset_index.json") << nlohmann::json{{"pictures", pictures}}.dump();
    }

    std::filesystem::path scratch;
    engine::RecordTypes types;
    engine::FakeClock clock;
    engine::Random random{99};
    game::EventBus bus;
    game::TesselSaver saver{scratch / "saves", types};
    game::TimeManager time{clock};
    game::Master master{bus, saver, time, random};
    bool loaded = false;
    std::string message;
};

void run(benchmark::State& state, Game& g, game::AssetDirectory assets) {
    if (!g.loaded) {
        state.SkipWithError(g.message.c_str());
        return;
    }
    game::ItemGenerator generator(g.master, g.random, std::move(assets));
    for (auto _ : state) benchmark::DoNotOptimize(generator.gen_a_item(true));
}

void BM_GenAItem(benchmark::State& state) {
    Game g;
    run(state, g, [](const std::string&) {
        return std::vector<std::string>{"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"};
    });
}
BENCHMARK(BM_GenAItem);

void BM_GenAItemListingIconsInTheAssetIndex(benchmark::State& state) {
    Game g;
    g.write_icon_index();
    const engine::AssetIndex index(g.scratch);
    run(state, g, game::index_asset_directory(index));
}
BENCHMARK(BM_GenAItemListingIconsInTheAssetIndex);

}  // namespace
