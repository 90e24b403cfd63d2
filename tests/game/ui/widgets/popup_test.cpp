/*
 * Checks how a popup takes its one answer, from a click, a key or a direct press_yes(), and what
 * it reports when it does. open() wires the callables and the closed signal to one shared list,
 * events, so that a test can compare what ran and in which order. An answered popup stays in
 * memory until a frame has run, which is why tests that check its end hold it by weak reference
 * and step a frame first.
 */
#include "game/ui/widgets/popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/game_fixture.h"

namespace {

class PopupTest : public ::testing::Test {
protected:
    // Texts, button choice and callables are set while the popup is still outside the tree. The
    // raw pointer is taken before the move and stays valid afterwards because the tree then owns
    // the same node; it dangles once the popup has been answered and a frame has run.
    game::Popup* open(bool show_cancel) {
        auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/Popup");
        auto* popup = dynamic_cast<game::Popup*>(node.get());
        EXPECT_TRUE(popup);
        popup->set_title("解锁技能");
        popup->set_desc("解锁技能：火球");
        popup->set_show_cancel_btn(show_cancel);
        popup->yes_event = [this] { events.push_back("yes"); };
        popup->cancel_event = [this] { events.push_back("cancel"); };
        popup->closed.connect(*popup, [this] { events.push_back("closed"); });
        fixture.tree->get_root()->add_child(std::move(node));
        return popup;
    }
    engine::Button& button(game::Popup& popup, const char* name) { return *popup.get_node_as<engine::Button>(name); }
    // Interface sounds played so far (the click is the only one a popup plays itself).
    int clicks() const {
        int n = 0;
        // The comparison adds 1 for a sound on UIBus and 0 for one on another bus.
        for (const auto& sound : fixture.played) n += sound.bus == "UIBus";
        return n;
    }
    void key(const char* name) { fixture.press_key(name); }

    test_support::GameFixture fixture;
    std::vector<std::string> events;
    // Receiver for signals that come from objects other than the popup, such as the bus or a
    // foreign button.
    engine::Object listener;
};

TEST_F(PopupTest, ShowsTitleAndCentredDescription) {
    game::Popup* popup = open(true);
    EXPECT_EQ(popup->get_node_as<engine::Label>("%TitleLabel")->get_text(), "解锁技能");
    EXPECT_EQ(popup->get_node_as<engine::Label>("%DescLabel")->get_text(), "[center]解锁技能：火球[/center]");
}

TEST_F(PopupTest, YesOnlyPopupRunsYesOnceAndGoesWithoutClosing) {
    int hide_color = 0;
    fixture.bus->hide_color.connect(listener, [&hide_color] { ++hide_color; });
    // Turns false when the popup is freed, so the last check does not touch a dead object.
    engine::WeakRef<game::Popup> popup(open(false));
    EXPECT_FALSE(button(*popup.get(), "%CancelBtn").is_visible_in_tree());
    ASSERT_TRUE(fixture.click(button(*popup.get(), "%YesBtn")));
    popup->press_yes();  // a second answer in the same frame counts for nothing
    // Yes leaves no "closed" in the list and does not raise hide_color; both belong to the cancel
    // path. The single click sound shows that the second answer was silent too.
    EXPECT_EQ(events, std::vector<std::string>{"yes"});
    EXPECT_EQ(hide_color, 0);
    EXPECT_EQ(clicks(), 1);
    fixture.frames(1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupTest, CancelEmitsClosedAndHideColorBeforeTheCancelCallable) {
    // Recorded in the same list as the popup's own events, so the order across the two objects can
    // be compared.
    fixture.bus->hide_color.connect(listener, [this] { events.push_back("hide_color"); });
    engine::WeakRef<game::Popup> popup(open(true));
    ASSERT_TRUE(fixture.click(button(*popup.get(), "%CancelBtn")));
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "hide_color", "cancel"}));
    EXPECT_EQ(clicks(), 1);
    fixture.frames(1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupTest, NothingElseCanBePressedWhileAPopupIsOpen) {
    // Even a button on a layer drawn over the popup.
    auto* layer = fixture.tree->get_root()->add_child(std::make_unique<engine::CanvasLayer>("Above"));
    layer->set_layer(5);
    auto* other = layer->add_child(std::make_unique<engine::Button>("背包"));
    other->set_position({40, 1700});
    other->set_size({200, 120});
    int pressed = 0;
    other->pressed.connect(listener, [&pressed] { ++pressed; });
    game::Popup* popup = open(false);
    // The result is left unchecked because this press is not meant to arrive; the same click is
    // asserted below once the popup has gone.
    fixture.click(*other);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(events.empty());
    popup->press_yes();
    fixture.frames(1);
    ASSERT_TRUE(fixture.click(*other));
    EXPECT_EQ(pressed, 1);
}

TEST_F(PopupTest, KeysAnswerThePopup) {
    struct Case {
        bool show_cancel;
        const char* key;
        std::vector<std::string> events;
    };
    // Return means yes with or without a cancel button. Escape means cancel where that button is
    // offered and falls back to yes where it is not, so a key never leaves the popup unanswered.
    const Case cases[] = {
        {true, "Escape", {"closed", "cancel"}},
        {true, "Return", {"yes"}},
        {false, "Escape", {"yes"}},  // the only answer there is
        {false, "Return", {"yes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.show_cancel ? " with cancel" : " without cancel"));
        events.clear();
        open(c.show_cancel);
        key(c.key);
        EXPECT_EQ(events, c.events);
        // Lets the answered popup go before the next case opens its own, so each key meets one
        // popup.
        fixture.frames(1);
    }
}

TEST_F(PopupTest, TheNewestOfTwoPopupsTakesThePressesFirst) {
    game::Popup* first = open(false);
    // Replaces the callable from open(), which would add the same "yes" for both popups and hide
    // which one answered.
    first->yes_event = [this] { events.push_back("first"); };
    game::Popup* second = open(false);
    second->yes_event = [this] { events.push_back("second"); };
    // The first Return goes to the popup opened last, the second to the one left beneath it. One
    // key press must not answer both.
    key("Return");
    key("Return");
    EXPECT_EQ(events, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
