// Save store costs: the periodic save of a full slot as a player has it, and a synthetic late-game key set of
// about 2 MB (an inventory of item records with stat maps and affix lists, plus many small keys).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/save/variant_json.h"
#include "game/global/game_services.h"
#include "game/global/tessel_saver.h"

using namespace engine;

namespace {

class BenchAffix : public RecordOf<BenchAffix> {
public:
    std::string id;
    std::int64_t type = 0;
    double value = 0;
    std::string target_property;
    static const ClassInfo& static_class_info() {
        static const ClassInfo info = [] {
            ClassInfo i("BenchAffix");
            i.field("id", &BenchAffix::id)
                .field("type", &BenchAffix::type)
                .field("value", &BenchAffix::value)
                .field("target_property", &BenchAffix::target_property);
            return i;
        }();
        return info;
    }
};

class BenchItem : public RecordOf<BenchItem> {
public:
    std::string name;
    std::string icon_path;
    std::int64_t level = 1;
    std::int64_t quality = 0;
    std::int64_t count = 1;
    double price = 0;
    bool equipped = false;
    MapPtr stats = make_map();
    ListPtr affixes = make_list({}, "BenchAffix");
    static const ClassInfo& static_class_info() {
        static const ClassInfo info = [] {
            ClassInfo i("BenchItem");
            i.field("name", &BenchItem::name)
                .field("icon_path", &BenchItem::icon_path)
                .field("level", &BenchItem::level)
                .field("quality", &BenchItem::quality)
                .field("count", &BenchItem::count)
                .field("price", &BenchItem::price)
                .field("equipped", &BenchItem::equipped)
                .field("stats", &BenchItem::stats)
                .field("affixes", &BenchItem::affixes);
            return i;
        }();
        return info;
    }
};

const RecordTypes& bench_types() {
    static const RecordTypes types = [] {
        RecordTypes t;
        t.add<BenchAffix>();
        t.add<BenchItem>();
        return t;
    }();
    return types;
}

Variant inventory(int items) {
    static const char* stats[] = {"attack", "defense", "max_hp", "crit_rate", "crit_damage", "attack_speed"};
    auto list = make_list({}, "BenchItem");
    for (int i = 0; i < items; ++i) {
        auto item = std::make_shared<BenchItem>();
        item->name = "青锋剑·" + std::to_string(i);
        item->icon_path = "Assets/UI/Icons/Weapons/Sword" + std::to_string(i % 40) + ".png";
        item->level = i % 100;
        item->quality = i % 5;
        item->price = 12.5 * i;
        item->equipped = i % 50 == 0;
        for (const char* s : stats) item->stats->set(s, 1.25 * i);
        for (int a = 0; a < 3; ++a) {
            auto affix = std::make_shared<BenchAffix>();
            affix->id = "affix_" + std::to_string(a);
            affix->type = a;
            affix->value = 0.05 * a + i;
            affix->target_property = stats[a];
            item->affixes->items.push_back(affix);
        }
        list->items.push_back(item);
    }
    return list;
}

void fill(game::TesselSaver& saver) {
    saver.set_data("inventory_items", inventory(2600));
    auto days = make_map();
    for (std::int64_t d = 0; d < 365; ++d) days->set(d, d % 3 == 0);
    saver.set_data("days_check", days);
    for (int k = 0; k < 200; ++k) saver.set_data("every_day_quest_" + std::to_string(k), k * 3);
}

// A private folder for one benchmark run, removed afterwards.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ascend-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
        else
            path_ = std::filesystem::temp_directory_path() / "ascend-bench";
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_SaveFlush(benchmark::State& state) {
    set_log_quiet(true);
    BenchDir dir;
    game::TesselSaver saver(dir.path(), bench_types());
    fill(saver);
    saver.save("slot1");  // later flushes replace an existing slot and rotate its backup
    for (auto _ : state) {
        if (!saver.save("slot1")) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(saver.slot_file("slot1"))));
}
BENCHMARK(BM_SaveFlush)->Unit(benchmark::kMillisecond);

void BM_LoadSave(benchmark::State& state) {
    set_log_quiet(true);
    BenchDir dir;
    game::TesselSaver saver(dir.path(), bench_types());
    fill(saver);
    saver.save("slot1");
    for (auto _ : state) {
        if (saver.load_save("slot1") != game::LoadResult::OK) state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(saver.slot_file("slot1"))));
}
BENCHMARK(BM_LoadSave)->Unit(benchmark::kMillisecond);

// The codec alone, to tell its share from the disk's.
void BM_EncodeInventory(benchmark::State& state) {
    const Variant items = inventory(2600);
    std::string error;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = to_json_text(items, bench_types(), &error);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EncodeInventory)->Unit(benchmark::kMillisecond);

