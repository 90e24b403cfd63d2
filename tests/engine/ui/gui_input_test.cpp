// The Gui: which control a pointer hits (order, mouse filters, visibility, clipping, transforms), where events
// go when no control takes them, pointer capture, and keyboard focus with the platform's text input.
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/scroll_container.h"
#include "ui_test_util.h"

using engine::Control;
using engine::InputEvent;
using engine::InputKind;
using engine::MouseFilter;
using engine::Vec2;

namespace {

// Counts what reaches it, and takes it when asked to.
class Probe : public Control {
public:
    explicit Probe(std::string name, bool take = false) : Control(std::move(name)), take_(take) {}
    void gui_input(InputEvent& event) override {
        seen.push_back(event);
        if (take_) event.handled = true;
    }
    std::vector<InputEvent> seen;

private:
    bool take_;
};

// A field node: what the interface leaves comes here.
class Field : public engine::Node {
public:
    void unhandled_input(InputEvent& event) override {
        keys.push_back(event.kind == InputKind::KEY ? event.key : "pointer");
        event.handled = true;
    }
    std::vector<std::string> keys;
};

std::unique_ptr<Probe> probe(const char* name, engine::Rect2 rect, MouseFilter filter, bool take = false) {
    auto p = std::make_unique<Probe>(name, take);
    p->set_position(rect.position());
    p->set_size(rect.size());
    p->set_mouse_filter(filter);
    return p;
}

}  // namespace

