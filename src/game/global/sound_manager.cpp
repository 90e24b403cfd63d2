#include "game/global/sound_manager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/decibels.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace game {

namespace {

// {"sounds": {logical path: file}}; a relative file is taken from the data folder.
std::unordered_map<std::string, std::string> read_index(const std::filesystem::path& data_dir) {
    std::unordered_map<std::string, std::string> files;
    const std::filesystem::path index = data_dir / SoundManager::AUDIO_INDEX;
    std::ifstream in(index);
    if (!in) {
        engine::log_warn("找不到声音索引 {}，游戏将没有声音", index.string());
        return files;
    }
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("sounds") || !json["sounds"].is_object()) {
        engine::log_warn("声音索引 {} 格式不对，游戏将没有声音", index.string());
        return files;
    }
    for (const auto& [logical, file] : json["sounds"].items()) {
        if (!file.is_string()) continue;
        const std::filesystem::path path = file.get<std::string>();
        files.emplace(logical, (path.is_absolute() ? path : data_dir / path).string());
    }
    return files;
}

}  // namespace

std::vector<engine::BusLayout> SoundManager::bus_layout() {
    return {{MASTER_BUS, ""}, {GAME_BUS, MASTER_BUS}, {UI_BUS, MASTER_BUS}, {MUSIC_BUS, MASTER_BUS}};
}

SoundManager::SoundManager(std::unique_ptr<engine::AudioBackend> backend, const std::filesystem::path& data_dir)
    : audio_(std::move(backend), bus_layout()), files_(read_index(data_dir)) {}

std::string SoundManager::file_for(std::string_view path) const {
    const auto it = files_.find(std::string(path));
    return it == files_.end() ? std::string() : it->second;
}

std::string SoundManager::resolve(std::string_view path) {
    std::string file = file_for(path);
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
    followed_elapsed_ = tree.elapsed();
    tree.process_frame.connect(*this, [this, &tree] {
        const double now = tree.elapsed();
        update(now - followed_elapsed_);
        followed_elapsed_ = now;
    });
}

}  // namespace game
