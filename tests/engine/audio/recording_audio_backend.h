// RecordingAudioBackend: a device stand-in for tests that remembers every request, so a test can see which
// file was started on which bus at which gain, and what the music is doing. Shared by the audio and the
// sound-manager tests; each test owns its own instance (through the Audio it hands it to).
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace test_support {

class RecordingAudioBackend final : public engine::AudioBackend {
public:
    struct Played {
        std::string file;
        std::string bus;
        double gain = 0;
    };
    // What the test can still look at after the Audio that owns the backend is gone.
    struct Log {
        std::vector<Played> sounds;
        std::vector<std::pair<std::string, double>> bus_gains;
        std::vector<std::string> music_starts;
        std::string music;  // playing now; empty when stopped
        double music_gain = -1;
        std::set<std::string> broken;  // files that fail to open
    };

    explicit RecordingAudioBackend(Log& log) : log_(log) {}

    bool play_sound(const std::string& file, std::string_view bus, double gain) override {
        if (log_.broken.contains(file)) return false;
        log_.sounds.push_back({file, std::string(bus), gain});
        return true;
    }
    void set_bus_gain(std::string_view bus, double gain) override { log_.bus_gains.emplace_back(bus, gain); }
    bool start_music(const std::string& file, double gain) override {
        if (log_.broken.contains(file)) return false;
        log_.music_starts.push_back(file);
        log_.music = file;
        log_.music_gain = gain;
        return true;
    }
    void set_music_gain(double gain) override { log_.music_gain = gain; }
    void stop_music() override { log_.music.clear(); }

private:
    Log& log_;
};

}  // namespace test_support
