// The dialogue balloon: the line typed out, accept skipping the typing then going on, the response menu by
// pointer and keys, timed lines, closing after the last line with its report, and every other input held
// back while it is shown.
#include "engine/ui/dialogue_balloon.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/draw_pass.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

std::shared_ptr<const DialogueResource> parse(std::string_view text) {
    auto parsed = parse_dialogue(text);
    EXPECT_NE(parsed.resource, nullptr) << parsed.error;
    return parsed.resource;
}

// A field node: what the interface leaves comes here.
class Field : public Node {
public:
    void unhandled_input(InputEvent& event) override {
        seen.push_back(event.kind == InputKind::KEY ? event.key : "pointer");
        event.handled = true;
    }
    std::vector<std::string> seen;
};

constexpr Vec2 ANYWHERE{540, 400};  // the dimmed scene above the box

// 10 letters a second: a line of n letters types out in n / 10 s.
class DialogueBalloonTest : public ::testing::Test {
protected:
    DialogueBalloonTest() {
        set_log_quiet(true);
        field = f.tree->get_root()->add_child(std::make_unique<Field>());
        behind = f.add(ui_test::boxed<Button>("Behind", {340, 300, 400, 200}));
        behind->set_focus_mode(FocusMode::ALL);
        behind->pressed.connect(listener, [this] { ++behind_presses; });
        auto b = std::make_unique<DialogueBalloon>();
        b->set_letters_per_second(10);
        balloon = f.add(std::move(b));
        balloon->dialogue_ended.connect(listener, [this] { ++ends; });
    }
    ~DialogueBalloonTest() override { set_log_quiet(false); }

    void play(std::string_view text) {
        ASSERT_TRUE(balloon->start(parse(text), "start"));
        f.layout();
    }
    void frame(double seconds) {
        f.tree->advance(seconds);
        f.layout();
    }
    const DialogueRunner& runner() const { return *balloon->runner(); }
    std::vector<std::string> drawn_texts() {
        f.canvas.calls.clear();
        draw_scene(*f.tree, f.canvas);
        std::vector<std::string> out;
        for (const auto* c : f.canvas.of_kind("text")) out.push_back(c->text);
        return out;
    }
    // The middle of a response button, on the canvas.
    Vec2 centre_of(const Control& c) const { return c.get_global_rect().center(); }

    ui_test::GuiFixture f;
    Field* field = nullptr;
    Button* behind = nullptr;
    DialogueBalloon* balloon = nullptr;
    Object listener;
    int behind_presses = 0;
    int ends = 0;
};

}  // namespace

TEST_F(DialogueBalloonTest, ShowsTheSpeakerAndTypesTheLineLetterByLetter) {
    play("~ start\n老者: 你好世界\n");
    EXPECT_TRUE(balloon->is_visible());
    frame(0.15);
    EXPECT_EQ(runner().visible_text(), "你");
    // The rest of the line is laid out already but transparent, so the text never rewraps while it types.
    const auto texts = drawn_texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "老者"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "你[color=#F2EAD300]好世界[/color]"), texts.end());
    frame(0.3);
    EXPECT_FALSE(runner().is_typing());
    const auto whole = drawn_texts();
    EXPECT_NE(std::find(whole.begin(), whole.end(), "你好世界"), whole.end());
}

TEST_F(DialogueBalloonTest, TextThatLooksLikeMarkupShowsAsWritten) {
    play("~ start\n: [color=#FF0000]红[/color]\n");
    frame(10);
    // What the player reads is the line itself, not a red 红.
    std::vector<std::string> read;
    for (const std::string& t : drawn_texts())
        read.push_back(runs_plain_text(parse_rich_text(t, Color{}, TextAlign::LEFT)));
    EXPECT_NE(std::find(read.begin(), read.end(), "[color=#FF0000]红[/color]"), read.end());
}

TEST_F(DialogueBalloonTest, ClickOrAcceptKeySkipsTheTypingThenGoesOn) {
    play("~ start\n老者: 第一句话\n老者: 第二句\n旁白: 第三句\n");
    f.click(ANYWHERE);
    EXPECT_EQ(runner().visible_text(), "第一句话");
    EXPECT_EQ(runner().text(), "第一句话");
    f.click(ANYWHERE);
    EXPECT_EQ(runner().text(), "第二句");
    EXPECT_TRUE(runner().is_typing());
    f.key("Return");
    EXPECT_FALSE(runner().is_typing());
    f.key("space");  // SDL's name for the space bar is "Space"; any other key does nothing
    EXPECT_EQ(runner().text(), "第二句");
    f.key("Space");
    EXPECT_EQ(runner().speaker(), "旁白");
}

