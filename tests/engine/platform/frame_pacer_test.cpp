#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

using engine::FramePacer;
using engine::WindowView;

TEST(FramePacer, EachViewDrawsAtItsOwnPace) {
    struct Case {
        const char* what;
        WindowView view;
        bool vsync;
        bool draws;
        double gap;  // seconds to the next turn
    };
    const Case cases[] = {
        {"focused: one frame per refresh", WindowView::FOCUSED, false, true, 1.0 / 144},
        {"focused with vsync: presenting waits, the timed wait is a floor under it", WindowView::FOCUSED, true, true,
         0.8 / 144},
        {"unfocused: a few frames a second", WindowView::UNFOCUSED, false, true, 1.0 / 5},
        {"hidden: no frames, turns go on", WindowView::HIDDEN, true, false, 1.0 / 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FramePacer pacer({.refresh_hz = 144}, c.vsync);
        const engine::Turn turn = pacer.plan(100, c.view);
        EXPECT_EQ(turn.draw, c.draws);
        EXPECT_NEAR(turn.next_at - 100, c.gap, 1e-12);
    }
}

// The loop's part with a fake clock and a window that is minimised for a while: no frame is drawn while it is
// hidden, yet turns keep coming, never so far apart that the loop would drop game time, so the battle keeps its
// real-time pace; and no turn comes without a wait.
TEST(FramePacer, AHiddenWindowDrawsNothingWhileTheGameKeepsItsPace) {
    for (const WindowView away : {WindowView::HIDDEN, WindowView::UNFOCUSED}) {
        SCOPED_TRACE(away == WindowView::HIDDEN ? "hidden" : "unfocused");
        const FramePacer pacer({.refresh_hz = 60});
        double now = 0;
        int draws_shown = 0, draws_away = 0, turns_away = 0;
        while (now < 30) {
            const WindowView view = now >= 10 && now < 20 ? away : WindowView::FOCUSED;
            const engine::Turn turn = pacer.plan(now, view);
            if (view == away) {
                ++turns_away;
                draws_away += turn.draw;
            } else {
                draws_shown += turn.draw;
            }
            ASSERT_GT(turn.next_at, now) << "a turn that does not wait spins";
            ASSERT_LE(turn.next_at - now, engine::MAX_TURN_DELTA) << "the loop would drop game time";
            now = turn.next_at;  // the loop sleeps until then (the turn itself took no time here)
        }
        EXPECT_EQ(draws_away, away == WindowView::HIDDEN ? 0 : turns_away);
        EXPECT_LE(draws_away, 10 * 5 + 1) << "away, a few frames a second at most";
        EXPECT_GE(turns_away, 10 * 4);
        EXPECT_NEAR(draws_shown, 20 * 60, 2);
    }
}

TEST(FramePacer, ADisplayThatGivesNoRateIsTakenAsSixtyHertz) {
    const FramePacer pacer({.refresh_hz = 0});
    EXPECT_NEAR(pacer.plan(0, WindowView::FOCUSED).next_at, 1.0 / 60, 1e-12);
}
