// AmbientSound: a timer that plays a game sound on each of its ticks, and once when it starts if asked: the
// loop of a weather (its period is the length of the sound) or a sound that comes now and then (thunder).
// Placed in weather prefabs; owned like any node.
#pragma once

#include <string>

#include "engine/scene/timer.h"

namespace game {

class AmbientSound : public engine::Timer {
public:
    AmbientSound() = default;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_sound() const { return sound_; }  // logical sound path
    void set_sound(const std::string& path) { sound_ = path; }
    bool get_play_at_start() const { return play_at_start_; }
    void set_play_at_start(bool play) { play_at_start_ = play; }

    void play() const;

    void ready() override;

private:
    std::string sound_;
    bool play_at_start_ = true;
};

}  // namespace game
