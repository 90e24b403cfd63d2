// Tween: animates by-name properties, method arguments, waits and callbacks over game time.
// Made by Node::create_tween() (bound: dies with the node, stands still while it is out of the tree) or
// SceneTree::create_tween(); the tree holds it while it runs, callers may keep the shared_ptr to query it.
// Steps run one after another unless made parallel; each step's start value is read when the step starts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"

namespace engine {

class Node;
class SceneTree;

class Tweener;
class PropertyTweener;
class CallbackTweener;
class IntervalTweener;
class MethodTweener;

class Tween : public Object, public std::enable_shared_from_this<Tween> {
public:
    enum TransitionType { LINEAR, SINE, QUAD, CUBIC, EXPO, BACK, ELASTIC, BOUNCE };
    enum EaseType { EASE_IN, EASE_OUT, EASE_IN_OUT, EASE_OUT_IN };
    enum ProcessMode { PROCESS_IDLE, PROCESS_PHYSICS };
    // A looping tween starts at most this many new loops in one step.
    static constexpr int MAX_LOOPS_PER_STEP = 64;

    Tween();
    ~Tween() override;

    // The eased progress at t in [0, 1]: 0 at 0, 1 at 1; BACK and ELASTIC overshoot in between.
    static double ease(TransitionType trans, EaseType ease, double t);

    // Any object with class_info() (nodes, records); the property must be a number, Vec2 or number list
    // (colours). An unknown property is logged and its step ends at once.
    template <class T>
    PropertyTweener& tween_property(T& target, std::string property, Variant final_value, double duration) {
        return tween_property_of(target, target.class_info(), std::move(property), std::move(final_value), duration);
    }
    PropertyTweener& tween_property_of(Object& target, const ClassInfo& info, std::string property, Variant final_value,
                                       double duration);
    CallbackTweener& tween_callback(std::function<void()> callback);
    IntervalTweener& tween_interval(double seconds);
    // Calls `method` with values interpolated from `from` to `to` (numbers, Vec2 or number lists).
    MethodTweener& tween_method(std::function<void(const Variant&)> method, Variant from, Variant to, double duration);

    // In parallel mode every step joins the one before; chain() breaks that for the next step.
    Tween& set_parallel(bool parallel = true);
    Tween& parallel();
    Tween& chain();
    // Defaults for the steps added afterwards.
    Tween& set_ease(EaseType ease);
    Tween& set_trans(TransitionType trans);
    // Runs the whole sequence this many times; 0 repeats forever (`finished` never comes).
    Tween& set_loops(int loops = 0);
    Tween& set_process_mode(ProcessMode mode);

    // Stops without `finished`.
    void kill();
    // Still has steps to run and was neither killed nor outlived by its bound node.
    bool is_running() const;

    Signal<Tween> finished;
    Signal<Tween, int> loop_finished;  // the number of loops done so far

private:
    friend class SceneTree;
    friend class Node;

    template <class T>
    T& add_step(std::unique_ptr<T> step);
    void step(double delta);

    struct Group {
        std::vector<std::unique_ptr<Tweener>> steps;
    };
    std::vector<Group> groups_;
    std::size_t current_ = 0;
    double group_time_ = 0;
    double loop_time_ = 0;

    WeakRef<Node> bound_;
    bool is_bound_ = false;
    bool killed_ = false;
    bool finished_ = false;
    bool parallel_ = false;
    bool join_next_ = false;
    bool chain_next_ = false;
    EaseType ease_ = EASE_IN_OUT;
    TransitionType trans_ = LINEAR;
    int loops_ = 1;
    int loops_done_ = 0;
    ProcessMode process_mode_ = PROCESS_IDLE;
};

// One step of a tween. Its time is counted from the start of its group (plus its own delay).
class Tweener {
public:
    virtual ~Tweener() = default;

protected:
    friend class Tween;
    // False: the step cannot run (target gone, values that do not interpolate) and ends quietly.
    virtual bool begin() { return true; }
    // `local` is clamped to [0, duration]; false when the target disappeared.
    virtual bool apply(double local) = 0;
    virtual double duration() const { return 0; }

    double delay_ = 0;
    bool started_ = false;
    bool done_ = false;
    double end_time_ = 0;
};

class PropertyTweener final : public Tweener {
public:
    // The start value, instead of the property's value when the step starts.
    PropertyTweener& from(Variant value);
    PropertyTweener& from_current();
    // The final value is added to the start value.
    PropertyTweener& as_relative();
    PropertyTweener& set_ease(Tween::EaseType ease);
    PropertyTweener& set_trans(Tween::TransitionType trans);
    PropertyTweener& set_delay(double seconds);

private:
    friend class Tween;
    bool begin() override;
    bool apply(double local) override;
    double duration() const override { return duration_; }

    WeakRef<Object> target_;
    const Property* property_ = nullptr;
    std::string name_;
    Variant final_;
    Variant from_;
    bool has_from_ = false;
    bool relative_ = false;
    Variant start_;
    Variant end_;
    double duration_ = 0;
    Tween::EaseType ease_ = Tween::EASE_IN_OUT;
    Tween::TransitionType trans_ = Tween::LINEAR;
};

class CallbackTweener final : public Tweener {
public:
    CallbackTweener& set_delay(double seconds);

private:
    friend class Tween;
    bool apply(double local) override;
    std::function<void()> callback_;
};

class IntervalTweener final : public Tweener {
private:
    friend class Tween;
    bool apply(double) override { return true; }
    double duration() const override { return duration_; }
    double duration_ = 0;
};

class MethodTweener final : public Tweener {
public:
    MethodTweener& set_ease(Tween::EaseType ease);
    MethodTweener& set_trans(Tween::TransitionType trans);
    MethodTweener& set_delay(double seconds);

private:
    friend class Tween;
    bool begin() override;
    bool apply(double local) override;
    double duration() const override { return duration_; }

    std::function<void(const Variant&)> method_;
    Variant from_;
    Variant to_;
    double duration_ = 0;
    Tween::EaseType ease_ = Tween::EASE_IN_OUT;
    Tween::TransitionType trans_ = Tween::LINEAR;
};

// Interpolation of numbers (two integers give an integer), Vec2 and equally long number lists.
bool lerp_variant(const Variant& from, const Variant& to, double weight, Variant& out);

}  // namespace engine
