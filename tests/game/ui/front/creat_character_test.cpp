// Character creation: the name rules on the real screen with the real word list (lengths in characters, blocked
// words through case, spaces and full-width letters, surrounding spaces), the screen's own popup, and the chosen
// look written to the slot.
#include "game/ui/front/creat_character.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "game/characters/player_looks.h"
#include "game/ui/front/block_words.h"
#include "game/ui/front/name_validator.h"
#include "game/ui/widgets/player_change_cloth.h"
#include "game/ui/widgets/toggle_button.h"
#include "support/game_fixture.h"

namespace {

using game::CreatCharacter;
using Fault = game::name_validator::Fault;

const char* title_of(Fault fault) { return game::name_validator::message_of(fault).title; }
const char* text_of(Fault fault) { return game::name_validator::message_of(fault).text; }

// Taken from the validator's own messages, so the table below follows a change of wording without
// an edit.
const char* const TOO_LONG = title_of(Fault::TOO_LONG);
const char* const BLOCKED = title_of(Fault::BLOCKED);

class CreatCharacterTest : public ::testing::Test {
protected:
    // Builds the screen alone, without the main menu around it, and counts creat_ok. The signal is
    // connected before any press, so no acceptance is missed.
    CreatCharacterTest() {
        screen = fixture.instance<CreatCharacter>("Scene/UI/CreatCharacter");
        screen->creat_ok.connect(listener, [this] { ++accepted; });
        fixture.frames();
    }

    // Calls press_yes directly instead of clicking the button, so the outcome does not depend on
    // where the button lies or on a popup covering it.
    void press_yes_with(const std::string& name) {
        screen->get_node_as<engine::LineEdit>("%NameEdit")->set_text(name);
        screen->press_yes();
    }
    std::string popup_title() const { return screen->get_node_as<engine::Label>("%PopupTitle")->get_text(); }
    std::string popup_desc() const { return screen->get_node_as<engine::Label>("%PopupDesc")->get_text(); }

