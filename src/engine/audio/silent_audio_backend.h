// SilentAudioBackend: the backend of a machine whose audio device would not open. Every request succeeds and
// nothing is heard, so the game's flow is the same with and without sound.
#pragma once

#include "engine/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    bool play_sound(const std::string&, std::string_view, double) override { return true; }
    void set_bus_gain(std::string_view, double) override {}
    bool start_music(const std::string&, double) override { return true; }
    void set_music_gain(double) override {}
    void stop_music() override {}
};

}  // namespace engine
