/*
 * Converts animation clips between the Variant form and typed tracks, and samples value tracks at
 * a given time. Reading checks every part and reports the first problem as text naming the track
 * by its index. Keys are sorted by time while reading, and sampling depends on that order. Value
 * tracks hold keys to blend or step between; call tracks hold method names with arguments.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/tween.h"

namespace engine {

namespace {

// Null when the key is absent, which lets callers tell a missing field from one of the wrong kind.
const Variant* field(const Map& map, const char* key) { return map.find(MapKey{std::string(key)}); }

// Times outside the clip are clamped, not refused: with length 2, a time of 3.5 becomes 2 and -1
// becomes 0. Only non-numbers, NaN and infinity fail.
bool read_time(const Variant& v, double length, double& out) {
    if (!v.is_number() || !std::isfinite(v.to_real())) return false;
    out = std::clamp(v.to_real(), 0.0, length);
    return true;
}

// Fills `out` as it goes, so after a failure it may be partly filled; from_variant passes a local
// track and drops it then.
bool read_value_track(const Map& track, std::size_t index, double length, ValueTrack& out, std::string& error) {
    const std::string where = "track " + std::to_string(index);
    const Variant* path = field(track, "path");
    const Variant* property = field(track, "property");
    // An empty path is accepted, an empty property name is not.
    if (!path || path->kind() != VariantKind::TEXT || !property || property->kind() != VariantKind::TEXT ||
        property->to_text().empty()) {
        error = where + ": needs the texts \"path\" and \"property\"";
        return false;
    }
    out.path = path->to_text();
    out.property = property->to_text();
    // Without this field the track keeps the default interpolation of ValueTrack.
    if (const Variant* interp = field(track, "interpolation")) {
        if (interp->to_text() == "linear")
            out.interpolation = ValueTrack::Interpolation::LINEAR;
        else if (interp->to_text() == "discrete")
            out.interpolation = ValueTrack::Interpolation::DISCRETE;
        else {
            error = where + ": interpolation must be \"linear\" or \"discrete\"";
            return false;
        }
    }
    const Variant* keys = field(track, "keys");
    const ListPtr list = keys ? keys->as_list() : nullptr;
    if (!list || list->items.empty()) {
        error = where + ": needs a list of keys [time, value]";
        return false;
    }
    for (const Variant& k : list->items) {
        const ListPtr pair = k.as_list();
        ValueKey key;
        // The order of the tests matters: the size is known to be 2 before the first item is read.
        if (!pair || pair->items.size() != 2 || !read_time(pair->items[0], length, key.time)) {
            error = where + ": a key must be [time, value], got " + k.describe();
            return false;
        }
        key.value = pair->items[1];
        out.keys.push_back(std::move(key));
    }
    // Stable, so keys with equal times keep their order in the list. Sampling exactly at such a
    // time then yields the last of them.
    std::stable_sort(out.keys.begin(), out.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return true;
}

// The caller must have checked that "calls" exists, since the field is dereferenced without a null
// test.
bool read_call_track(const Map& track, std::size_t index, double length, CallTrack& out, std::string& error) {
    const std::string where = "track " + std::to_string(index);
    const Variant* path = field(track, "path");
    const ListPtr list = field(track, "calls")->as_list();
    if (!path || path->kind() != VariantKind::TEXT || !list || list->items.empty()) {
        error = where + ": a call track needs the text \"path\" and a list of calls [time, method, args...]";
        return false;
    }
    out.path = path->to_text();
    for (const Variant& c : list->items) {
        const ListPtr call = c.as_list();
        CallKey key;
        // Time and method are required, arguments are optional, hence at least two items.
        if (!call || call->items.size() < 2 || !read_time(call->items[0], length, key.time) ||
            call->items[1].kind() != VariantKind::TEXT) {
            error = where + ": a call must be [time, method, args...], got " + c.describe();
            return false;
        }
        key.method = call->items[1].to_text();
        // Everything after time and method becomes the arguments, possibly none: [0.5, "hit", 3]
        // gives the single argument 3.
        key.args.assign(call->items.begin() + 2, call->items.end());
        out.keys.push_back(std::move(key));
    }
    std::stable_sort(out.keys.begin(), out.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return true;
}

}  // namespace

// Finds the value in force by binary search, so the keys must be sorted by time. Returns false,
// with `out` untouched, only for a track without keys.
bool Animation::sample(const ValueTrack& track, double time, Variant& out) {
    const auto& keys = track.keys;
    if (keys.empty()) return false;
    // The first key later than `time`; the key before it is the one in force.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](double t, const ValueKey& k) { return t < k.time; });
    // Before the first key its value already holds; there is no blending in from outside.
    if (next == keys.begin()) {
        out = keys.front().value;
        return true;
    }
    const ValueKey& a = *(next - 1);
    // After the last key its value holds on, and a discrete track keeps the earlier key's value
    // until the next key's time is reached.
    if (next == keys.end() || track.interpolation == ValueTrack::Interpolation::DISCRETE) {
        out = a.value;
        return true;
    }
    const ValueKey& b = *next;
    // With keys at 1.0 and 3.0, time 1.5 gives (1.5 - 1.0) / 2.0 = 0.25.
    const double weight = (time - a.time) / (b.time - a.time);  // b.time > a.time: upper_bound skipped equals
    // Values that cannot be blended step like a discrete track.
    if (!lerp_variant(a.value, b.value, weight, out)) out = a.value;
    return true;
}

bool Animation::from_variant(const Variant& value, Animation& out, std::string& error) {
    const MapPtr map = value.as_map();
    if (!map) {
        error = "a clip must be an object";
        return false;
    }
    // Built in a local clip and moved out at the end, so a failure leaves the caller's `out`
    // unchanged.
    Animation clip;
    // The length has to be read before the tracks, because their key times are clamped to it.
    // Without the field the default length of Animation applies.
    if (const Variant* length = field(*map, "length")) {
        // Written as !(x > 0) so that NaN is refused along with zero and negative numbers.
        if (!length->is_number() || !(length->to_real() > 0) || !std::isfinite(length->to_real())) {
            error = "length must be a number above 0";
            return false;
        }
        clip.length = length->to_real();
    }
    if (const Variant* loop = field(*map, "loop")) {
        if (loop->kind() != VariantKind::BOOL) {
            error = "loop must be true or false";
            return false;
        }
        clip.loop = loop->to_bool();
    }
    if (const Variant* tracks = field(*map, "tracks")) {
        const ListPtr list = tracks->as_list();
        if (!list) {
            error = "tracks must be a list";
            return false;
        }
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            const MapPtr track = list->items[i].as_map();
            if (!track) {
                error = "track " + std::to_string(i) + " must be an object";
                return false;
            }
            // The presence of "calls" alone decides the kind of track; everything else is read as
            // a value track.
            if (track->contains(MapKey{std::string("calls")})) {
                CallTrack t;
                if (!read_call_track(*track, i, clip.length, t, error)) return false;
                clip.call_tracks.push_back(std::move(t));
            } else {
                ValueTrack t;
                if (!read_value_track(*track, i, clip.length, t, error)) return false;
                clip.value_tracks.push_back(std::move(t));
            }
        }
    }
    out = std::move(clip);
    return true;
}

// Writes the layout that from_variant reads. Value tracks come first and call tracks after them,
// so a clip that mixed the two may come back with its tracks in another order, though the order
// within each kind is kept.
Variant Animation::to_variant() const {
    MapPtr map = make_map();
    map->set(std::string("length"), length);
    map->set(std::string("loop"), loop);
    ListPtr tracks = make_list();
    for (const ValueTrack& t : value_tracks) {
        MapPtr track = make_map();
        track->set(std::string("path"), t.path);
        track->set(std::string("property"), t.property);
        track->set(std::string("interpolation"),
                   t.interpolation == ValueTrack::Interpolation::LINEAR ? "linear" : "discrete");
        ListPtr keys = make_list();
        for (const ValueKey& k : t.keys) keys->items.emplace_back(make_list({k.time, k.value}));
        track->set(std::string("keys"), keys);
        tracks->items.emplace_back(track);
    }
    for (const CallTrack& t : call_tracks) {
        MapPtr track = make_map();
        track->set(std::string("path"), t.path);
        ListPtr calls = make_list();
        for (const CallKey& k : t.keys) {
            // Time and method lead and the arguments follow flat in the same list, matching how
            // read_call_track splits them.
            ListPtr call = make_list({k.time, k.method});
            call->items.insert(call->items.end(), k.args.begin(), k.args.end());
            calls->items.emplace_back(call);
        }
        track->set(std::string("calls"), calls);
        tracks->items.emplace_back(track);
    }
    map->set(std::string("tracks"), tracks);
    return map;
}

}  // namespace engine
