/*
 * Animates values over time as a row of step groups. The builder calls append steps, either to the
 * last group or to a new one; step(delta) then runs the steps of the current group side by side
 * and moves on once all of them are done. A step gets begin() once per round to check its values,
 * then apply() with its local time, which property and method steps turn into a weight through
 * ease() and a value through lerp_variant(). After the last group the tween starts another round
 * or finishes.
 */
#include "engine/scene/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Absorbs rounding in summed deltas: ten steps of 0.1 add up to slightly less than 1.0 and must
// still complete a one-second step.
constexpr double TIME_EPSILON = 1e-9;

// The in-curve from which ease() derives the other three forms. It runs from 0 to 1, but BACK and
// ELASTIC leave that range on the way: BACK at 0.5 gives about -0.088, so blended values can
// overshoot.
double ease_in(Tween::TransitionType trans, double t) {
    using std::numbers::pi;
    switch (trans) {
        case Tween::LINEAR:
            return t;
        case Tween::SINE:
            return 1 - std::cos(t * pi / 2);
        case Tween::QUAD:
            return t * t;
        case Tween::CUBIC:
            return t * t * t;
        case Tween::EXPO:
            // The bare formula gives 2^-10, about 0.001, at t = 0, so the start is pinned to 0.
            return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1));
        case Tween::BACK: {
            constexpr double s = 1.70158;
            return t * t * ((s + 1) * t - s);
        }
        case Tween::ELASTIC:
            // The ends are pinned because the formula is about -0.0005 at t = 0.
            if (t <= 0 || t >= 1) return t;
            return -std::pow(2.0, 10 * (t - 1)) * std::sin((t - 1.075) * (2 * pi) / 0.3);
        case Tween::BOUNCE: {
            // The bounce is defined falling in; its mirror gives the in-curve.
            double u = 1 - t;
            // Four parabolas that meet at the segment borders. At t = 0, u is 1 and the last one
            // gives 0.015625 + 0.984375 = 1, so the result is 0.
            double out;
            if (u < 1 / 2.75) {
                out = 7.5625 * u * u;
            } else if (u < 2 / 2.75) {
                u -= 1.5 / 2.75;
                out = 7.5625 * u * u + 0.75;
            } else if (u < 2.5 / 2.75) {
                u -= 2.25 / 2.75;
                out = 7.5625 * u * u + 0.9375;
            } else {
                u -= 2.625 / 2.75;
                out = 7.5625 * u * u + 0.984375;
            }
            return 1 - out;
        }
    }
    return t;
}

// Gives a relative step its end value. Lists of equal length add item by item, nested ones
// included; a pair that does not match, such as a number and a Vec2, yields an empty Variant.
Variant add_variants(const Variant& a, const Variant& b) {
    if (a.is_number() && b.is_number()) {
        if (a.kind() == VariantKind::INT && b.kind() == VariantKind::INT) return Variant(a.to_int() + b.to_int());
        return a.to_real() + b.to_real();
    }
    if (a.kind() == VariantKind::VEC2 && b.kind() == VariantKind::VEC2) return a.to_vec2() + b.to_vec2();
    const ListPtr la = a.as_list();
    const ListPtr lb = b.as_list();
    if (la && lb && la->items.size() == lb->items.size()) {
        std::vector<Variant> items;
        for (std::size_t i = 0; i < la->items.size(); ++i) items.push_back(add_variants(la->items[i], lb->items[i]));
        return make_list(std::move(items));
    }
    return Variant();
}

double lerp(double a, double b, double w) { return a * (1 - w) + b * w; }  // exact at both ends

}  // namespace

