/*
 * Keeps the buses in one vector where each stores its parent's index, and works out a gain by
 * walking those indexes up to a root. Volume changes are announced through volumes_changed, so
 * listeners can read the new gains.
 */
#include "engine/audio/audio_buses.h"

#include <limits>

#include "engine/audio/decibels.h"
#include "engine/core/log.h"

namespace engine {

AudioBuses::AudioBuses(const std::vector<BusLayout>& layout) {
    for (const BusLayout& entry : layout) {
        if (has_bus(entry.name)) continue;
        const Bus* parent = find(entry.parent);
        // An index stays valid when push_back reallocates the vector; a pointer would not.
        buses_.push_back(Bus{entry.name, parent ? static_cast<int>(parent - buses_.data()) : -1, 0.0});
    }
}

std::vector<std::string> AudioBuses::bus_names() const {
    std::vector<std::string> names;
    for (const Bus& bus : buses_) names.push_back(bus.name);
    return names;
}

const AudioBuses::Bus* AudioBuses::find(std::string_view name) const {
    for (const Bus& bus : buses_)
        if (bus.name == name) return &bus;
    return nullptr;
}

bool AudioBuses::set_volume_db(std::string_view name, double db) {
    const Bus* bus = find(name);
    if (!bus) {
        log_warn("没有名为 {} 的音频总线", name);
        return false;
    }
    buses_[bus - buses_.data()].volume_db = db;
    volumes_changed.emit();
    return true;
}

double AudioBuses::volume_db(std::string_view name) const {
    const Bus* bus = find(name);
    return bus ? bus->volume_db : -std::numeric_limits<double>::infinity();
}

double AudioBuses::gain(std::string_view name) const {
    const Bus* bus = find(name);
    if (!bus) return 0.0;
    double gain = 1.0;
    // Parents were added earlier, so the index falls at each step and the walk ends. Two stages at
    // -6 dB give about 0.501 × 0.501 = 0.251.
    for (int i = static_cast<int>(bus - buses_.data()); i >= 0; i = buses_[i].parent)
        gain *= db_to_linear(buses_[i].volume_db);
    return gain;
}

}  // namespace engine
