// Cost of one buff recomputation of a hero wearing ten items: ten buffs of three to five stat modifications
// each, mixing the four compute types, on a levelled hero record. The equip flow and every level-up pay this.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "game/tessel/tessel_buff_manager.h"

namespace {

using Type = game::TesselConst::COMPUTE_TYPE;

constexpr std::array<const char*, 12> PROPERTIES = {
    "damage",      "max_hp",           "defense", "critical_rate", "critical_damage", "strength",
    "fire_damage", "toxic_resistance", "speed",   "evasion",       "atk_speed",       "wisdom",
};

std::unique_ptr<game::TesselBuffManager> worn_hero() {
    auto manager = std::make_unique<game::TesselBuffManager>();
    auto& base = *manager->compute_data();
    base.set_is_player(true);
    base.set_level(30);
    base.set_max_hp(500);
    base.set_max_magic(200);
    base.set_damage(80);
    base.set_strength(40);
    base.set_speed(900);
    base.reset_hp_and_magic();
    manager->compute();
    for (int item = 0; item < 10; ++item) {
        auto buff = std::make_shared<game::TesselBaseBuff>();
        const int values = 3 + item % 3;  // 3, 4 or 5
        for (int i = 0; i < values; ++i) {
            auto value = std::make_shared<game::TesselComputeData>();
            value->id = "bench";
            value->type = static_cast<Type>((item + i) % game::TesselConst::COMPUTE_TYPE_COUNT);
            value->value = 0.1 + 0.05 * i;
            value->target_property = PROPERTIES[(item * 5 + i) % PROPERTIES.size()];
            buff->add_compute_value(value);
        }
        manager->add_buff(buff);
    }
    return manager;
}

}  // namespace

// A new output record (compute, after a level-up or a load).
static void BM_BuffFullRecomputeTenItems(benchmark::State& state) {
    auto manager = worn_hero();
    for (auto _ : state) {
        manager->compute();
        benchmark::DoNotOptimize(manager->output_data()->damage());
    }
}
BENCHMARK(BM_BuffFullRecomputeTenItems);

// The values written into the existing output record (compute_only_values, after every add and remove).
static void BM_BuffValuesRecomputeTenItems(benchmark::State& state) {
    auto manager = worn_hero();
    for (auto _ : state) {
        manager->compute_only_values();
        benchmark::DoNotOptimize(manager->output_data()->damage());
    }
}
BENCHMARK(BM_BuffValuesRecomputeTenItems);
