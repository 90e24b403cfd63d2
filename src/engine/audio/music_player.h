// MusicPlayer: the one looping music track and the fade between tracks. Changing the track fades the old one
// out over the first half of the cross-fade time and the new one in over the second half (SDL_mixer streams a
// single track, so the two never overlap). Asking for the track that plays already changes nothing.
// Owned by Audio, which gives it the backend and the music bus's gain; time comes from update().
#pragma once

#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

class MusicPlayer {
public:
    static constexpr double DEFAULT_CROSS_FADE = 1.0;  // seconds, out and in together

    MusicPlayer(AudioBackend& backend, double cross_fade_seconds = DEFAULT_CROSS_FADE);

    // Fades over to `file` (the first track fades in from silence). An empty file fades out to silence.
    void play(const std::string& file);
    void stop() { play({}); }
    void update(double seconds);
    // The bus gain the fade level is multiplied by.
    void set_bus_gain(double gain);

    // The track heard now (or fading), and the one asked for last; empty for none.
    const std::string& playing() const { return playing_; }
    const std::string& wanted() const { return wanted_; }
    // 0..1: how far the playing track is faded in.
    double fade_level() const { return level_; }

private:
    void push_gain();

    AudioBackend& backend_;
    double half_fade_;
    double bus_gain_ = 1.0;
    double level_ = 0.0;
    std::string playing_;
    std::string wanted_;
};

}  // namespace engine
