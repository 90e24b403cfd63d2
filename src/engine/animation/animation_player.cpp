/*
 * Plays one clip at a time by binding its tracks to live nodes and then moving a play position
 * over them. Starting a clip goes through bind(), which resolves paths, properties and callables
 * once, so that advance() works on the bound lists alone. advance() first makes the calls of the
 * keys it passes through fire_calls(), then stores the position and writes the sampled values with
 * apply_values(). Calls and signal handlers may change the clip or free the player, so code that
 * runs after them checks for that before it touches a member.
 */
#include "engine/animation/animation_player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/callables.h"
#include "engine/animation/clip_cache.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"

namespace engine {

namespace {

// A looping clip passes its keys at most this often in one advance; a stall longer than that many lengths
// skips the surplus passes instead of calling the same key hundreds of times in one frame.
constexpr int MAX_PASSES_PER_ADVANCE = 64;

// Indexed by the value of ProcessCallback in both directions, so the order must match the enum.
constexpr const char* CALLBACK_NAMES[] = {"idle", "physics", "manual"};

// Only drawn: the node and everything under it are pictures, so nothing but a drawing reads where it is.
bool only_drawn(const Node& node) {
    if (!node.class_info().is_drawing_only()) return false;
    for (std::size_t i = 0; i < node.get_child_count(); ++i)
        if (!only_drawn(*node.get_child(i))) return false;
    return true;
}

}  // namespace

// Built once, on first use. process_callback goes through its text accessors, so a file holds
// "idle" and not an enum number.
const ClassInfo& AnimationPlayer::static_class_info() {
    static const ClassInfo info = std::move(
        ClassInfo("AnimationPlayer", &Node::static_class_info())
            .property("animations", &AnimationPlayer::get_animations, &AnimationPlayer::set_animations)
            .property("loop_overrides", &AnimationPlayer::get_loop_overrides, &AnimationPlayer::set_loop_overrides)
            .property("speed_scale", &AnimationPlayer::get_speed_scale, &AnimationPlayer::set_speed_scale)
            .property("default_blend_time", &AnimationPlayer::get_default_blend_time,
                      &AnimationPlayer::set_default_blend_time)
            .property("root_node", &AnimationPlayer::get_root_node, &AnimationPlayer::set_root_node)
            .property("autoplay", &AnimationPlayer::get_autoplay, &AnimationPlayer::set_autoplay)
            .property("process_callback", &AnimationPlayer::get_process_callback_name,
                      &AnimationPlayer::set_process_callback_name));
    return info;
}

// --- clips

void AnimationPlayer::add_animation(const std::string& name, Animation clip) {
    add_shared_animation(name, std::make_shared<const Animation>(std::move(clip)));
}

void AnimationPlayer::add_shared_animation(const std::string& name, std::shared_ptr<const Animation> clip) {
    // Stored before bind(), because is_looping() reads the loop flag from clips_. The rebinding is
    // needed since the bound tracks still belong to the replaced clip. A shorter replacement pulls
    // the position in: at 1.5 with a new length of 1, play goes on from 1.
    clips_[name] = std::move(clip);
    if (name == current_) {
        const double position = position_;
        bind(name, clips_[name]);
        position_ = std::clamp(position, 0.0, playing_clip_.length);
    }
}

void AnimationPlayer::remove_animation(const std::string& name) {
    if (name == current_) stop();
    // Otherwise play() without a name would look for a clip that is gone.
    if (name == assigned_) assigned_.clear();
    clips_.erase(name);
}

const Animation* AnimationPlayer::get_animation(const std::string& name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AnimationPlayer::get_animation_list() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

MapPtr AnimationPlayer::get_animations() const {
    MapPtr map = make_map();
    for (const auto& [name, clip] : clips_) map->set(name, clip->to_variant());
    return map;
}

// Null leaves the clips alone, while a null map given to set_loop_overrides() clears the
// overrides.
void AnimationPlayer::set_animations(MapPtr clips) {
    if (!clips) return;
    // Without a registry's cache (a bare player in a test) the clips are read for this player alone.
    ClipCache* cache = Services::exists() ? Services::current().find<ClipCache>() : nullptr;
    // Declared out here so that `parsed` can refer to it until the end of the function.
    ClipCache::Clips own;
    if (!cache) own = ClipCache::read(*clips);
    const ClipCache::Clips& parsed = cache ? cache->clips_of(clips) : own;
    for (const auto& [name, clip] : parsed.clips) add_shared_animation(name, clip);
    for (const auto& [name, error] : parsed.errors)
        log_warn("{} 的动画 \"{}\" 无法读取: {}, 已跳过", get_name(), name, error);
}

MapPtr AnimationPlayer::get_loop_overrides() const {
    MapPtr map = make_map();
    for (const auto& [name, loop] : loop_overrides_) map->set(name, loop);
    return map;
}

void AnimationPlayer::set_loop_overrides(MapPtr overrides) {
    loop_overrides_.clear();
    if (!overrides) return;
    for (const auto& [key, value] : *overrides) {
        if (value.kind() == VariantKind::BOOL)
            loop_overrides_[map_key_text(key)] = value.to_bool();
        else
            log_warn("{} 的 loop_overrides[\"{}\"] 必须是 true 或 false", get_name(), map_key_text(key));
    }
    // The running clip keeps its own copy of the flag, so it has to be refreshed for the change to
    // count from the next advance.
    if (!current_.empty()) playing_clip_.loop = is_looping(current_);
}

// An override wins in both directions: false makes a looping clip play once. A name with neither
// an override nor a clip gives false.
bool AnimationPlayer::is_looping(const std::string& name) const {
    if (const auto it = loop_overrides_.find(name); it != loop_overrides_.end()) return it->second;
    const Animation* clip = get_animation(name);
    return clip && clip->loop;
}

const std::string& AnimationPlayer::get_process_callback_name() const {
    // Kept as static strings because the getter returns a reference.
    static const std::string names[] = {CALLBACK_NAMES[0], CALLBACK_NAMES[1], CALLBACK_NAMES[2]};
    return names[static_cast<int>(process_callback_)];
}

void AnimationPlayer::set_process_callback_name(const std::string& name) {
    for (int i = 0; i < 3; ++i) {
        if (name == CALLBACK_NAMES[i]) {
            process_callback_ = static_cast<ProcessCallback>(i);
            return;
        }
    }
    log_warn("{} 的 process_callback 必须是 idle、physics 或 manual, 而不是 \"{}\"", get_name(), name);
}

// --- playing

void AnimationPlayer::play(const std::string& name, double custom_blend, double custom_speed, bool from_end) {
    // Characters ask for their walk every step: going on with the current clip needs no lookup.
    if (!name.empty() && name == current_) {
        // Only the speed changes here: the blend and `from_end` arguments are ignored and
        // animation_started is not emitted.
        custom_speed_ = custom_speed;
        playing_ = true;
        return;
    }
    const std::string wanted = name.empty() ? assigned_ : name;
    const auto it = clips_.find(wanted);
    if (it == clips_.end()) {
        log_warn("{} 没有动画 \"{}\"", get_name(), wanted);
        return;
    }
    custom_speed_ = custom_speed;
    // Reached with an empty name only, since the current clip asked for by name has returned
    // above.
    if (wanted == current_) {  // playing or paused: go on from here
        playing_ = true;
        return;
    }
    bind(wanted, it->second);
    position_ = from_end ? playing_clip_.length : 0;
    // A negative value picks the default; an explicit 0 starts without a fade even when a default
    // is set.
    blend_time_ = custom_blend < 0 ? default_blend_time_ : custom_blend;
    blend_elapsed_ = 0;
    if (blend_time_ > 0) {
        // Must run before the first apply_values(), while the properties still hold what the
        // former clip or other code left in them.
        for (BoundValue& v : values_)
            if (Object* target = v.target.get()) v.blend_from = v.property->get(*target);
    }
    playing_ = true;
    // A handler may free this player, so the weak reference is tested before current_ is read.
    WeakRef<AnimationPlayer> self(this);
    animation_started.emit(wanted);
    if (!self || current_ != wanted) return;  // a handler went on elsewhere
    apply_values();
}

void AnimationPlayer::pause() { playing_ = false; }

// assigned_ stays, so play() without a name starts the same clip again from 0.
void AnimationPlayer::stop() {
    playing_ = false;
    current_.clear();
    position_ = 0;
    unbind();
}

void AnimationPlayer::seek(double seconds, bool update) {
    if (current_.empty()) {
        if (assigned_.empty() || !clips_.contains(assigned_)) {
            log_warn("{} 没有可定位的动画", get_name());
            return;
        }
        bind(assigned_, clips_[assigned_]);  // paused at the new position
    }
    position_ = std::clamp(seconds, 0.0, playing_clip_.length);
    // A key exactly at the new position would otherwise be missed, because a window normally
    // leaves out its starting point.
    include_position_ = true;
    if (update) apply_values();
}

void AnimationPlayer::advance(double delta) {
    if (!playing_ || current_.empty()) return;
    const double speed = speed_scale_ * custom_speed_;
    const double length = playing_clip_.length;
    double from = position_;
    double to = from + delta * speed;
    bool finished = false;
    bool include = include_position_;
    include_position_ = false;
    // The fade follows speed_scale but not the custom speed: with speed_scale 2, a fade of 0.4
    // takes 0.2 seconds, whatever speed play() was given. The absolute value lets it progress when
    // playing backwards too.
    blend_elapsed_ += std::fabs(delta * speed_scale_);

    if (playing_clip_.loop) {
        int passes = 0;
        // Each turn finishes one pass and carries the rest over. With length 1, going from 0.9 to
        // 1.2 calls the keys in (0.9, 1], then goes on from 0 to 0.2. Landing exactly on the edge
        // does not wrap until the next advance.
        while (to > length || to < 0) {
            const bool forwards = to > length;
            if (++passes > MAX_PASSES_PER_ADVANCE) {
                // Brings the remainder back into the clip; fmod keeps the sign, so playing
                // backwards needs one length added.
                to = std::fmod(to, length);
                if (to < 0) to += length;
                break;
            }
            // On false the player may no longer exist, so nothing of it may be touched, not even
            // to store the position.
            if (!fire_calls(from, forwards ? length : 0, include)) return;
            from = forwards ? 0 : length;
            to += forwards ? -length : length;
            include = true;  // the new pass starts with the keys at its edge
        }
    } else if (to >= length && speed > 0) {
        // Clamped so that keys at the very end are still called and the last value is applied
        // exactly. The speed test keeps a clip resting at an edge from finishing while its speed
        // is 0.
        to = length;
        finished = true;
    } else if (to <= 0 && speed < 0) {
        to = 0;
        finished = true;
    }
    if (!fire_calls(from, to, include)) return;
    position_ = to;
    apply_values();
    if (!finished) return;
    // The state is cleared before the signal, so a handler can play the same clip again and have
    // it start afresh. The emit comes last because a handler may free the player.
    playing_ = false;
    const std::string name = current_;
    current_.clear();
    unbind();
    animation_finished.emit(name);
}

void AnimationPlayer::process(double delta) {
    // Both hooks test the setting and at most one of them matches, so time is never advanced
    // twice; MANUAL matches neither.
    if (process_callback_ == ProcessCallback::IDLE) advance(delta);
}

void AnimationPlayer::physics_process(double delta) {
    if (process_callback_ == ProcessCallback::PHYSICS) advance(delta);
}

void AnimationPlayer::engine_ready() {
    if (!autoplay_.empty()) play(autoplay_);
}

// --- binding clips to nodes

void AnimationPlayer::bind(const std::string& name, const std::shared_ptr<const Animation>& shared) {
    unbind();
    const Animation& clip = *shared;
    current_ = name;
    assigned_ = name;
    // Set before the root is looked up, so that a clip without a root still runs its time and
    // finishes.
    playing_clip_.length = clip.length;
    playing_clip_.loop = is_looping(name);
    include_position_ = true;

    Node* root = get_node(root_node_);
    if (!root) {
        if (!clip.value_tracks.empty() || !clip.call_tracks.empty())
            log_warn("{} 找不到根节点 \"{}\", 动画 \"{}\" 只走时间", get_name(), root_node_, name);
        return;
    }
    // Nothing draws this tree: what only a picture would show is not moved.
    const bool never_drawn = get_tree() && get_tree()->is_never_drawn();
    for (const ValueTrack& track : clip.value_tracks) {
        Node* node = root->get_node(track.path);
        if (!node) {
            log_warn("{} 的动画 \"{}\": 找不到节点 \"{}\", 轨道已跳过", get_name(), name, track.path);
            continue;
        }
        const Property* property = node->class_info().find(track.property);
        if (!property) {
            log_warn("{} 的动画 \"{}\": 节点 \"{}\" ({}) 没有属性 {}, 轨道已跳过", get_name(), name, track.path,
                     node->class_info().name(), track.property);
            continue;
        }
        // Decided once per binding. A track stays when its property is not drawing-only and the
        // node or anything below it is more than a picture.
        if (never_drawn && (property->drawing_only || only_drawn(*node))) continue;
        // A property of kind NIL takes any value. A track without keys passes as well and is later
        // skipped when sampling fails.
        const bool fitted = std::all_of(track.keys.begin(), track.keys.end(), [&](const ValueKey& key) {
            return property->kind == VariantKind::NIL || key.value.kind() == property->kind;
        });
        if (fitted) {
            // Shares the clip's keys (and keeps the clip alive while bound).
            values_.push_back(BoundValue{WeakRef<Object>(node), property, {shared, &track}, {}});
            continue;
        }
        // The clip is const and may be shared with other players, so converted keys go into a
        // private copy. One key that cannot be converted drops the whole track.
        auto own = std::make_shared<ValueTrack>(track);
        bool fits = true;
        for (ValueKey& key : own->keys) {
            Variant value;
            if (!fit_variant_to_kind(key.value, property->kind, value)) {
                log_warn("{} 的动画 \"{}\": 属性 {}/{} 不接受 {}, 轨道已跳过", get_name(), name, track.path,
                         track.property, key.value.describe());
                fits = false;
                break;
            }
            key.value = std::move(value);
        }
        if (fits) values_.push_back(BoundValue{WeakRef<Object>(node), property, std::move(own), {}});
    }
    for (const CallTrack& track : clip.call_tracks) {
        Node* node = root->get_node(track.path);
        // The cast gives null for a missing node as well as for one without callables, so a single
        // test covers both.
        const auto* callables = dynamic_cast<const Callables*>(node);
        if (!callables) {
            log_warn("{} 的动画 \"{}\": {} \"{}\" 不能被调用, 轨道已跳过", get_name(), name,
                     node ? "节点" : "找不到节点", track.path);
            continue;
        }
        // The track is copied because unknown methods are erased from it. Here only the bad keys
        // go, not the whole track.
        BoundCall bound{WeakRef<Node>(node), callables, track};
        std::erase_if(bound.track.keys, [&](const CallKey& key) {
            if (callables->has_callable(key.method)) return false;
            log_warn("{} 的动画 \"{}\": 节点 \"{}\" 没有可调用的 {}, 已跳过", get_name(), name, track.path, key.method);
            return true;
        });
        calls_.push_back(std::move(bound));
    }
}

void AnimationPlayer::unbind() {
    values_.clear();
    calls_.clear();
}

void AnimationPlayer::apply_values() {
    const bool blending = blend_elapsed_ < blend_time_;
    // Blending implies blend_time_ above 0, so the division is defined. At 0.1 of a 0.4 fade the
    // weight is 0.25, which takes a number from 0 towards 8 to 2.
    const double weight = blending ? blend_elapsed_ / blend_time_ : 1;
    for (const BoundValue& v : values_) {
        Object* target = v.target.get();
        Variant value;
        // A node freed since the binding is skipped; the other tracks go on.
        if (!target || !Animation::sample(*v.track, position_, value)) continue;
        Variant blended;
        // blend_from is nil when the clip was bound by seek() or by a replacement, and then the
        // sampled value is used as it is. The same happens to values that cannot be blended.
        if (blending && !v.blend_from.is_nil() && lerp_variant(v.blend_from, value, weight, blended))
            value = std::move(blended);
        v.property->assign(*target, value);
    }
}

// Collects the due keys of all tracks first and calls them afterwards, so that calls from
// different tracks come in time order. False also means that a call stopped the clip or started
// another one.
bool AnimationPlayer::fire_calls(double from, double to, bool include_from) {
    if (calls_.empty()) return true;
    const bool forwards = to >= from;
    pending_.clear();
    for (std::size_t t = 0; t < calls_.size(); ++t) {
        const auto& keys = calls_[t].track.keys;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const double time = keys[k].time;
            // The window is open at `from` and closed at `to`, so adjoining advances call a key
            // once: going 0.2 to 0.5 and then 0.5 to 0.8, a key at 0.5 belongs to the first. When
            // `from` equals `to`, only `include_from` lets a key through.
            const bool inside = forwards ? (time > from || (include_from && time == from)) && time <= to
                                         : (time < from || (include_from && time == from)) && time >= to;
            if (inside) pending_.push_back({time, t, k});
        }
    }
    if (pending_.empty()) return true;
    // Stable, so keys with equal times keep the order of their tracks.
    std::stable_sort(pending_.begin(), pending_.end(), [forwards](const PendingCall& a, const PendingCall& b) {
        return forwards ? a.time < b.time : a.time > b.time;
    });
    // A call may change this player (play another clip, free it): work on a copy and stop when it is gone.
    const std::vector<PendingCall> due = pending_;
    const std::vector<BoundCall> bound = calls_;
    WeakRef<AnimationPlayer> self(this);
    const std::string clip = current_;
    for (const PendingCall& p : due) {
        const BoundCall& b = bound[p.track];
        // An earlier call may have freed this node, and `callables` points into it.
        if (!b.target) continue;
        const CallKey& key = b.track.keys[p.key];
        b.callables->call(key.method, key.args);
        if (!self || current_ != clip) return false;  // the call freed the player or moved it on
    }
    return true;
}

}  // namespace engine
