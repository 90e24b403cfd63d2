/*
 * Turns logical sound paths into files through the asset index and hands them to the audio engine
 * on a bus chosen by the kind of sound. The play calls share one lookup, and an empty result ends
 * the call before the engine is reached. Music fades advance through update(), called either by
 * hand or by follow(); doing both would count time twice.
 */
#include "game/global/sound_manager.h"

#include "engine/audio/decibels.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace game {

std::vector<engine::BusLayout> SoundManager::bus_layout() {
    return {{MASTER_BUS, ""}, {GAME_BUS, MASTER_BUS}, {UI_BUS, MASTER_BUS}, {MUSIC_BUS, MASTER_BUS}};
}

SoundManager::SoundManager(std::unique_ptr<engine::AudioBackend> backend, const engine::AssetIndex& assets)
    : audio_(std::move(backend), bus_layout()), assets_(assets) {}

std::string SoundManager::file_for(std::string_view path) const { return assets_.resolve(path).string(); }

std::string SoundManager::resolve(std::string_view path) {
    std::string file = file_for(path);
    // The insert succeeds only the first time a path is seen, which keeps repeated requests from
    // filling the log.
    if (file.empty() && warned_.emplace(path).second) engine::log_warn("没有为 {} 配置声音文件", path);
    return file;
}

bool SoundManager::play_music(std::string_view path) {
    const std::string file = resolve(path);
    return !file.empty() && audio_.play_music(file, MUSIC_BUS);
}

bool SoundManager::play_sound(std::string_view path) {
    const std::string file = resolve(path);
    return !file.empty() && audio_.play_sound(file, GAME_BUS);
}

bool SoundManager::play_ui_sound(std::string_view path) {
    const std::string file = resolve(path);
    return !file.empty() && audio_.play_sound(file, UI_BUS);
}

bool SoundManager::set_bus_volume(std::string_view bus, double linear_gain) {
    return audio_.buses().set_volume_db(bus, engine::linear_to_db(linear_gain));
}

void SoundManager::follow(engine::SceneTree& tree) {
    // Start from the tree's present time; otherwise the first step would include all the time that
    // passed before this call.
    followed_elapsed_ = tree.elapsed();
    tree.process_frame.connect(*this, [this, &tree] {
        const double now = tree.elapsed();
        update(now - followed_elapsed_);
        followed_elapsed_ = now;
    });
}

}  // namespace game
