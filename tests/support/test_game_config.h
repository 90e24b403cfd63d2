// How the tests install the game's services: over the built resources, with a fake clock, the given seed and
// the sounds going where the test says (silent when none).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/clock.h"
#include "game/global/game_services.h"

namespace test_support {

inline game::GameConfig test_game_config(const std::filesystem::path& save_dir, std::uint64_t seed,
                                         std::unique_ptr<engine::AudioBackend> audio = nullptr) {
    return {.data_dir = ASCEND_RES_DIR,
            .save_dir = save_dir,
            .seed = seed,
            .clock = std::make_unique<engine::FakeClock>(),
            .audio = std::move(audio)};
}

}  // namespace test_support