void BM_DecodeInventory(benchmark::State& state) {
    std::string error;
    const std::string text = to_json_text(inventory(2600), bench_types(), &error);
    for (auto _ : state) {
        const Variant v = from_json_text(text, bench_types(), &error);
        benchmark::DoNotOptimize(v.as_list().get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeInventory)->Unit(benchmark::kMillisecond);

// A slot the game wrote after an hour of headless play (seed 1), topped up to what a player's slot holds.
const std::filesystem::path HOUR_SLOT =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/slots/slot_of_an_hour_game.db";

const RecordTypes& game_types() {
    static const RecordTypes types = [] {
        RecordTypes t;
        game::register_game_record_types(t);
        return t;
    }();
    return types;
}

// Fills an inventory record to its capacity with copies of the items it holds.
bool fill_inventory(const RecordPtr& inventory, const ListPtr& samples) {
    const ListPtr items = inventory ? inventory->get("items").as_list() : nullptr;
    if (!items || !samples || samples->items.empty()) return false;
    const std::int64_t capacity = inventory->get("size").to_int();
    for (std::size_t i = 0; static_cast<std::int64_t>(items->items.size()) < capacity; ++i)
        items->items.push_back(samples->items[i % samples->items.size()].as_record()->deep_copy());
    return true;
}

// The hour-old slot with a full bag (50 items with their affixes), ten worn items (the hero's records hold them)
// and a full repository of 50.
bool load_full_slot(game::TesselSaver& saver) {
    std::error_code ec;
    std::filesystem::copy_file(HOUR_SLOT, saver.slot_file("slot1"), ec);
    if (ec || saver.load_save("slot1") != game::LoadResult::OK) return false;
    const RecordPtr bag = saver.get_data("inventory").as_record();
    if (!bag) return false;
    const ListPtr samples = make_list(bag->get("items").as_list()->items);
    if (!fill_inventory(bag, samples)) return false;
    const RecordPtr repo = bag->create_empty();
    if (!fill_inventory(repo, samples)) return false;
    saver.set_data("repo", repo);
    return true;
}

// What changes between two periodic saves in play: the coins and a currency, the hero's experience and health
// (in place, as the hero's records are), the leave time, and now and then one bag item.
void play_between_saves(game::TesselSaver& saver, std::int64_t step) {
    saver.set_data("coins", saver.get_data("coins").to_int() + 37);
    if (const MapPtr moneys = saver.get_data("moneys").as_map()) (*moneys)["white"] = (*moneys)["white"].to_int() + 1;
    for (const char* key : {"player_compute_data", "player_output_data"})
        if (const RecordPtr hero = saver.get_data(key).as_record()) {
            hero->set_raw("now_xp", hero->get("now_xp").to_real() + 12.5);
            hero->set_raw("hp", hero->get("hp").to_real() - 1);
        }
    if (const RecordPtr leave = saver.get_data("last_leave_time").as_record())
        leave->set_raw("unix_seconds", leave->get("unix_seconds").to_int() + 10);
    if (step % 3 == 0)
        if (const RecordPtr bag = saver.get_data("inventory").as_record()) {
            const ListPtr items = bag->get("items").as_list();
            const RecordPtr item = items->items[static_cast<std::size_t>(step) % items->items.size()].as_record();
            item->set_raw("num", item->get("num").to_int() + 1);
        }
}

// Saves as the world's timer does them, every 10 game seconds, with the play in between.
void BM_PeriodicSaveFullSlot(benchmark::State& state) {
    set_log_quiet(true);
    BenchDir dir;
    game::TesselSaver saver(dir.path(), game_types());
    if (!load_full_slot(saver)) {
        state.SkipWithError("the hour-old slot did not load");
        return;
    }
    saver.save("slot1");  // the first save after the load; later ones are the periodic kind
    std::int64_t step = 0;
    for (auto _ : state) {
        play_between_saves(saver, ++step);
        if (!saver.save("slot1")) state.SkipWithError("save failed");
    }
    state.counters["slot_bytes"] = static_cast<double>(std::filesystem::file_size(saver.slot_file("slot1")));
}
// Real time: the fsyncs are most of the wait, and they cost no CPU.
BENCHMARK(BM_PeriodicSaveFullSlot)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame's CPU share of the same save without the disk: encoding every key and comparing it with what was
// written last.
void BM_PeriodicSaveFullSlotEncoding(benchmark::State& state) {
    set_log_quiet(true);
    BenchDir dir;
    game::TesselSaver saver(dir.path(), game_types());
    if (!load_full_slot(saver)) {
        state.SkipWithError("the hour-old slot did not load");
        return;
    }
    std::int64_t step = 0;
    std::string error;
    for (auto _ : state) {
        play_between_saves(saver, ++step);
        std::size_t bytes = 0;
        for (const char* key : {"player_compute_data", "player_output_data", "player_buff_list", "inventory", "repo"})
            bytes += to_json_text(saver.get_data(key), game_types(), &error).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_PeriodicSaveFullSlotEncoding)->Unit(benchmark::kMillisecond);

}  // namespace
