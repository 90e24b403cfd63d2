#include "engine/animation/clip_cache.h"

#include <algorithm>

namespace engine {

ClipCache::Clips ClipCache::read(const Map& map) {
    Clips read;
    for (const auto& [key, value] : map) {
        Animation clip;
        std::string error;
        if (Animation::from_variant(value, clip, error))
            read.clips.emplace_back(map_key_text(key), std::make_shared<const Animation>(std::move(clip)));
        else
            read.errors.emplace_back(map_key_text(key), error);
    }
    return read;
}

const ClipCache::Clips& ClipCache::clips_of(const MapPtr& map) {
    if (auto it = entries_.find(map.get()); it != entries_.end() && !it->second.source.expired())
        return it->second.clips;
    // A miss is rare (once per map), so it is the time to drop the entries of maps that are gone.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
    return entries_.insert_or_assign(map.get(), Entry{map, read(*map)}).first->second.clips;
}

std::size_t ClipCache::size() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& entry) { return !entry.second.source.expired(); }));
}

}  // namespace engine
