// Audio: the engine's sound service. It owns the device backend, the buses and the music player, plays sound
// effects on a bus and music through the music player, and keeps every gain in step with the bus volumes.
// One instance lives in the service registry; update() is called once per frame with the frame's time.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_buses.h"
#include "engine/audio/music_player.h"
#include "engine/core/object.h"

namespace engine {

class Audio : public Object {
public:
    // `layout` names the buses; sounds of an unknown bus are refused.
    Audio(std::unique_ptr<AudioBackend> backend, const std::vector<BusLayout>& layout,
          double cross_fade_seconds = MusicPlayer::DEFAULT_CROSS_FADE);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    AudioBuses& buses() { return buses_; }
    const AudioBuses& buses() const { return buses_; }

    // Starts an effect on `bus`. The same file asked for again on the same bus before the next update() is
    // not started twice: one action that reaches two handlers still makes one sound. False for an unknown bus
    // or a file the device cannot play.
    bool play_sound(const std::string& file, std::string_view bus);

    // Fades over to `file` as the looping music, at the gain of `bus`; the same track again changes nothing.
    bool play_music(const std::string& file, std::string_view bus);
    void stop_music() { music_.stop(); }
    const MusicPlayer& music() const { return music_; }

    // Advances the music fade and ends the frame's duplicate check.
    void update(double seconds);

private:
    void apply_volumes();

    std::unique_ptr<AudioBackend> backend_;
    AudioBuses buses_;
    MusicPlayer music_;
    std::string music_bus_;
    std::set<std::pair<std::string, std::string>> started_this_frame_;  // (bus, file)
};

}  // namespace engine
