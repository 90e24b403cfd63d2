/*
 * Drives a DialogueRunner by hand through small scripts: time passes when a test calls advance,
 * and the player is played by accept and choose. A line types out letter by letter, then waits for
 * an accept, for its own time or for a choice, and the runner follows the targets until the
 * dialogue ends. The fixture counts the line_started and finished signals, so a test can check how
 * often each was sent. The last tests cover the real intro script, a runner without typing speed,
 * and which input events count as an accept.
 */
#include "engine/dialogue/dialogue_runner.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input_event.h"

using namespace engine;

namespace {

std::shared_ptr<const DialogueResource> parse(std::string_view text) {
    auto parsed = parse_dialogue(text);
    // EXPECT and not ASSERT, since ASSERT returns without a value and so works just in void
    // functions. On a fault the test is marked failed and the caller still gets null.
    EXPECT_NE(parsed.resource, nullptr) << parsed.error;
    return parsed.resource;
}

// 10 letters a second: a line of n letters types out in n / 10 s.
class DialogueRunnerTest : public ::testing::Test {
protected:
    DialogueRunnerTest() { set_log_quiet(true); }
    ~DialogueRunnerTest() override { set_log_quiet(false); }

    // The signals are connected before start, so the first line is counted as well. The counters
    // are not reset here: a test that calls run twice adds to the old counts. A failing ASSERT
    // leaves this helper but not the test that called it.
    void run(std::string_view text, std::string_view title = "start") {
        runner = std::make_unique<DialogueRunner>(parse(text), 10.0);
        runner->line_started.connect(listener, [this] { ++lines_started; });
        runner->finished.connect(listener, [this] { ++finishes; });
        ASSERT_TRUE(runner->start(title));
    }
    // Skips the typing and goes on.
    void next() {
        // The first accept ends the typing, the second leaves the line. Use this while the line is
        // still typing; on a fully shown line the first call would already go on and the second
        // would skip the typing of the following line.
        runner->accept();
        runner->accept();
    }

