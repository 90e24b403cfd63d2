// ClipCache: the clips of each "animations" map, read once per registry. A scene file hands every instance the
// same map (SceneLoader converts a file's properties once), so a prefab placed hundreds of times parses its clips
// once. The map itself stays with its owner: an entry only watches it, and one whose map is gone is read again.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/variant.h"

namespace engine {

class ClipCache {
public:
    struct Clips {
        std::vector<std::pair<std::string, std::shared_ptr<const Animation>>> clips;
        std::vector<std::pair<std::string, std::string>> errors;  // clip name, why it cannot be read
    };

    // Reads a map without keeping anything (no cache at hand).
    static Clips read(const Map& map);

    // Valid until the next call.
    const Clips& clips_of(const MapPtr& map);
    // Maps read and still alive.
    std::size_t size() const;

private:
    struct Entry {
        std::weak_ptr<const Map> source;  // the address is the key only while this lives
        Clips clips;
    };
    std::unordered_map<const Map*, Entry> entries_;
};

}  // namespace engine