TEST(UiHitTest, TopmostVisibleControlUnderThePointerWins) {
    ui_test::GuiFixture f;
    auto* back = f.add(probe("Back", {0, 0, 500, 500}, MouseFilter::STOP));
    auto* front = f.add(probe("Front", {100, 100, 100, 100}, MouseFilter::STOP));
    auto* raised = f.add(probe("Raised", {400, 400, 100, 100}, MouseFilter::STOP), back);  // child of Back
    auto* low = f.add(probe("Low", {300, 0, 100, 100}, MouseFilter::STOP));
    auto* lower_but_z = f.add(probe("Z", {300, 0, 100, 100}, MouseFilter::STOP));
    lower_but_z->set_z_index(-1);  // drawn under Low although it comes later
    auto* ghost = f.add(probe("Ghost", {0, 0, 50, 50}, MouseFilter::IGNORE));
    auto* hidden = f.add(probe("Hidden", {0, 400, 50, 50}, MouseFilter::STOP));
    hidden->hide();
    f.layout();

    struct Case {
        Vec2 at;
        Control* want;
    };
    const Case cases[] = {
        {{150, 150}, front},  {{99.9, 150}, back},   {{200, 150}, back},  // right edge belongs to the neighbour
        {{450, 450}, raised}, {{350, 50}, low},      {{10, 10}, back},    // IGNORE is looked through
        {{10, 420}, back},    {{600, 600}, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(f.gui->control_at(c.at), c.want) << c.at.x << "," << c.at.y;
    (void)ghost;
}

TEST(UiHitTest, TransformsOfParentsAndClippingAreHonoured) {
    ui_test::GuiFixture f;
    // A popup scaled from 0.9 about its corner, as it opens.
    auto* popup = f.add(probe("Popup", {100, 100, 400, 400}, MouseFilter::STOP));
    popup->set_scale({0.5, 0.5});
    auto* scroll = f.add(ui_test::boxed<engine::ScrollContainer>("Scroll", {600, 0, 200, 200}));
    auto* list = f.add(std::make_unique<engine::VBoxContainer>(), scroll);
    auto* inside = f.add(probe("Inside", {}, MouseFilter::STOP), list);
    inside->set_custom_minimum_size({0, 150});
    auto* below = f.add(probe("Below", {}, MouseFilter::STOP), list);
    below->set_custom_minimum_size({0, 150});
    f.layout();

    EXPECT_EQ(f.gui->control_at({250, 250}), popup);    // inside the scaled popup: 100 + 400 × 0.5 = 300
    EXPECT_EQ(f.gui->control_at({350, 350}), nullptr);  // where it would be unscaled
    EXPECT_EQ(f.gui->control_at({650, 100}), inside);
    EXPECT_EQ(f.gui->control_at({650, 190}), below);    // the visible top of the second row
    EXPECT_EQ(f.gui->control_at({650, 250}), nullptr);  // the rest of it is clipped away
}

TEST(UiHitTest, MouseFiltersDecideHowFarAPressTravels) {
    struct Case {
        MouseFilter child_filter;
        bool child_takes;
        int parent_sees;
        bool reaches_field;
    };
    const Case cases[] = {
        {MouseFilter::STOP, false, 0, false},    // STOP ends it even unhandled
        {MouseFilter::PASS, false, 1, false},    // PASS: the parent (STOP) sees it and ends it
        {MouseFilter::PASS, true, 0, false},     // handled by the child
        {MouseFilter::IGNORE, false, 1, false},  // never hit: the parent is
    };
    for (const Case& c : cases) {
        ui_test::GuiFixture f;
        auto* field = f.add(std::make_unique<Field>(), f.tree->get_root());
        auto* parent = f.add(probe("Parent", {0, 0, 300, 300}, MouseFilter::STOP));
        auto* child = f.add(probe("Child", {0, 0, 100, 100}, c.child_filter, c.child_takes), parent);
        f.layout();
        f.mouse(true, {50, 50});
        EXPECT_EQ(static_cast<int>(parent->seen.size()), c.parent_sees);
        EXPECT_EQ(child->seen.size(), c.child_filter == MouseFilter::IGNORE ? 0u : 1u);
        EXPECT_EQ(field->keys.empty(), !c.reaches_field);
    }

    // Over PASS controls only, an unhandled press goes on to the field.
    ui_test::GuiFixture f;
    auto* field = f.add(std::make_unique<Field>(), f.tree->get_root());
    auto* pass = f.add(probe("Pass", {0, 0, 300, 300}, MouseFilter::PASS));
    f.layout();
    f.mouse(true, {50, 50});
    ASSERT_EQ(pass->seen.size(), 1u);
    EXPECT_EQ(pass->seen[0].position, (Vec2{50, 50}));
    EXPECT_EQ(field->keys, std::vector<std::string>{"pointer"});
}

TEST(UiHitTest, EventsArriveInTheControlsOwnCoordinates) {
    ui_test::GuiFixture f;
    auto* panel = f.add(ui_test::boxed("Panel", {200, 300, 400, 400}));
    auto* p = f.add(probe("P", {50, 60, 100, 100}, MouseFilter::STOP), panel);
    f.layout();
    f.mouse(true, {260, 370});
    ASSERT_EQ(p->seen.size(), 1u);
    EXPECT_EQ(p->seen[0].position, (Vec2{10, 10}));
}

TEST(UiHitTest, TheLastPointerPositionFollowsEveryPointerEvent) {
    ui_test::GuiFixture f;
    EXPECT_FALSE(f.gui->last_pointer_position());
    f.move({30, 40});
    EXPECT_EQ(*f.gui->last_pointer_position(), (engine::Vec2{30, 40}));
    // Over nothing, and a key between: the point stays where the pointer last was.
    f.click({900, 1800});
    f.key("A");
    EXPECT_EQ(*f.gui->last_pointer_position(), (engine::Vec2{900, 1800}));
}

TEST(UiHitTest, ThePressedControlKeepsThePointerUntilRelease) {
    ui_test::GuiFixture f;
    auto* a = f.add(probe("A", {0, 0, 100, 100}, MouseFilter::STOP));
    auto* b = f.add(probe("B", {200, 0, 100, 100}, MouseFilter::STOP));
    f.layout();
    f.mouse(true, {50, 50});
    f.move({250, 50});
    f.mouse(false, {250, 50});
    EXPECT_EQ(a->seen.size(), 3u);  // press, motion, release: all to A
    EXPECT_TRUE(b->seen.empty());
    EXPECT_EQ(f.gui->get_hovered(), b);
    EXPECT_EQ(f.gui->get_pressed_control(), nullptr);
    f.move({260, 50});
    EXPECT_EQ(b->seen.size(), 1u);
}

TEST(UiFocus, APressFocusesAFieldAndAPressElsewhereReleasesIt) {
    ui_test::GuiFixture f;
    auto* name = f.add(ui_test::boxed<engine::LineEdit>("Name", {0, 0, 400, 96}));
    auto* plain = f.add(probe("Plain", {0, 200, 400, 96}, MouseFilter::STOP));
    f.layout();

    f.click({100, 40});
    EXPECT_TRUE(name->has_focus());
    EXPECT_EQ(f.gui->get_focus_owner(), name);
    f.click({100, 40});  // pressing it again keeps it
    EXPECT_EQ(f.text_input, (std::vector<bool>{true}));

    f.click({100, 240});  // a control that takes no focus
    EXPECT_FALSE(name->has_focus());
    EXPECT_EQ(f.gui->get_focus_owner(), nullptr);
    EXPECT_EQ(f.text_input, (std::vector<bool>{true, false}));
    (void)plain;
}

TEST(UiFocus, KeysGoToTheFocusedControlAndTheRestToTheField) {
    ui_test::GuiFixture f;
    auto* field = f.add(std::make_unique<Field>(), f.tree->get_root());
    auto* name = f.add(ui_test::boxed<engine::LineEdit>("Name", {0, 0, 400, 96}));
    f.layout();
    name->grab_focus();
    f.text(InputKind::TEXT_INPUT, "飞");
    f.key("Backspace");
    f.text(InputKind::TEXT_INPUT, "升");
    EXPECT_EQ(name->get_text(), "升");
    f.key("Escape");  // the screens close popups with it
    EXPECT_EQ(field->keys, std::vector<std::string>{"Escape"});
}

TEST(UiFocus, TabWalksFocusableControlsInDrawingOrder) {
    ui_test::GuiFixture f;
    auto* first = f.add(ui_test::boxed<engine::Button>("First", {0, 0, 200, 96}));
    auto* disabled = f.add(ui_test::boxed<engine::Button>("Disabled", {0, 100, 200, 96}));
    disabled->set_disabled(true);
    auto* hidden = f.add(ui_test::boxed<engine::Button>("Hidden", {0, 200, 200, 96}));
    hidden->hide();
    auto* no_focus = f.add(ui_test::boxed<engine::Button>("NoFocus", {0, 300, 200, 96}));
    no_focus->set_focus_mode(engine::FocusMode::NONE);
    auto* field = f.add(ui_test::boxed<engine::LineEdit>("Edit", {0, 400, 200, 96}));
    auto* on_top = f.add(ui_test::boxed<engine::Button>("OnTop", {0, 500, 200, 96}), f.tree->get_root());
    on_top->set_z_index(5);
    f.layout();

    std::vector<Control*> order;
    for (int i = 0; i < 4; ++i) {
        f.key("Tab");
        order.push_back(f.gui->get_focus_owner());
    }
    EXPECT_EQ(order, (std::vector<Control*>{first, field, on_top, first}));
    EXPECT_EQ(f.text_input, (std::vector<bool>{true, false}));  // on and off with the field
    f.key("Up");
    EXPECT_EQ(f.gui->get_focus_owner(), on_top);
}

TEST(UiFocus, HidingOrRemovingTheFocusedControlDropsTheFocus) {
    ui_test::GuiFixture f;
    auto* page = f.add(ui_test::boxed("Page", {0, 0, 500, 500}));
    auto* name = f.add(ui_test::boxed<engine::LineEdit>("Name", {0, 0, 400, 96}), page);
    f.layout();
    name->grab_focus();
    page->hide();  // an ancestor: noticed at the next frame
    f.tree->advance(1.0 / 60);
    EXPECT_EQ(f.gui->get_focus_owner(), nullptr);
    EXPECT_FALSE(name->has_focus());
    EXPECT_EQ(f.text_input, (std::vector<bool>{true, false}));

    page->show();
    name->grab_focus();
    name->queue_free();
    f.tree->advance(1.0 / 60);
    f.key("A");  // no crash, nothing focused
    EXPECT_EQ(f.gui->get_focus_owner(), nullptr);
    EXPECT_EQ(f.text_input, (std::vector<bool>{true, false, true, false}));
}

TEST(UiFocus, AModalControlHoldsBackAllOtherInput) {
    ui_test::GuiFixture f;
    auto* field = f.add(std::make_unique<Field>(), f.tree->get_root());
    auto* outside = f.add(ui_test::boxed<engine::Button>("Outside", {0, 0, 200, 96}));
    auto* balloon = f.add(probe("Balloon", {0, 1000, 1080, 400}, MouseFilter::STOP));
    auto* next = f.add(ui_test::boxed<engine::Button>("Next", {800, 200, 200, 96}), balloon);
    f.layout();
    outside->grab_focus();
    f.gui->push_modal(*balloon);
    EXPECT_EQ(f.gui->get_focus_owner(), nullptr);  // focus outside it let go

    EXPECT_EQ(f.gui->control_at({100, 40}), nullptr);  // the button outside cannot be hit
    EXPECT_TRUE(f.mouse(true, {100, 40}).handled);
    f.mouse(false, {100, 40});
    EXPECT_TRUE(f.key("Escape").handled);  // keys go to the modal control, then stop
    EXPECT_TRUE(field->keys.empty());
    ASSERT_FALSE(balloon->seen.empty());
    EXPECT_EQ(balloon->seen.back().key, "Escape");
    outside->grab_focus();
    EXPECT_EQ(f.gui->get_focus_owner(), nullptr);
    f.key("Tab");
    EXPECT_EQ(f.gui->get_focus_owner(), next);  // navigation stays inside

    balloon->hide();  // a hidden modal holds nothing back
    f.key("Escape");
    EXPECT_EQ(field->keys, std::vector<std::string>{"Escape"});
    balloon->show();
    f.gui->remove_modal(*balloon);
    EXPECT_EQ(f.gui->control_at({100, 40}), outside);
}
