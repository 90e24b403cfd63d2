#include "engine/audio/music_player.h"

#include <algorithm>

namespace engine {

MusicPlayer::MusicPlayer(AudioBackend& backend, double cross_fade_seconds)
    : backend_(backend), half_fade_(std::max(cross_fade_seconds, 0.0) / 2.0) {}

void MusicPlayer::play(const std::string& file) {
    wanted_ = file;
    // Nothing is heard: no need to wait for a fade-out before starting.
    if (!playing_.empty() && level_ <= 0.0 && wanted_ != playing_) {
        backend_.stop_music();
        playing_.clear();
    }
    if (playing_.empty() && !wanted_.empty()) {
        level_ = 0.0;
        if (backend_.start_music(wanted_, 0.0))
            playing_ = wanted_;
        else
            wanted_.clear();  // a track that will not open is not retried every frame
    }
    if (half_fade_ == 0.0) update(0.0);
}

void MusicPlayer::update(double seconds) {
    if (playing_.empty()) return;
    const double step = half_fade_ > 0.0 ? seconds / half_fade_ : 1.0;
    if (wanted_ == playing_) {
        if (level_ >= 1.0) return;
        level_ = std::min(1.0, level_ + step);
        push_gain();
        return;
    }
    level_ = std::max(0.0, level_ - step);
    if (level_ > 0.0) {
        push_gain();
        return;
    }
    // Faded out: the next track starts from silence.
    backend_.stop_music();
    playing_.clear();
    if (!wanted_.empty()) play(wanted_);
}

void MusicPlayer::set_bus_gain(double gain) {
    bus_gain_ = gain;
    if (!playing_.empty()) push_gain();
}

void MusicPlayer::push_gain() { backend_.set_music_gain(bus_gain_ * level_); }

}  // namespace engine
