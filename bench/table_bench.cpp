// Start-up cost of the data: all 22 tables of res/DataBase/output read, parsed and turned into rows, as Master
// does once before the first screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/data/cfg_tables.h"

namespace {

const std::filesystem::path DATA_ROOT = std::filesystem::path(__FILE__).parent_path().parent_path() / "res";

void BM_LoadAllTables(benchmark::State& state) {
    for (auto _ : state) {
        game::Schema::CfgTables tables;
        std::string error;
        if (!tables.load_from(DATA_ROOT, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(tables.TbMaps.get_data_list().size());
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
