// FramePacer: what each turn of the windowed loop does, from the time and what the player can see of the
// window. Shown and focused, a frame is drawn every turn at the display's refresh rate; shown without focus,
// a few frames a second; hidden or minimised, nothing is drawn. The tree advances every turn whatever is
// drawn, so the battle keeps its real-time pace; turns are spaced so the loop never spins. Pure: the loop reads
// the clock and the window and sleeps, tests hand in times and states.
#pragma once

namespace engine {

// The most game time one turn advances the tree by: a longer stall (a breakpoint, a dragged window) is not
// caught up. Every pace below keeps its turns closer than this.
constexpr double MAX_TURN_DELTA = 0.25;

enum class WindowView {
    FOCUSED,    // shown and taking input
    UNFOCUSED,  // shown, the player is elsewhere
    HIDDEN,     // minimised or hidden: nobody sees a frame
};

struct PacerRates {
    double refresh_hz = 60;  // the display's; turns while focused
    double unfocused_hz = 5;
    double hidden_hz = 10;  // turns without drawing: often enough that a restored window shows up at once
};

struct Turn {
    bool draw = true;
    // Clock time (seconds) the next turn should start at; the loop sleeps until then when it is early.
    double next_at = 0;
};

class FramePacer {
public:
    // `vsync`: presenting a frame waits for the display, so a shown turn leaves most of its wait to it.
    explicit FramePacer(PacerRates rates = {}, bool vsync = false);

    Turn plan(double now, WindowView view) const;
    const PacerRates& rates() const { return rates_; }

private:
    PacerRates rates_;
    bool vsync_;
};

}  // namespace engine
