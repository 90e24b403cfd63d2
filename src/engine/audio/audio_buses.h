// AudioBuses: the named volume stages every sound passes through. Each bus has a volume in decibels and sends
// to its parent, so a sound's gain is the product of its bus and every bus above it (the root is usually
// "Master"). Owned by Audio; the layout is fixed when it is built, only volumes change afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

struct BusLayout {
    std::string name;
    std::string parent;  // empty for the root
};

class AudioBuses {
public:
    // Every parent must appear before its children; a bus with an unknown parent is a root of its own.
    explicit AudioBuses(const std::vector<BusLayout>& layout);

    bool has_bus(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> bus_names() const;

    // False (and a log line) for an unknown bus. Minus infinity silences the bus and everything sent to it.
    bool set_volume_db(std::string_view name, double db);
    // Minus infinity for an unknown bus.
    double volume_db(std::string_view name) const;
    // The linear gain a sound on this bus gets after every stage up to the root; 0 for an unknown bus.
    double gain(std::string_view name) const;

    // After any volume change, with nothing: every bus below the changed one changes too.
    Signal<AudioBuses> volumes_changed;

private:
    struct Bus {
        std::string name;
        int parent = -1;
        double volume_db = 0.0;
    };
    const Bus* find(std::string_view name) const;

    std::vector<Bus> buses_;
};

}  // namespace engine