TEST_F(DialogueBalloonTest, ResponsesShowOnceTypedAndAreChosenByPointerOrKeys) {
    play("~ start\n老者: 走哪边？\n- 左 => left\n- 右 => right\n~ left\n老者: 左边\n~ right\n老者: 右边\n");
    EXPECT_TRUE(balloon->response_buttons().empty());  // not while typing
    f.click(ANYWHERE);
    ASSERT_EQ(balloon->response_buttons().size(), 2u);
    EXPECT_EQ(balloon->response_buttons()[1]->get_text(), "右");
    f.layout();
    // Accept does not pick a response.
    f.click(ANYWHERE);
    f.key("Return");
    EXPECT_EQ(runner().text(), "走哪边？");

    f.click(centre_of(*balloon->response_buttons()[1]));
    EXPECT_EQ(runner().text(), "右边");
    EXPECT_TRUE(balloon->response_buttons().empty());

    // Keys: Down moves into the menu and around it, Return picks.
    balloon->start(parse("~ start\n老者: 走哪边？\n- 左 => left\n- 右 => END\n~ left\n老者: 左边\n"), "start");
    frame(10);
    ASSERT_EQ(balloon->response_buttons().size(), 2u);
    f.key("Down");
    f.key("Down");
    f.key("Down");  // wraps to the first
    EXPECT_TRUE(balloon->response_buttons()[0]->has_focus());
    f.key("Up");
    EXPECT_TRUE(balloon->response_buttons()[1]->has_focus());
    f.key("Up");
    f.key("Return");
    EXPECT_EQ(runner().text(), "左边");
    EXPECT_TRUE(balloon->has_focus());  // the balloon takes the accept key again
}

TEST_F(DialogueBalloonTest, TimedLineGoesOnByItselfAfterItsTime) {
    play("~ start\n[0.5] 风起了\n老者: 走吧\n");  // 3 letters: typed in 0.3 s, then 0.5 s
    frame(0.3);
    frame(0.49);
    EXPECT_EQ(runner().text(), "风起了");
    frame(0.02);
    EXPECT_EQ(runner().text(), "走吧");
}

TEST_F(DialogueBalloonTest, ClosesAfterTheLastLineAndReportsItsEndOnce) {
    play("~ start\n老者: 去吧\n");
    WeakRef<DialogueBalloon> alive(balloon);
    f.click(ANYWHERE);
    EXPECT_EQ(ends, 0);
    f.click(ANYWHERE);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(balloon->is_visible());
    frame(0.016);
    EXPECT_FALSE(alive);
    // Input reaches the screen again.
    f.click({540, 400});
    EXPECT_EQ(behind_presses, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(DialogueBalloonTest, HoldsBackEveryOtherInputWhileShown) {
    play("~ start\n老者: 这句话很长很长很长\n老者: 第二句\n");
    f.gui->set_focus(behind, true);
    frame(0.016);  // the balloon takes the focus back
    EXPECT_TRUE(balloon->has_focus());

    f.click({540, 400});  // on the button under the balloon
    EXPECT_EQ(behind_presses, 0);
    f.key("Tab");  // would move the focus to the button
    EXPECT_TRUE(balloon->has_focus());
    f.key("Escape");
    f.key("A");
    InputEvent right;
    right.kind = InputKind::MOUSE_BUTTON;
    right.button = MouseButton::RIGHT;
    right.pressed = true;
    right.position = {10, 1900};
    f.tree->push_input(right);
    InputEvent wheel;
    wheel.kind = InputKind::WHEEL;
    wheel.position = {540, 960};
    wheel.wheel = {0, 1};
    f.tree->push_input(wheel);
    EXPECT_TRUE(field->seen.empty());
    EXPECT_EQ(behind_presses, 0);
}

TEST_F(DialogueBalloonTest, ABalloonThatCouldNotStartStaysHiddenAndHoldsNothingBack) {
    EXPECT_FALSE(balloon->start(nullptr, "start"));
    EXPECT_FALSE(balloon->start(parse("~ start\n老者: 你好\n"), "nowhere"));
    EXPECT_FALSE(balloon->is_visible());
    f.layout();
    f.click({540, 400});
    EXPECT_EQ(behind_presses, 1);
}

TEST_F(DialogueBalloonTest, TheDialogueEngineShowsTheIntroFromItsFile) {
    NodeClasses classes;
    f.services.emplace<SceneLoader>(ASCEND_RES_DIR, classes);
    DialogueBalloon* intro = show_dialogue_balloon(*f.screen, "Assets/Dialogues/Start", "start");
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->has_focus());
    EXPECT_EQ(intro->runner()->speaker(), "");
    EXPECT_TRUE(intro->runner()->text().starts_with("传说天地之间有一条路"));

    EXPECT_EQ(show_dialogue_balloon(*f.screen, "Assets/Dialogues/Start", "nowhere"), nullptr);
    EXPECT_EQ(show_dialogue_balloon(*f.screen, "Assets/Dialogues/Missing", "start"), nullptr);
    EXPECT_EQ(show_dialogue_balloon(*f.screen, "../Start", "start"), nullptr);
}
