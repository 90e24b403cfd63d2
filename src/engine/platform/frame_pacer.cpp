#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {

namespace {

// With vsync the present waits for the display; the timed wait is only a floor for displays that do not wait
// (some do not while covered), kept under the frame time so it never makes the loop miss a refresh.
constexpr double VSYNC_FLOOR = 0.8;

// No pace is slower than a turn per MAX_TURN_DELTA: the loop would drop game time.
double period(double hz) { return 1.0 / std::max(hz, 1.0 / MAX_TURN_DELTA); }

}  // namespace

FramePacer::FramePacer(PacerRates rates, bool vsync) : rates_(rates), vsync_(vsync) {
    if (rates_.refresh_hz <= 0) rates_.refresh_hz = 60;
}

Turn FramePacer::plan(double now, WindowView view) const {
    switch (view) {
        case WindowView::FOCUSED:
            return {true, now + period(rates_.refresh_hz) * (vsync_ ? VSYNC_FLOOR : 1.0)};
        case WindowView::UNFOCUSED:
            return {true, now + period(std::min(rates_.unfocused_hz, rates_.refresh_hz))};
        case WindowView::HIDDEN:
            break;
    }
    return {false, now + period(rates_.hidden_hz)};
}

}  // namespace engine
