// AudioBackend: what Audio asks of the sound device. The SDL_mixer backend plays for real (the dummy driver
// included); the silent backend stands in when no device opens, so the game runs the same without sound.
// Files are named by their path on disk; a backend loads and keeps each file on first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts one sound effect at `gain`, tagged with `bus` so set_bus_gain reaches it while it plays.
    // False when the file cannot be decoded or no channel is free.
    virtual bool play_sound(const std::string& file, std::string_view bus, double gain) = 0;
    // Changes the gain of the effects of `bus` that are playing now.
    virtual void set_bus_gain(std::string_view bus, double gain) = 0;

    // One music track at a time, looping until stopped. False when the file cannot be opened; nothing plays then.
    virtual bool start_music(const std::string& file, double gain) = 0;
    virtual void set_music_gain(double gain) = 0;
    virtual void stop_music() = 0;
};

// The SDL_mixer backend when the audio device opens, otherwise the silent one with a warning in the log.
// Headless runs use SDL's dummy driver whatever SDL_AUDIODRIVER says: the mixer runs, nothing is heard.
std::unique_ptr<AudioBackend> open_audio_backend(bool headless);

}  // namespace engine
