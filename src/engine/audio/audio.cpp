/*
 * Routes sound and music requests to the device at the gain of their bus. A volume change comes
 * back through the buses' signal and updates playing effects and music alike, and update() must
 * run each frame or repeated effects stay suppressed.
 */
#include "engine/audio/audio.h"

#include "engine/core/log.h"

namespace engine {

Audio::Audio(std::unique_ptr<AudioBackend> backend, const std::vector<BusLayout>& layout, double cross_fade_seconds)
    : backend_(std::move(backend)), buses_(layout), music_(*backend_, cross_fade_seconds) {
    buses_.volumes_changed.connect(*this, [this] { apply_volumes(); });
}

bool Audio::play_sound(const std::string& file, std::string_view bus) {
    if (!buses_.has_bus(bus)) {
        log_warn("音效 {} 的总线 {} 不存在", file, bus);
        return false;
    }
    if (!started_this_frame_.emplace(std::string(bus), file).second) return true;
    return backend_->play_sound(file, bus, buses_.gain(bus));
}

bool Audio::play_music(const std::string& file, std::string_view bus) {
    if (!buses_.has_bus(bus)) {
        log_warn("音乐 {} 的总线 {} 不存在", file, bus);
        return false;
    }
    music_bus_ = bus;
    music_.set_bus_gain(buses_.gain(music_bus_));
    music_.play(file);
    // A track that fails to open clears wanted(), giving false; while an old track still fades
    // out, this is true before the new file is opened.
    return music_.wanted() == file;
}

void Audio::update(double seconds) {
    started_this_frame_.clear();
    music_.update(seconds);
}

void Audio::apply_volumes() {
    for (const std::string& bus : buses_.bus_names()) backend_->set_bus_gain(bus, buses_.gain(bus));
    if (!music_bus_.empty()) music_.set_bus_gain(buses_.gain(music_bus_));
}

}  // namespace engine