// Returns false and leaves out untouched when the pair cannot blend. Whether it can depends on
// kinds and list sizes, not on w, so the begin() methods probe once with w = 0.
bool lerp_variant(const Variant& from, const Variant& to, double w, Variant& out) {
    if (from.is_number() && to.is_number()) {
        const double v = lerp(from.to_real(), to.to_real(), w);
        // Two INTs stay INT by rounding: 0 to 3 at w = 0.5 gives 2.
        if (from.kind() == VariantKind::INT && to.kind() == VariantKind::INT)
            out = static_cast<long long>(std::llround(v));
        else
            out = v;
        return true;
    }
    if (from.kind() == VariantKind::VEC2 && to.kind() == VariantKind::VEC2) {
        const Vec2 a = from.to_vec2();
        const Vec2 b = to.to_vec2();
        out = Vec2{lerp(a.x, b.x, w), lerp(a.y, b.y, w)};
        return true;
    }
    const ListPtr la = from.as_list();
    const ListPtr lb = to.as_list();
    if (!la || !lb || la->items.size() != lb->items.size()) return false;
    std::vector<Variant> items;
    items.reserve(la->items.size());
    for (std::size_t i = 0; i < la->items.size(); ++i) {
        if (!la->items[i].is_number() || !lb->items[i].is_number()) return false;
        // List items blend as reals even when both are INT: 0 to 3 at w = 0.5 gives 1.5 here.
        items.emplace_back(lerp(la->items[i].to_real(), lb->items[i].to_real(), w));
    }
    out = make_list(std::move(items));
    return true;
}

double Tween::ease(TransitionType trans, EaseType ease, double t) {
    // Written as a negation so that NaN also returns 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case EASE_IN:
            return ease_in(trans, t);
        case EASE_OUT:
            // The in-curve turned half around: QUAD at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
            return 1 - ease_in(trans, 1 - t);
        case EASE_IN_OUT:
            // Two half-size curves joined at 0.5: QUAD gives 0.125 at 0.25 and 0.875 at 0.75.
            return t < 0.5 ? ease_in(trans, 2 * t) / 2 : 1 - ease_in(trans, 2 - 2 * t) / 2;
        case EASE_OUT_IN:
            return t < 0.5 ? (1 - ease_in(trans, 1 - 2 * t)) / 2 : 0.5 + ease_in(trans, 2 * t - 1) / 2;
    }
    return t;
}

Tween::Tween() = default;
Tween::~Tween() = default;

// Places a step in the last group or opens a new one; the first step opens one whatever the flags
// say. Adding A, then parallel(), B and C gives the groups [A, B] and [C]. The join and chain
// flags serve one step only, while parallel_ stays. The returned reference survives growth of the
// vectors, since the step lives on the heap.
template <class T>
T& Tween::add_step(std::unique_ptr<T> step) {
    T& ref = *step;
    const bool join = !groups_.empty() && !chain_next_ && (parallel_ || join_next_);
    if (!join) groups_.emplace_back();
    groups_.back().steps.push_back(std::move(step));
    join_next_ = false;
    chain_next_ = false;
    return ref;
}

PropertyTweener& Tween::tween_property_of(Object& target, const ClassInfo& info, std::string property,
                                          Variant final_value, double duration) {
    auto step = std::make_unique<PropertyTweener>();
    step->target_ = WeakRef<Object>(&target);
    step->property_ = info.find(property);
    // The step is added all the same; begin() then refuses it, so it takes up only its delay.
    if (!step->property_) log_warn("补间: {} 没有属性 {}", info.name(), property);
    step->name_ = std::move(property);
    step->final_ = std::move(final_value);
    // A negative or NaN duration becomes 0, which makes the first apply() jump to the end value.
    step->duration_ = std::max(0.0, duration);
    step->ease_ = ease_;
    step->trans_ = trans_;
    return add_step(std::move(step));
}

CallbackTweener& Tween::tween_callback(std::function<void()> callback) {
    auto step = std::make_unique<CallbackTweener>();
    step->callback_ = std::move(callback);
    return add_step(std::move(step));
}

IntervalTweener& Tween::tween_interval(double seconds) {
    auto step = std::make_unique<IntervalTweener>();
    step->duration_ = std::max(0.0, seconds);
    return add_step(std::move(step));
}

MethodTweener& Tween::tween_method(std::function<void(const Variant&)> method, Variant from, Variant to,
                                   double duration) {
    auto step = std::make_unique<MethodTweener>();
    step->method_ = std::move(method);
    step->from_ = std::move(from);
    step->to_ = std::move(to);
    step->duration_ = std::max(0.0, duration);
    step->ease_ = ease_;
    step->trans_ = trans_;
    return add_step(std::move(step));
}

