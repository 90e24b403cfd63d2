// Puts the engine services and the game's named singletons into a service registry, in start-up order:
// random source, clock, type registries, scene loader, EventBus, TesselSaver, Builder, the HUD page table, Master,
// SoundManager; then the game's systems (game_systems.h) install themselves over them; last the scene tree, so
// that the nodes are destroyed before the singletons and system services they talk to.
// main() calls it once; each test that needs the game calls it on a fresh registry.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/record_types.h"
#include "engine/core/services.h"

namespace game {

struct GameConfig {
    std::filesystem::path data_dir;  // the game's resources: scene files, tables
    std::filesystem::path save_dir;  // the slot files
    std::uint64_t seed = 0;
    std::unique_ptr<engine::Clock> clock;         // the system clock when empty
    std::unique_ptr<engine::AudioBackend> audio;  // silent when empty
};

// Every record type a save may hold: the engine's and those the systems register (for reading saves without a
// running game).
void register_game_record_types(engine::RecordTypes& types);

// Master is installed but not started: the app starts it with the data folder and reports a failure.
void install_game_services(engine::Services& services, GameConfig config);

}  // namespace game
