// SdlAudioBackend: the SDL_mixer device. It owns the audio subsystem, the opened device, every decoded effect
// (kept for the life of the backend: the game's effects are few and short) and the one streamed music track.
// Only one may exist at a time, because SDL_mixer has a single device.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // Nullptr (and a log line) when SDL's audio or the mixer device cannot be opened. `driver` names the SDL
    // audio driver to use ("dummy"); nullptr lets SDL choose (SDL_AUDIODRIVER, else the first that works).
    static std::unique_ptr<SdlAudioBackend> open(const char* driver = nullptr);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool play_sound(const std::string& file, std::string_view bus, double gain) override;
    void set_bus_gain(std::string_view bus, double gain) override;
    bool start_music(const std::string& file, double gain) override;
    void set_music_gain(double gain) override;
    void stop_music() override;

    // Effects sounding now (tests look at this to see that a sound reached the device).
    int playing_sound_count() const;
    bool is_music_playing() const;

private:
    SdlAudioBackend() = default;
    Mix_Chunk* chunk(const std::string& file);

    bool subsystem_started_ = false;
    bool device_open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr remembers a file that would not decode
    std::vector<std::string> channel_bus_;                // the bus of the last sound started on each channel
    Mix_Music* music_ = nullptr;
};

}  // namespace engine
