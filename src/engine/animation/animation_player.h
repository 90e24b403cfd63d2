// AnimationPlayer: a node that owns named clips and plays one at a time on the nodes under its root node (the
// parent by default), forwards or backwards, on process or physics time. Clips come from code or from the
// scene file's "animations" property, so a prefab carries its clips. A clip that names a missing node,
// property or callable is logged once when it starts and that track is skipped.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/callables.h"
#include "engine/scene/node.h"

namespace engine {

class AnimationPlayer : public Node {
public:
    enum class ProcessCallback { IDLE, PHYSICS, MANUAL };

    AnimationPlayer() = default;
    explicit AnimationPlayer(std::string name) : Node(std::move(name)) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    // --- clips
    // Replaces a clip of the same name; a playing clip that is replaced goes on from where it was.
    void add_animation(const std::string& name, Animation clip);
    // Stops it first when it is the current clip.
    void remove_animation(const std::string& name);
    bool has_animation(const std::string& name) const { return clips_.contains(name); }
    const Animation* get_animation(const std::string& name) const;
    std::vector<std::string> get_animation_list() const;
    // The scene-file form: clip name → clip. Assigning adds or replaces the clips it names (bad ones are logged
    // and left out); reading gives every clip.
    MapPtr get_animations() const;
    void set_animations(MapPtr clips);
    // Clip name → loop flag, laid over the clips' own: one clip set serves characters that repeat a clip and
    // characters that play it once per call.
    MapPtr get_loop_overrides() const;
    void set_loop_overrides(MapPtr overrides);
    bool is_looping(const std::string& name) const;

    // --- playing
    // An empty name means the clip assigned last. Asking for the current clip (playing or paused) goes on from
    // its position with the new speed, without restarting; any other clip starts at 0 (at its end with
    // `from_end`). `custom_speed` multiplies speed_scale, a negative one plays backwards. `custom_blend` seconds
    // cross-fade the tracked properties from their present values (-1: default_blend_time).
    void play(const std::string& name = "", double custom_blend = -1, double custom_speed = 1, bool from_end = false);
    void play_backwards(const std::string& name = "", double custom_blend = -1) { play(name, custom_blend, -1, true); }
    // Keeps the clip and its position; play() resumes it.
    void pause();
    // Leaves the properties as they are; the next play() of any clip starts at its beginning.
    void stop();
    // Moves the play position (clamped to the clip). Calls are not made; the keys at the new position are
    // included in the next advance. `update` applies the values at once.
    void seek(double seconds, bool update = false);
    // Moves time on by `delta` seconds (scaled by the speeds): calls every key it passes once per pass, in time
    // order, then applies the values. The process callback calls it; MANUAL leaves it to the owner.
    void advance(double delta);

    bool is_playing() const { return playing_; }
    // The clip playing or paused; "" when stopped or when a clip that does not loop has ended.
    const std::string& get_current_animation() const { return current_; }
    // The clip started last, also after it ended.
    const std::string& get_assigned_animation() const { return assigned_; }
    double get_current_animation_position() const { return position_; }
    double get_current_animation_length() const { return playing_clip_.length; }
    // speed_scale × the custom speed of the running play(); negative when playing backwards.
    double get_playing_speed() const { return speed_scale_ * custom_speed_; }

    double get_speed_scale() const { return speed_scale_; }
    void set_speed_scale(double scale) { speed_scale_ = scale; }
    double get_default_blend_time() const { return default_blend_time_; }
    void set_default_blend_time(double seconds) { default_blend_time_ = seconds > 0 ? seconds : 0; }
    // Path of the node the tracks' paths start from, seen from this player.
    const std::string& get_root_node() const { return root_node_; }
    void set_root_node(const std::string& path) { root_node_ = path; }
    // Played when the player is first ready; "" for none.
    const std::string& get_autoplay() const { return autoplay_; }
    void set_autoplay(const std::string& name) { autoplay_ = name; }
    ProcessCallback get_process_callback() const { return process_callback_; }
    void set_process_callback(ProcessCallback callback) { process_callback_ = callback; }
    // "idle", "physics" or "manual" in scene files.
    const std::string& get_process_callback_name() const;
    void set_process_callback_name(const std::string& name);

    Signal<AnimationPlayer, std::string> animation_started;
    // Once when a clip that does not loop reaches its end (its start when playing backwards).
    Signal<AnimationPlayer, std::string> animation_finished;

    void process(double delta) override;
    void physics_process(double delta) override;

protected:
    void engine_ready() override;

private:
    struct BoundValue {
        WeakRef<Object> target;
        const Property* property = nullptr;
        // Key values of the property's kind: the clip's own track when its keys are, else a fitted copy.
        std::shared_ptr<const ValueTrack> track;
        Variant blend_from;
    };
    struct BoundCall {
        WeakRef<Node> target;
        const Callables* callables = nullptr;
        CallTrack track;  // keys naming an unknown callable left out
    };
    struct PendingCall {
        double time;
        std::size_t track;
        std::size_t key;
    };

    void bind(const std::string& name, const std::shared_ptr<const Animation>& clip);
    void unbind();
    void apply_values();
    // Makes the calls of keys in the window from `from` to `to` (either direction), `from` itself included when
    // `include_from`. False when a call destroyed this player.
    bool fire_calls(double from, double to, bool include_from);

    void add_shared_animation(const std::string& name, std::shared_ptr<const Animation> clip);

    // Shared: every player made from one scene file holds the same parsed clips.
    std::map<std::string, std::shared_ptr<const Animation>> clips_;
    std::map<std::string, bool> loop_overrides_;

    std::string current_;
    std::string assigned_;
    Animation playing_clip_;  // the current clip's length and loop (tracks live in the bound lists)
    std::vector<BoundValue> values_;
    std::vector<BoundCall> calls_;
    std::vector<PendingCall> pending_;  // reused between advances
    double position_ = 0;
    double custom_speed_ = 1;
    bool playing_ = false;
    bool include_position_ = false;  // keys at position_ still to be called
    double blend_time_ = 0;
    double blend_elapsed_ = 0;

    double speed_scale_ = 1;
    double default_blend_time_ = 0;
    std::string root_node_ = "..";
    std::string autoplay_;
    ProcessCallback process_callback_ = ProcessCallback::IDLE;
};

}  // namespace engine
