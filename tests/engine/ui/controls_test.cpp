// The controls' own behaviour: buttons, toggles, the text field with an input method, ranges and the slider,
// tabs, and scrolling by wheel and by dragging from a button.
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"
#include "engine/ui/tab_container.h"
#include "ui_test_util.h"

using engine::InputKind;
using engine::Vec2;

namespace {

// Records what one button emits. Presses and toggles are kept apart because a toggle set from code
// emits only the second. It derives from engine::Object because connect takes the listening object
// as its first argument.
struct Counter : engine::Object {
    int pressed = 0;
    std::vector<bool> toggles;
    void watch(engine::BaseButton& b) {
        b.pressed.connect(*this, [this] { ++pressed; });
        b.toggled.connect(*this, [this](bool on) { toggles.push_back(on); });
    }
};

}  // namespace

TEST(UiButton, PressedOnReleaseOverTheButtonOnly) {
    struct Case {
        Vec2 release_at;
        int pressed;
    };
    // Both presses start inside the button and only the release point differs; x 150 is outside
    // its 100 units of width. The fixture is built anew for each case, so no pointer state carries
    // over.
    for (const Case& c : {Case{{50, 50}, 1}, Case{{150, 50}, 0}}) {
        ui_test::GuiFixture f;
        auto* b = f.add(ui_test::boxed<engine::Button>("B", {0, 0, 100, 100}));
        Counter counter;
        counter.watch(*b);
        f.layout();
        f.mouse(true, {50, 50});
        EXPECT_TRUE(b->is_pressing());
        f.move(c.release_at);
        f.mouse(false, c.release_at);
        EXPECT_EQ(counter.pressed, c.pressed);
        // The pressing state must clear on release even when no press was emitted.
        EXPECT_FALSE(b->is_pressing());
    }
}

TEST(UiButton, ToggleDisabledAndKeyboard) {
    ui_test::GuiFixture f;
    auto* toggle = f.add(ui_test::boxed<engine::Button>("Toggle", {0, 0, 100, 100}));
    toggle->set_toggle_mode(true);
    auto* off = f.add(ui_test::boxed<engine::Button>("Off", {0, 200, 100, 100}));
    off->set_disabled(true);
    Counter counter, off_counter;
    counter.watch(*toggle);
    off_counter.watch(*off);
    f.layout();

    f.click({50, 50});
    f.click({50, 50});
    EXPECT_EQ(counter.pressed, 2);
    // Each click on a toggle button both emits pressed and flips the state, so two clicks leave it
    // off again.
    EXPECT_EQ(counter.toggles, (std::vector<bool>{true, false}));
    toggle->set_button_pressed(true);  // from code: toggled, not pressed
    EXPECT_EQ(counter.pressed, 2);
    EXPECT_EQ(counter.toggles.back(), true);

    // The disabled button spans y 200 to 300, so this press lands on it. The returned event shows
    // whether the press was consumed.
    const engine::InputEvent e = f.mouse(true, {50, 250});
    f.mouse(false, {50, 250});
    EXPECT_EQ(off_counter.pressed, 0);
    EXPECT_TRUE(e.handled);  // a disabled button still covers what is under it

    toggle->grab_focus();
    f.key("Return");
    f.key("Space");
    // Return and Space each press the focused button: two clicks and two keys make 4, and the
    // change made from code is not among them.
    EXPECT_EQ(counter.pressed, 4);
}

