// Animation: one named clip — a length, a loop flag, value tracks that key a by-name property of a node
// (position, rotation, scale, modulate, visible, any ClassInfo property) and call tracks that call a node's
// registered callables. A plain value type; an AnimationPlayer owns its clips. Paths are relative to the
// player's root node and are resolved when a clip starts, so the clip itself knows no nodes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/variant.h"

namespace engine {

struct ValueKey {
    double time = 0;
    Variant value;
};

struct ValueTrack {
    enum class Interpolation { LINEAR, DISCRETE };
    std::string path;      // node path from the player's root ("Body/Weapon", "." for the root itself)
    std::string property;  // by-name property of that node
    // LINEAR blends numbers, points and colours; values that do not blend (texts, flags) step like DISCRETE.
    Interpolation interpolation = Interpolation::LINEAR;
    std::vector<ValueKey> keys;  // sorted by time
};

struct CallKey {
    double time = 0;
    std::string method;
    std::vector<Variant> args;
};

struct CallTrack {
    std::string path;
    std::vector<CallKey> keys;  // sorted by time
};

class Animation {
public:
    double length = 1.0;
    bool loop = false;
    std::vector<ValueTrack> value_tracks;
    std::vector<CallTrack> call_tracks;

    // The track's value at `time`: the first key's value before it, the last key's after it, linear or
    // stepped in between. False for a track without keys.
    static bool sample(const ValueTrack& track, double time, Variant& out);

    // Reads the scene-file form (see docs/animation.md). False, with what is wrong in `error`, for a clip that
    // cannot play; keys outside [0, length] are clamped into it, keys are sorted.
    static bool from_variant(const Variant& value, Animation& out, std::string& error);
    Variant to_variant() const;
};

}  // namespace engine