Tween& Tween::set_parallel(bool parallel) {
    parallel_ = parallel;
    return *this;
}

// Affects only the next step added, and cancels a waiting chain(), as chain() cancels this; the
// later call wins.
Tween& Tween::parallel() {
    join_next_ = true;
    chain_next_ = false;
    return *this;
}

Tween& Tween::chain() {
    chain_next_ = true;
    join_next_ = false;
    return *this;
}

// Steps copy the ease when they are created, so this reaches only steps added afterwards. The same
// holds for set_trans().
Tween& Tween::set_ease(EaseType ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::set_trans(TransitionType trans) {
    trans_ = trans;
    return *this;
}

// 0 means endless, and negative counts are clamped to it.
Tween& Tween::set_loops(int loops) {
    loops_ = std::max(0, loops);
    return *this;
}

Tween& Tween::set_process_mode(ProcessMode mode) {
    process_mode_ = mode;
    return *this;
}

// Only sets the flag and emits nothing; step() checks it after each apply() and after
// loop_finished, so handlers may call this.
void Tween::kill() { killed_ = true; }

bool Tween::is_running() const { return !killed_ && !finished_ && (!is_bound_ || bound_.valid()); }

// group_time_ counts from the start of the current group, and loop_time_ sums the lengths of the
// groups ended in this round. One call can pass through several groups and rounds.
void Tween::step(double delta) {
    // Must come first: it proves bound_ alive before the next line dereferences it.
    if (!is_running()) return;
    if (is_bound_ && !bound_->is_inside_tree()) return;  // stands still while its node is out of the tree
    const auto self = shared_from_this();                // a handler may drop the last outside reference
    group_time_ += delta;
    int loops_started = 0;
    while (true) {
        if (current_ >= groups_.size()) {
            ++loops_done_;
            // With loops_ = 3, loop_finished is emitted after rounds 1 and 2, and finished alone
            // after round 3.
            if (loops_ != 0 && loops_done_ >= loops_) {
                finished_ = true;
                finished.emit();
                return;
            }
            // A round that takes no time uses up none of group_time_, so an endless tween would
            // never leave this while loop.
            if (loop_time_ <= TIME_EPSILON) {
                log_warn("补间的一轮不花时间, 无限循环被停止");
                killed_ = true;
                return;
            }
            loop_finished.emit(loops_done_);
            if (killed_) return;
            // Clearing started_ makes begin() run again each round. A relative step without from()
            // therefore builds on the value reached: +10 goes from 0 to 10, then from 10 to 20.
            for (Group& g : groups_)
                for (auto& s : g.steps) s->started_ = s->done_ = false;
            current_ = 0;
            loop_time_ = 0;
            // Loops far shorter than the step: the time past the bound is dropped, as a timer drops its periods.
            if (++loops_started == MAX_LOOPS_PER_STEP) group_time_ = 0;
            continue;
        }
        bool all_done = true;
        double group_end = 0;
        // By index: callbacks may append steps (and so move the vectors).
        for (std::size_t i = 0; i < groups_[current_].steps.size(); ++i) {
            Tweener* s = groups_[current_].steps[i].get();
            if (!s->done_) {
                if (group_time_ + TIME_EPSILON < s->delay_) {
                    all_done = false;
                    continue;
                }
                const double local = group_time_ - s->delay_;
                bool alive = true;
                if (!s->started_) {
                    s->started_ = true;
                    if (!s->begin()) {  // ends where it would have begun
                        s->done_ = true;
                        s->end_time_ = s->delay_;
                        group_end = std::max(group_end, s->end_time_);
                        continue;
                    }
                }
                // local may lie a hair below 0, because of the epsilon in the delay test, or
                // beyond the duration on a long frame. Clamping makes the last call land exactly
                // on the end value.
                alive = s->apply(std::clamp(local, 0.0, s->duration()));
                if (killed_) return;
                if (!alive) {  // the target died: the step ends when that is noticed
                    s->done_ = true;
                    s->end_time_ = std::min(group_time_, s->delay_ + s->duration());
                } else if (local + TIME_EPSILON >= s->duration()) {
                    s->done_ = true;
                    // Records the planned end, not the time it was noticed: a 0.3 s step seen done
                    // at 0.4 ends at 0.3, leaving 0.1 s for the next group.
                    s->end_time_ = s->delay_ + s->duration();
                } else {
                    all_done = false;
                    continue;
                }
            }
            // Stands outside the done_ test so that steps completed in earlier calls still count
            // towards the group's end.
            group_end = std::max(group_end, s->end_time_);
        }
        if (!all_done) return;
        // The time left over after the group ended runs into the next group.
        group_time_ = std::max(0.0, group_time_ - group_end);
        loop_time_ += group_end;
        ++current_;
    }
}

// --- steps

PropertyTweener& PropertyTweener::from(Variant value) {
    from_ = std::move(value);
    has_from_ = true;
    return *this;
}

// The start value is read in begin(), when the step's delay is over, not at this call.
PropertyTweener& PropertyTweener::from_current() {
    has_from_ = false;
    return *this;
}

// The final value becomes an offset, added in begin() to whichever start value applies.
PropertyTweener& PropertyTweener::as_relative() {
    relative_ = true;
    return *this;
}

PropertyTweener& PropertyTweener::set_ease(Tween::EaseType ease) {
    ease_ = ease;
    return *this;
}

PropertyTweener& PropertyTweener::set_trans(Tween::TransitionType trans) {
    trans_ = trans;
    return *this;
}

PropertyTweener& PropertyTweener::set_delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

bool PropertyTweener::begin() {
    Object* target = target_.get();
    if (!target || !property_) return false;
    Variant start = has_from_ ? from_ : property_->get(*target);
    Variant end = relative_ ? add_variants(start, final_) : final_;
    Variant probe;
    // Stores both ends in the property's own kind and probes the blend once, which is why apply()
    // can ignore the result of lerp_variant().
    if (!fit_variant_to_kind(start, property_->kind, start_) || !fit_variant_to_kind(end, property_->kind, end_) ||
        !lerp_variant(start_, end_, 0, probe)) {
        log_warn("补间: 属性 {} 不能从 {} 过渡到 {}", name_, start.describe(), end.describe());
        return false;
    }
    return true;
}

bool PropertyTweener::apply(double local) {
    Object* target = target_.get();
    // The target is held weakly and may die mid-step; false tells step() to end this one early.
    if (!target) return false;
    // A zero duration would divide by zero, so it takes the full weight at once.
    const double w = Tween::ease(trans_, ease_, duration_ > 0 ? local / duration_ : 1.0);
    Variant value;
    lerp_variant(start_, end_, w, value);
    property_->assign(*target, value);
    return true;
}

CallbackTweener& CallbackTweener::set_delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

bool CallbackTweener::apply(double) {
    // Calling an empty std::function would throw, so a missing callback is skipped.
    if (callback_) callback_();
    return true;
}

MethodTweener& MethodTweener::set_ease(Tween::EaseType ease) {
    ease_ = ease;
    return *this;
}

MethodTweener& MethodTweener::set_trans(Tween::TransitionType trans) {
    trans_ = trans;
    return *this;
}

MethodTweener& MethodTweener::set_delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

// The ends are not converted to any kind here, so two INT ends make the method receive rounded
// INTs.
bool MethodTweener::begin() {
    Variant probe;
    if (!method_ || !lerp_variant(from_, to_, 0, probe)) {
        log_warn("补间: 方法步骤不能从 {} 过渡到 {}", from_.describe(), to_.describe());
        return false;
    }
    return true;
}

// Has no target to watch, so it reports true each time; whatever the method captured must stay
// alive while the tween runs.
bool MethodTweener::apply(double local) {
    const double w = Tween::ease(trans_, ease_, duration_ > 0 ? local / duration_ : 1.0);
    Variant value;
    lerp_variant(from_, to_, w, value);
    method_(value);
    return true;
}

}  // namespace engine
