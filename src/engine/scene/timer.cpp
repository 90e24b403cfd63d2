#include "engine/scene/timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {
// Absorbs the rounding of summed frame deltas, so 60 frames of 1/60 s reach a one-second deadline.
constexpr double DEADLINE_EPSILON = 1e-9;
}  // namespace

const ClassInfo& Timer::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("Timer", &Node::static_class_info())
                      .property("wait_time", &Timer::get_wait_time, &Timer::set_wait_time)
                      .property("one_shot", &Timer::is_one_shot, &Timer::set_one_shot)
                      .property("autostart", &Timer::has_autostart, &Timer::set_autostart)
                      .property("process_in_physics", &Timer::is_process_in_physics, &Timer::set_process_in_physics)
                      .property("paused", &Timer::is_paused, &Timer::set_paused));
    return info;
}

void Timer::set_wait_time(double seconds) {
    if (!(seconds > 0)) {
        log_warn("{}: 计时器时长必须大于零 ({})", get_name(), seconds);
        return;
    }
    wait_time_ = seconds;
}

void Timer::start(std::optional<double> seconds) {
    if (seconds) {
        if (!(*seconds > 0)) {
            log_warn("{}: 计时器时长必须大于零 ({})", get_name(), *seconds);
            return;
        }
        wait_time_ = *seconds;
    }
    stopped_ = false;
    time_left_ = wait_time_;
}

void Timer::stop() {
    stopped_ = true;
    time_left_ = 0;
}

void Timer::engine_enter_tree() { get_tree()->register_timer(this); }

void Timer::engine_ready() {
    if (autostart_ && stopped_) start();
}

void Timer::engine_exit_tree() { get_tree()->unregister_timer(this); }

void Timer::tick(double delta) {
    if (stopped_ || paused_) return;
    time_left_ -= delta;
    // A frame longer than the period fires once per period passed; handlers may stop or restart us.
    for (int fired = 0; !stopped_ && time_left_ <= DEADLINE_EPSILON; ++fired) {
        if (one_shot_) {
            stopped_ = true;
            time_left_ = 0;
            timeout.emit();
            return;
        }
        if (fired == MAX_TIMEOUTS_PER_TICK) {
            // Dropped, not carried: a debt of periods shorter than the frame could never be paid back. The
            // part of a period already gone still counts, so the phase is kept.
            time_left_ = wait_time_ - std::fmod(std::max(0.0, -time_left_), wait_time_);
            return;
        }
        time_left_ += wait_time_;
        timeout.emit();
    }
}

}  // namespace engine