TEST(UiButton, DrawsSunkenWhilePressed) {
    ui_test::GuiFixture f;
    auto* b = f.add(ui_test::boxed<engine::Button>("B", {0, 0, 300, 100}));
    b->set_text("确定");
    f.layout();
    auto box_y = [&] {
        // Clearing first means the last rounded box found below belongs to this draw, not to an
        // earlier one.
        f.canvas.calls.clear();
        b->draw(f.canvas);
        const auto boxes = f.canvas.of_kind("rounded");
        return boxes.back()->rect.y;  // the face, after its shadow
    };
    const double up = box_y();
    // The button is left held down, so the next draw shows the pressed look. That draw's calls
    // stay on the canvas for the text check that follows.
    f.mouse(true, {150, 50});
    EXPECT_DOUBLE_EQ(box_y(), up + b->get_theme().press_offset);
    const auto texts = f.canvas.of_kind("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "确定");
    EXPECT_GE(b->get_size().y, b->get_theme().touch_target);
}

TEST(UiLineEdit, TypingWithAnInputMethodAndAMaximumLength) {
    ui_test::GuiFixture f;
    auto* edit = f.add(ui_test::boxed<engine::LineEdit>("Name", {0, 0, 600, 96}));
    // The limit counts characters, not bytes: 飞升之路abc is 7 long although each ideograph takes
    // three bytes in UTF-8.
    edit->set_max_length(7);
    std::vector<std::string> changes, rejected, submitted;
    engine::Object listener;
    edit->text_changed.connect(listener, [&](std::string t) { changes.push_back(t); });
    edit->text_change_rejected.connect(listener, [&](std::string t) { rejected.push_back(t); });
    edit->text_submitted.connect(listener, [&](std::string t) { submitted.push_back(t); });
    f.layout();
    // The click gives the field focus, without which the text and key events below would not reach
    // it.
    f.click({10, 40});

    // Composition shows but is not text until committed; the keys meanwhile belong to the input method.
    f.text(InputKind::TEXT_EDITING, "fei", 3);
    EXPECT_EQ(edit->get_composition(), "fei");
    EXPECT_EQ(edit->get_text(), "");
    // Backspace is reported as handled, yet it must leave the text alone while a composition is
    // open.
    EXPECT_TRUE(f.key("Backspace").handled);
    EXPECT_TRUE(changes.empty());
    f.text(InputKind::TEXT_INPUT, "飞升");
    EXPECT_EQ(edit->get_composition(), "");
    EXPECT_EQ(edit->get_text(), "飞升");

    f.text(InputKind::TEXT_INPUT, "之路abcdef");  // 2 + 8 characters: only 5 fit
    EXPECT_EQ(edit->get_text(), "飞升之路abc");
    EXPECT_EQ(edit->get_length(), 7);
    // What does not fit is not lost silently: the part that fits goes in, and the remainder is
    // reported in a single signal.
    EXPECT_EQ(rejected, std::vector<std::string>{"def"});

    // Home and Right put the caret after 飞, so Delete takes the character behind which it does not
    // yet stand, 升, and leaves 飞之路abc.
    f.key("Home");
    f.key("Right");
    f.key("Delete");  // 升
    f.key("End");
    f.key("Backspace");  // c
    EXPECT_EQ(edit->get_text(), "飞之路ab");
    // Only the newline is filtered out; the rest of the same input still goes in.
    f.text(InputKind::TEXT_INPUT, "\n!");  // control characters never enter
    EXPECT_EQ(edit->get_text(), "飞之路ab!");
    f.key("Return");
    EXPECT_EQ(submitted, std::vector<std::string>{"飞之路ab!"});
    // The five are the two commits, Delete, Backspace and the "!". Moving the caret, composing and
    // submitting emit no change.
    EXPECT_EQ(changes.size(), 5u);
}

TEST(UiLineEdit, DrawsTheCompositionUnderlinedAndAPressPlacesTheCaret) {
    ui_test::GuiFixture f;
    auto* edit = f.add(ui_test::boxed<engine::LineEdit>("Name", {0, 0, 600, 96}));
    edit->set_text("ab");
    f.layout();
    edit->grab_focus();
    // This draw has to come before the clicks, which look up the caret places it measured.
    edit->draw(f.canvas);  // measures the caret places
    const double left = edit->get_theme().field_normal.margin_left;
    f.click({left + 1, 40});
    EXPECT_EQ(edit->get_caret_column(), 0);
    // Column 0 is at 0 and column 1 at 18, so the halfway point is 9 and an offset of 17 goes to
    // column 1.
    f.click({left + 17, 40});  // nearer the place after "a" (18) than before it
    EXPECT_EQ(edit->get_caret_column(), 1);

    f.text(InputKind::TEXT_EDITING, "升", 1);
    f.canvas.calls.clear();
    edit->draw(f.canvas);
    const auto texts = f.canvas.of_kind("text");
    ASSERT_EQ(texts.size(), 1u);
    // The composition is drawn at the caret, here column 1, and joins the text around it in one
    // call.
    EXPECT_EQ(texts[0]->text, "a升b");
    EXPECT_EQ(f.canvas.of_kind("line").size(), 2u);  // the underline and the caret
}

TEST(UiLineEdit, AnEmptyFieldDrawsItsPlaceholderAndCaret) {
    ui_test::GuiFixture f;
    auto* edit = f.add(ui_test::boxed<engine::LineEdit>("Name", {0, 0, 600, 96}));
    edit->set_placeholder("输入名字");
    f.layout();
    edit->grab_focus();
    edit->draw(f.canvas);  // the first draw of a field never typed in
    const auto texts = f.canvas.of_kind("text");
    // One call means the placeholder stands in for the empty text and is not drawn in addition to
    // it.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "输入名字");
}

TEST(UiRange, ValuesAreClampedAndSnapped) {
    struct Case {
        double min, max, step, set, want;
    };
    // A step of 0 turns snapping off, so 42.5 stays. With a step of 0.25, 0.3 is 1.2 steps and
    // goes to 0.25, while 0.9 is 3.6 steps and goes to 1.
    const Case cases[] = {
        {0, 100, 0, 42.5, 42.5}, {0, 100, 0, -5, 0},   {0, 100, 0, 300, 100},
        {0, 1, 0.25, 0.3, 0.25}, {0, 1, 0.25, 0.9, 1}, {10, 20, 0, 0, 10},
    };
    for (const Case& c : cases) {
        engine::ProgressBar bar;
        // The limits and the step are set before the value, so that set_value already works under
        // them.
        bar.set_min(c.min);
        bar.set_max(c.max);
        bar.set_step(c.step);
        bar.set_value(c.set);
        EXPECT_DOUBLE_EQ(bar.get_value(), c.want) << c.set;
    }
    engine::ProgressBar bar;
    int changes = 0;
    bar.value_changed.connect(bar, [&](double) { ++changes; });
    bar.set_value(50);
    // Setting the value the bar already has emits nothing.
    bar.set_value(50);
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(bar.get_ratio(), 0.5);
}

TEST(UiSlider, DragFollowsThePointerAndKeysStep) {
    ui_test::GuiFixture f;
    auto* slider = f.add(ui_test::boxed<engine::HSlider>("Volume", {0, 0, 448, 96}));
    slider->set_max(1);
    f.layout();
    std::vector<bool> ended;
    slider->drag_ended.connect(*slider, [&](bool changed) { ended.push_back(changed); });
    const double r = engine::HSlider::GRABBER_RADIUS;
    // The press alone moves the value, before any motion: 100 of 400 units is 0.25.
    f.mouse(true, {r + 100, 48});  // the track runs from r to 448 − r: 400 long
    EXPECT_DOUBLE_EQ(slider->get_value(), 0.25);
    f.move({r + 300, 48});
    EXPECT_DOUBLE_EQ(slider->get_value(), 0.75);
    f.move({1000, 48});  // beyond the end
    EXPECT_DOUBLE_EQ(slider->get_value(), 1);
    f.mouse(false, {1000, 48});
    // One signal for the entire drag, sent with true because the value moved.
    EXPECT_EQ(ended, std::vector<bool>{true});
    // The slider still has focus from the press, so the key reaches it. One press takes off 0.05,
    // although no step was set here.
    f.key("Left");
    EXPECT_DOUBLE_EQ(slider->get_value(), 0.95);
}

TEST(UiTabs, OnlyTheCurrentPageShowsAndPagesHearIt) {
    ui_test::GuiFixture f;
    auto* tabs = f.add(ui_test::boxed<engine::TabContainer>("Pages", {0, 0, 900, 600}));
    std::vector<engine::Control*> pages;
    for (const char* name : {"Home", "Bag", "Forge"})
        pages.push_back(f.add(std::make_unique<engine::Control>(name), tabs));
    std::vector<std::string> shown;
    // Each page notes its name and its state at the moment of the signal, so the list shows the
    // order as well as the result.
    for (auto* p : pages)
        p->visibility_changed.connect(*p,
                                      [p, &shown] { shown.push_back(p->get_name() + (p->is_visible() ? "+" : "-")); });
    std::vector<int> changed;
    tabs->tab_changed.connect(*tabs, [&](int t) { changed.push_back(t); });
    f.layout();
    EXPECT_TRUE(pages[0]->is_visible());
    EXPECT_FALSE(pages[1]->is_visible());

    // Drops anything recorded during setup, so that only the switch below is compared.
    shown.clear();
    tabs->set_current_tab(2);
    // The old page hides before the new one shows, and Bag, hidden before and after, hears
    // nothing.
    EXPECT_EQ(shown, (std::vector<std::string>{"Home-", "Forge+"}));
    tabs->set_current_tab(2);
    // Selecting the current tab again emits no second signal.
    EXPECT_EQ(changed, std::vector<int>{2});
    EXPECT_EQ(tabs->get_current_tab_control(), pages[2]);
    f.layout();  // a page shown since the last pass is placed by the next
    // The page sits under the bar; a press on the bar's middle tab selects it.
    EXPECT_DOUBLE_EQ(pages[2]->get_position().y, tabs->get_tab_bar_height());
    f.click({450, 40});
    EXPECT_EQ(tabs->get_current_tab(), 1);
    // Without the bar the page moves up to the top of the container, but only once the next layout
    // pass has run.
    tabs->set_tabs_visible(false);
    f.layout();
    EXPECT_DOUBLE_EQ(pages[1]->get_position().y, 0);
}

TEST(UiScroll, WheelAndADragThatStartsOnAButtonScroll) {
    ui_test::GuiFixture f;
    auto* scroll = f.add(ui_test::boxed<engine::ScrollContainer>("List", {0, 0, 400, 500}));
    auto* column = f.add(std::make_unique<engine::VBoxContainer>(), scroll);
    // With no gaps, row i spans y 100·i to 100·i + 100. Ten rows make 1000 units in a window of
    // 500, which leaves 500 to scroll.
    column->set_separation(0);
    std::vector<engine::Button*> rows;
    for (int i = 0; i < 10; ++i) {
        auto b = std::make_unique<engine::Button>("第" + std::to_string(i + 1) + "层");
        b->set_custom_minimum_size({0, 100});
        rows.push_back(f.add(std::move(b), column));
    }
    Counter counter;
    // Row 1 spans y 100 to 200, so it is the button under the presses at y 150 while the list is
    // unscrolled.
    counter.watch(*rows[1]);
    f.layout();
    EXPECT_DOUBLE_EQ(scroll->get_max_scroll().y, 500);

    engine::InputEvent wheel;
    wheel.kind = InputKind::WHEEL;
    wheel.position = {200, 150};
    wheel.wheel = {0, -1};  // towards the user: content moves up
    f.tree->push_input(wheel);
    EXPECT_DOUBLE_EQ(scroll->get_scroll_vertical(), engine::ScrollContainer::WHEEL_STEP);
    EXPECT_TRUE(wheel.handled);
    // Back to the top, so the drags below start from a known offset.
    scroll->set_scroll_vertical(0);

    // A short wobble is still a press of the button; a long drag scrolls and cancels it.
    f.mouse(true, {200, 150});
    f.move({200, 140}, {0, -10});
    f.mouse(false, {200, 140});
    EXPECT_EQ(counter.pressed, 1);
    EXPECT_DOUBLE_EQ(scroll->get_scroll_vertical(), 0);

    f.mouse(true, {200, 150});
    f.move({200, 120}, {0, -30});  // past the threshold: the scroll takes over, and moves with this motion
    f.move({200, 50}, {0, -70});
    f.mouse(false, {200, 50});
    // Still 1, from the wobble: the drag took the press away from the button before the release.
    EXPECT_EQ(counter.pressed, 1);
    // The motion that crosses the threshold counts in full: 30 + 70 = 100.
    EXPECT_DOUBLE_EQ(scroll->get_scroll_vertical(), 100);
    EXPECT_FALSE(rows[1]->is_pressing());
    // Scrolled by 100, y 150 in the window is y 250 in the list, which is in row 2.
    EXPECT_EQ(f.gui->control_at({200, 150}), rows[2]);  // hit tests follow the scroll

    // A target past the end is clamped to the largest scroll.
    scroll->set_scroll_vertical(9999);
    EXPECT_DOUBLE_EQ(scroll->get_scroll_vertical(), 500);
    scroll->ensure_control_visible(*rows[0]);
    EXPECT_DOUBLE_EQ(scroll->get_scroll_vertical(), 0);
    // Keyboard focus on a row below the window scrolls it just into view.
    f.gui->set_focus(rows[6], true);
    // Row 6 spans 600 to 700, so its lower edge comes to rest on the window's lower edge, at a
    // scroll of 200.
    EXPECT_DOUBLE_EQ(scroll->get_scroll_vertical(), 700 - 500);
}