    // Declared before the runner, so it is destroyed after it.
    Object listener;
    std::unique_ptr<DialogueRunner> runner;
    int lines_started = 0;
    int finishes = 0;
};

TEST_F(DialogueRunnerTest, TypesTheLineOutLetterByLetter) {
    run("~ start\n老者: 你好世界\n");
    EXPECT_EQ(runner->speaker(), "老者");
    EXPECT_EQ(runner->text(), "你好世界");
    // Letters are characters, not bytes: these four take twelve bytes in UTF-8, and cutting
    // between bytes would show broken text.
    EXPECT_EQ(runner->total_letters(), 4u);
    EXPECT_EQ(runner->visible_text(), "");
    EXPECT_TRUE(runner->is_typing());

    // At 10 letters a second 0.15 s makes 1.5 letters, and just whole ones show. The total then
    // goes to 0.25 s, which is 2 letters, and to 0.45 s, which would be the end of a longer line
    // but is capped at 4.
    runner->advance(0.15);
    EXPECT_EQ(runner->visible_text(), "你");
    runner->advance(0.1);
    EXPECT_EQ(runner->visible_text(), "你好");
    runner->advance(0.2);
    EXPECT_EQ(runner->visible_text(), "你好世界");
    EXPECT_FALSE(runner->is_typing());
    EXPECT_EQ(lines_started, 1);
}

TEST_F(DialogueRunnerTest, AcceptFirstSkipsTheTypingThenGoesToTheNextLine) {
    run("~ start\n老者: 第一句\n第二句\n");
    runner->advance(0.1);
    runner->accept();
    EXPECT_EQ(runner->visible_text(), "第一句");
    EXPECT_EQ(runner->text(), "第一句");
    runner->accept();
    EXPECT_EQ(runner->text(), "第二句");
    EXPECT_EQ(runner->speaker(), "");
    EXPECT_EQ(runner->visible_letters(), 0u);
    EXPECT_EQ(lines_started, 2);
}

TEST_F(DialogueRunnerTest, ClosesAfterTheLastLineAndReportsItOnce) {
    run("~ start\n一\n二\n~ other\n三\n");
    next();
    EXPECT_TRUE(runner->is_running());
    next();  // the end of the section ends the dialogue; it does not run on into the next title
    EXPECT_FALSE(runner->is_running());
    EXPECT_EQ(runner->line(), nullptr);
    EXPECT_EQ(finishes, 1);
    // Input and time after the end must be harmless: finished is not sent a second time.
    next();
    runner->advance(5.0);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(runner->text(), "");
}

TEST_F(DialogueRunnerTest, JumpsToATitleOrToTheEnd) {
    // The row after the first jump and the row after the jump to END are unreachable, so seeing
    // either text would mean that a jump was ignored.
    run("~ start\n一\n=> other\n不会出现\n~ other\n二\n=> END\n三\n");
    next();
    EXPECT_EQ(runner->text(), "二");
    next();
    EXPECT_FALSE(runner->is_running());
    EXPECT_EQ(finishes, 1);
}

TEST_F(DialogueRunnerTest, TheResponseMenuShowsOnceTypedAndWaitsForAChoice) {
    // The first response has its own target a; the second has none and takes the line's jump to b.
    run("~ start\n老者: 问\n- 去甲 => a\n- 留下\n=> b\n~ a\n甲\n~ b\n乙\n");
    EXPECT_TRUE(runner->responses().empty());  // still typing
    runner->accept();
    ASSERT_EQ(runner->responses().size(), 2u);
    EXPECT_EQ(runner->responses()[0].text, "去甲");

    runner->accept();  // accept alone does not pick
    runner->advance(100.0);
    EXPECT_EQ(runner->text(), "问");
    // Index 2 is one past the last response. A refused choice returns false and leaves the line
    // and its menu in place.
    EXPECT_FALSE(runner->choose(2));
    EXPECT_EQ(runner->text(), "问");

    EXPECT_TRUE(runner->choose(1));  // no target of its own: the line's next
    EXPECT_EQ(runner->text(), "乙");
    EXPECT_FALSE(runner->choose(0));  // no menu now

    // A fresh runner, because the first one has left the menu behind.
    run("~ start\n老者: 问\n- 去甲 => a\n- 留下\n=> b\n~ a\n甲\n~ b\n乙\n");
    runner->accept();
    EXPECT_TRUE(runner->choose(0));
    EXPECT_EQ(runner->text(), "甲");
}

TEST_F(DialogueRunnerTest, AResponseWithoutTargetsContinuesWithTheFollowingLine) {
    // The target is looked for on the response, then on the line, and last in the order of the
    // script. Here the first two are empty, so the following line comes.
    run("~ start\n问\n- 好\n答\n");
    runner->accept();
    ASSERT_TRUE(runner->choose(0));
    EXPECT_EQ(runner->text(), "答");
}

// A timed line goes on by itself its time after it is fully shown: three letters type in 0.3 s, then 2 s.
TEST_F(DialogueRunnerTest, ATimedLineGoesOnByItselfAfterItsTime) {
    run("~ start\n[2] 风声: 呼呼呼\n下一句\n");
    // One call covers both the typing and most of the wait, so time left over from the typing has
    // to count towards the wait. The line ends at 0.3 + 2 = 2.3 s: 2.29 is just short, and 0.02
    // more makes 2.31.
    runner->advance(2.29);
    EXPECT_EQ(runner->text(), "呼呼呼");
    runner->advance(0.02);
    EXPECT_EQ(runner->text(), "下一句");

    // Skipping the typing starts the wait at once; a click still goes on early.
    run("~ start\n[2] 呼呼呼\n下一句\n");
    // With the typing skipped at 0 s the wait ends at 2 s, not 2.3: 1.99 is short and 2.01 is past
    // it.
    runner->accept();
    runner->advance(1.99);
    EXPECT_EQ(runner->text(), "呼呼呼");
    runner->advance(0.02);
    EXPECT_EQ(runner->text(), "下一句");

    run("~ start\n[2] 呼呼呼\n下一句\n");
    next();
    EXPECT_EQ(runner->text(), "下一句");
}

TEST_F(DialogueRunnerTest, ALineWithoutATimeWaitsForThePlayer) {
    run("~ start\n一\n二\n");
    runner->advance(1000.0);
    EXPECT_EQ(runner->text(), "一");
    EXPECT_FALSE(runner->is_typing());
}

TEST_F(DialogueRunnerTest, AnUnknownTitleDoesNotStart) {
    DialogueRunner r(parse("~ start\n一\n"));
    // Titles are matched with their case, so Start does not find start.
    EXPECT_FALSE(r.start("Start"));
    EXPECT_FALSE(r.is_running());
    DialogueRunner none(nullptr);
    EXPECT_FALSE(none.start("start"));
}

// The intro a new hero sees: every choice of its first menu leads to the end, as the intro scene waits for it.
TEST(DialogueRunner, TheIntroDialogueEndsWhateverThePlayerChooses) {
    const auto intro = load_dialogue(ASCEND_RES_DIR, "Assets/Dialogues/Start");
    ASSERT_NE(intro, nullptr);
    // The size of the first menu in the section, or 0 if there is none. The assertion below then
    // fails, so the loop cannot pass by running zero times.
    const std::size_t choices = [&] {
        for (const DialogueLine& line : intro->section("start")->lines)
            if (!line.responses.empty()) return line.responses.size();
        return std::size_t{0};
    }();
    ASSERT_GT(choices, 1u);
    for (std::size_t first = 0; first < choices; ++first) {
        SCOPED_TRACE(first);
        DialogueRunner r(intro);
        Object listener;
        bool ended = false;
        r.finished.connect(listener, [&] { ended = true; });
        ASSERT_TRUE(r.start("start"));
        bool chose = false;
        // The step limit makes a dialogue that goes round in circles fail at the check for its end
        // instead of hanging the test.
        for (int step = 0; step < 200 && r.is_running(); ++step) {
            r.advance(1.0 / 60);
            if (!r.responses().empty()) {
                // Just the first menu is varied; later menus get their first response, so this
                // does not walk through every path.
                r.choose(chose ? 0 : first);
                chose = true;
            } else {
                r.accept();
            }
        }
        EXPECT_TRUE(ended);
    }
}

TEST(DialogueRunner, WithoutATypingSpeedTheLineShowsWhole) {
    // A speed of 0 means no typing at all, not a line that stays hidden for ever.
    DialogueRunner r(parse("~ start\n你好\n"), 0.0);
    ASSERT_TRUE(r.start("start"));
    EXPECT_EQ(r.visible_text(), "你好");
    EXPECT_FALSE(r.is_typing());
}

TEST(DialogueRunner, AcceptIsALeftClickOrTheAcceptKey) {
    // The defaults describe a fresh press. An echo, the repeat of a held key, must not count, or
    // one long press would run through several lines.
    auto key = [](const char* name, bool pressed = true, bool echo = false) {
        InputEvent e;
        e.kind = InputKind::KEY;
        e.key = name;
        e.pressed = pressed;
        e.echo = echo;
        return e;
    };
    auto click = [](MouseButton button, bool pressed = true) {
        InputEvent e;
        e.kind = InputKind::MOUSE_BUTTON;
        e.button = button;
        e.pressed = pressed;
        return e;
    };
    EXPECT_TRUE(DialogueRunner::is_accept_event(click(MouseButton::LEFT)));
    EXPECT_FALSE(DialogueRunner::is_accept_event(click(MouseButton::LEFT, false)));
    EXPECT_FALSE(DialogueRunner::is_accept_event(click(MouseButton::RIGHT)));
    for (const char* name : {"Return", "Keypad Enter", "Space"}) {
        EXPECT_TRUE(DialogueRunner::is_accept_event(key(name))) << name;
        EXPECT_FALSE(DialogueRunner::is_accept_event(key(name, false))) << name;
        EXPECT_FALSE(DialogueRunner::is_accept_event(key(name, true, true))) << name;
    }
    EXPECT_FALSE(DialogueRunner::is_accept_event(key("Escape")));
    InputEvent motion;
    EXPECT_FALSE(DialogueRunner::is_accept_event(motion));
}

}  // namespace
