/*
 * Ties the timer's own timeout to the sound manager: ready() connects the tick, plays the optional
 * first sound and then sees that the timer runs.
 */
#include "game/field/ambient_sound.h"

#include "engine/core/services.h"
#include "game/global/sound_manager.h"

namespace game {

const engine::ClassInfo& AmbientSound::static_class_info() {
    using A = AmbientSound;
    static const engine::ClassInfo info =
        std::move(engine::ClassInfo("AmbientSound", &engine::Timer::static_class_info())
                      .property("sound", &A::get_sound, &A::set_sound)
                      .property("play_at_start", &A::get_play_at_start, &A::set_play_at_start));
    return info;
}

void AmbientSound::ready() {
    timeout.connect(*this, [this] { play(); });
    if (play_at_start_) play();
    // A timer that is already running keeps its current period.
    if (is_stopped()) start();
}

// With no sound path the ticks go on silently.
void AmbientSound::play() const {
    if (!sound_.empty()) engine::service<SoundManager>().play_sound(sound_);
}

}  // namespace game
