// SoundManager: the game's sound manager. It plays music, game sounds and interface sounds by the logical paths
// the game names ("Assets/Sounds/Click.mp3"), which Assets/audio_index.json in the data folder maps to Flare's
// audio files, through the engine's Audio on the buses "Master", "GameBus", "UIBus" and "Music".
// One instance lives in the service registry and owns the Audio (and through it the device).
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_index.h"
#include "engine/audio/audio.h"
#include "engine/core/object.h"

namespace engine {
class SceneTree;
}

namespace game {

class SoundManager : public engine::Object {
public:
    static constexpr const char* MASTER_BUS = "Master";
    static constexpr const char* GAME_BUS = "GameBus";
    static constexpr const char* UI_BUS = "UIBus";
    static constexpr const char* MUSIC_BUS = "Music";

    // The three buses below "Master".
    static std::vector<engine::BusLayout> bus_layout();

    // Sounds are found through the asset index (Assets/audio_index.json); `assets` must outlive the manager.
    SoundManager(std::unique_ptr<engine::AudioBackend> backend, const engine::AssetIndex& assets);

    // Each returns false (with one warning per path for the whole run) for a path the index does not map.
    bool play_music(std::string_view path);     // loops; a change of track cross-fades; the same track goes on
    bool play_sound(std::string_view path);     // a game sound, on "GameBus"
    bool play_ui_sound(std::string_view path);  // an interface sound, on "UIBus"
    void stop_music() { audio_.stop_music(); }

    // The settings sliders: a linear gain (0..1) becomes the bus volume in decibels, 20 × log10 of it;
    // 0 silences the bus. False for an unknown bus.
    bool set_bus_volume(std::string_view bus, double linear_gain);
    double bus_volume_db(std::string_view bus) const { return audio_.buses().volume_db(bus); }

    // The Flare file a logical path is mapped to; empty when unknown.
    std::string file_for(std::string_view path) const;
    const engine::Audio& audio() const { return audio_; }

    // Time for the music fades: call once per frame, or let follow() do it from the tree's frames.
    void update(double seconds) { audio_.update(seconds); }
    void follow(engine::SceneTree& tree);

private:
    // The file, or empty after warning (once) that the path is unknown.
    std::string resolve(std::string_view path);

    engine::Audio audio_;
    const engine::AssetIndex& assets_;
    std::set<std::string, std::less<>> warned_;
    double followed_elapsed_ = 0.0;
};

}  // namespace game