    test_support::GameFixture fixture;
    CreatCharacter* screen = nullptr;
    engine::Object listener;
    // Tells an accepted name from a refused one even when the stored name would look the same.
    int accepted = 0;
};

// Both pointers null means a silent refusal, as for an empty name: no popup, no signal, and the
// old name kept. In the rows below, no more than one of the two is set.
struct NameCase {
    const char* what;
    std::string typed;
    const char* popup;   // nullptr: no popup
    const char* stored;  // the accepted name; nullptr: not accepted
};

TEST_F(CreatCharacterTest, NameRules) {
    const std::string before = fixture.master->player_name();
    // Two rows show how blocked words are matched: "g m" is refused because spaces are ignored,
    // while "Sigma" passes although it contains "gm", because a short Latin word must stand on its
    // own. Lengths count characters, so seven Chinese ones pass and an eighth is refused.
    const NameCase cases[] = {
        {"empty", "", nullptr, nullptr},
        {"only spaces", "  \u3000 ", nullptr, nullptr},
        {"seven Latin letters", "Abcdefg", nullptr, "Abcdefg"},
        {"eight Latin letters", "Abcdefgh", TOO_LONG, nullptr},
        {"seven Chinese characters, 21 bytes", "云中一剑客行者", nullptr, "云中一剑客行者"},
        {"eight Chinese characters", "云中一剑客行者啊", TOO_LONG, nullptr},
        {"spaces around do not count", "  云中一剑客行者  ", nullptr, "云中一剑客行者"},
        {"staff impersonation", "管理员小明", BLOCKED, nullptr},
        {"leading indentation", "    官方", BLOCKED, nullptr},
        {"short word in another case", "Gm大侠", BLOCKED, nullptr},
        {"short word with a space", "g m", BLOCKED, nullptr},
        {"full-width letters", "ＧＭ", BLOCKED, nullptr},
        {"short word inside a longer one", "Sigma", nullptr, "Sigma"},
        {"insult spaced out", "F u C k", BLOCKED, nullptr},
        {"Chinese insult", "我是傻逼", BLOCKED, nullptr},
        {"sexual term", "约炮达人", BLOCKED, nullptr},
        {"right-to-left override", "abc\u202Edef", title_of(Fault::CONTROL), nullptr},
        {"zero-width space hiding a blocked word", "管\u200B理员", title_of(Fault::CONTROL), nullptr},
        {"only a zero-width space", "\u200B", title_of(Fault::CONTROL), nullptr},
        {"C1 control character", "小\xC2\x85明", title_of(Fault::CONTROL), nullptr},
        {"emoji", "剑客\U0001F600", title_of(Fault::EMOJI), nullptr},
        {"invalid UTF-8, which the field shows as U+FFFD", "小\xFF", title_of(Fault::INVALID_UTF8), nullptr},
        {"star symbols the fonts draw", "★剑客★", nullptr, "★剑客★"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the name from before the table, since an accepted row overwrites it and a
        // later refused row expects to find the old one.
        fixture.master->player_name.set(before);
        accepted = 0;
        press_yes_with(c.typed);
        EXPECT_EQ(screen->is_popup_shown(), c.popup != nullptr);
        if (c.popup) {
            // One side is a std::string, so this compares the text and not the pointers.
            EXPECT_EQ(popup_title(), c.popup);
        }
        EXPECT_EQ(accepted, c.stored ? 1 : 0);
        EXPECT_EQ(fixture.master->player_name(), c.stored ? c.stored : before);
        // A popup left open would make the next row's check for no popup fail.
        screen->hide_popup();
    }
}

TEST_F(CreatCharacterTest, PopupExplainsAndItsButtonHidesItAndTheDim) {
    press_yes_with("一二三四五六七八");
    // The description is wrapped in centring tags for the rich text, so the tags are part of the
    // expected string.
    EXPECT_EQ(popup_desc(), std::string("[center]") + text_of(Fault::TOO_LONG) + "[/center]");
    EXPECT_TRUE(screen->get_node_as<engine::Control>("%PopupDim")->is_visible());
    ASSERT_TRUE(fixture.click(*screen->get_node_as<engine::Button>("%YesPopupBtn")));
    EXPECT_FALSE(screen->is_popup_shown());
    EXPECT_FALSE(screen->get_node_as<engine::Control>("%PopupDim")->is_visible());

    // Pressing again after the popup was closed shows that it can come back, this time with the
    // text of another fault.
    press_yes_with("GM");
    EXPECT_EQ(popup_desc(), std::string("[center]") + text_of(Fault::BLOCKED) + "[/center]");
    EXPECT_EQ(accepted, 0) << "the screen stays";
}

TEST_F(CreatCharacterTest, AcceptedNameWritesTheChosenLookToTheSlot) {
    auto* cloth = screen->get_node_as<game::PlayerChangeCloth>("%PlayerChangeCloth");
    ASSERT_NE(cloth, nullptr);
    // Head is moved one step and weapon two, while body is left alone. The slot must hold all
    // three, so a part the player never touched is written as well.
    cloth->toggle("head")->press_next();
    cloth->toggle("weapon")->press_next();
    cloth->toggle("weapon")->press_next();
    // Read before the name is accepted, so the saved look is compared with what was chosen on the
    // screen.
    const std::string head = cloth->chosen("head");
    const std::string weapon = cloth->chosen("weapon");
    // An empty choice could match an empty saved text, and the check below would then prove
    // nothing.
    ASSERT_FALSE(head.empty());

    press_yes_with("小明");
    ASSERT_EQ(accepted, 1);
    const engine::MapPtr look = fixture.saver->get_data(std::string(game::player_looks::SAVE_KEY)).as_map();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->find(std::string("head"))->to_text(), head);
    EXPECT_EQ(look->find(std::string("weapon"))->to_text(), weapon);
    EXPECT_EQ(look->find(std::string("body"))->to_text(), cloth->chosen("body"));
    EXPECT_EQ(fixture.saver->get_data("player_name").to_text(), "小明");
}

TEST_F(CreatCharacterTest, TitleBarCancelHidesTheScreen) {
    auto* bar = screen->get_node_as<engine::Node>("%CreatTitleBar");
    // The button is looked up from the title bar and not from the screen, because it belongs to
    // the bar.
    ASSERT_TRUE(fixture.click(*bar->get_node_as<engine::Button>("%CancelBtn")));
    EXPECT_FALSE(screen->is_visible());
}

// The matching rules on a list of the test's own.
TEST(BlockWords, MatchesAfterFoldingAndKeepsShortLatinWordsWhole) {
    // The comment and the blank line are dropped and the ends trimmed, carriage return included,
    // which leaves four words: admin, sb, 坏蛋 and rape. The leading "=" is a mark and not part of
    // the word.
    const game::BlockWords words = game::BlockWords::parse("# comment\n\n  Admin \nsb\n坏 蛋\r\n=rape\n");
    EXPECT_EQ(words.size(), 4u);
    // "superadmin" is blocked because a longer word matches anywhere, while "Busby" passes because
    // the short "sb" must not have Latin letters around it; digits and Chinese characters beside
    // it do not protect it, as "sb123" and "小sb" show. The "=" gives rape the same whole-word rule
    // despite its four letters, so "Grape" passes and "Rape哥" does not.
    const std::pair<const char*, bool> cases[] = {
        {"ADMIN", true}, {"我是a d m i n", true}, {"superadmin", true}, {"SB", true},     {"sb123", true},
        {"小sb", true},  {"Busby", false},        {"坏蛋", true},       {"坏　蛋", true}, {"好人", false},
        {"", false},     {"ｓｂ", true},          {"Rape哥", true},     {"Grape", false},
    };
    for (const auto& [text, blocked] : cases) EXPECT_EQ(words.matches(text), blocked) << text;
}

}  // namespace
