/*
 * Redeems gift codes through the panel's text field and Yes button and checks the popups, the
 * hero's currency and the list of used codes kept in the saver. Codes are made from readable
 * payloads with the game's own encoder, so the cases don't depend on fixed code strings. Most
 * tests go through `redeem`, which returns just the popups of that one press. The used list
 * belongs to the loaded save slot, which is why several tests reset it or switch slots between
 * presses.
 */
#include "game/ui/settings/cd_key_panel.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "game/gift_codes/gift_code.h"
#include "game/ui/widgets/title_bar.h"
#include "support/game_fixture.h"

namespace {

// The part of a popup the tests compare. The defaulted equality lets whole lists of popups be
// checked in one expectation.
struct Shown {
    std::string title;
    std::string desc;
    friend bool operator==(const Shown&, const Shown&) = default;
};
// Lets GoogleTest print title and text when a comparison fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& s) { return out << s.title << " / " << s.desc; }

// The three refusals share a title and differ in the text, so comparing the title alone would not
// tell them apart.
const Shown USED{"兑换失败", "兑换码已使用"};
const Shown INVALID{"兑换失败", "兑换码错误"};
const Shown EMPTY{"兑换失败", "兑换码不含奖励"};

class CDkeyPanelTest : public ::testing::Test {
protected:
    CDkeyPanelTest() {
        // Keeps title and text and drops the flag and the two callbacks, so no popup is ever
        // answered in these tests.
        fixture.bus->show_popup.connect(
            listener, [this](std::string title, std::string desc, bool, game::Callback, game::Callback) {
                popups.push_back({title, desc});
            });
        fixture.master->current_save_slot.set(fixture.saver->save_path());
    }

    // The code the game's own alphabet writes for `payload`.
    static std::string code_of(const std::string& payload) {
        // Loading the alphabet and encoding the payload both report failure with a text, which is
        // added to the test's message.
        std::string error;
        const auto alphabet = game::GiftCodeAlphabet::load(ASCEND_RES_DIR, error);
        EXPECT_TRUE(alphabet) << error;
        const game::EncodedCode encoded = game::encode_str(payload, *alphabet);
        EXPECT_TRUE(encoded.ok()) << encoded.error;
        return encoded.code;
    }

    // Every call builds another panel, which lets a test have two open at once.
    game::CDkeyPanel* open_panel() { return fixture.instance<game::CDkeyPanel>("Scene/UI/CDkeyPanel"); }

    // Types `text` and presses Yes; the popups that came of it.
    std::vector<Shown> redeem(game::CDkeyPanel& panel, const std::string& text) {
        // Cleared first, so an empty result means that this press showed no popup.
        popups.clear();
        panel.get_node_as<engine::LineEdit>("%LineEdit")->set_text(text);
        EXPECT_TRUE(fixture.click(*panel.get_node_as<engine::Button>("%YesBtn")));
        return popups;
    }

    // Reads the list from the saver and not from the panel. If the key holds no list, the result
    // is empty.
    std::vector<std::string> stored_keys() const {
        std::vector<std::string> keys;
        if (const engine::ListPtr list = fixture.saver->get_data(game::CDkeyPanel::USED_KEYS_KEY).as_list())
            for (const auto& key : list->items) keys.push_back(key.to_text());
        return keys;
    }

    test_support::GameFixture fixture;
    engine::Object listener;
    std::vector<Shown> popups;
};

TEST_F(CDkeyPanelTest, ACodeGivesItsRewardOnceAndIsRemembered) {
    game::CDkeyPanel* panel = open_panel();
    ASSERT_TRUE(panel);
    // The first bracket is the reward type and the second the amount; the text before them is
    // free. Type 11 with amount 100 takes the balance from 5 to 105.
    const std::string code = code_of("新年快乐[11][100]");
    fixture.master->gacha_money.set(5);

    EXPECT_EQ(redeem(*panel, code), (std::vector<Shown>{{"获得奖励！", "获得奖励：100 神恩石"}}));
    EXPECT_EQ(fixture.master->gacha_money(), 105);
    EXPECT_EQ(stored_keys(), std::vector<std::string>{code});
    EXPECT_EQ(panel->get_node_as<engine::LineEdit>("%LineEdit")->get_text(), "");

    // The second try must change neither the balance nor the list; in particular the code must not
    // be stored twice.
    EXPECT_EQ(redeem(*panel, code), std::vector<Shown>{USED});
    EXPECT_EQ(fixture.master->gacha_money(), 105);
    EXPECT_EQ(stored_keys(), std::vector<std::string>{code});
    // A refused code stays in the field for the player to correct.
    EXPECT_EQ(panel->get_node_as<engine::LineEdit>("%LineEdit")->get_text(), code);
}

TEST_F(CDkeyPanelTest, RefusedInputsAreNotMarkedUsed) {
    game::CDkeyPanel* panel = open_panel();
    ASSERT_TRUE(panel);
    struct Case {
        std::string typed;
        std::vector<Shown> shown;
    };
    // Blank input is ignored without a popup. A payload that can't be read or names an unknown
    // type is wrong, while type 0 or an amount of zero is well formed but holds no reward.
    const Case cases[] = {
        {"", {}},
        {"  \t ", {}},
        {code_of("[11][1a0]"), {INVALID}},  // letters in the amount
        {code_of("没有括号 11 100"), {INVALID}},
        {code_of("[99][100]"), {INVALID}},  // no such reward type
        {code_of("[0][100]"), {EMPTY}},     // type NONE
        {code_of("[11][0]"), {EMPTY}},
        {code_of("新年快乐[1][000]"), {EMPTY}},
        {"02", {INVALID}},  // no whole group: an empty payload
        {"HELLO!", {INVALID}},
        {"这不是兑换码", {INVALID}},
        {"\xFF\xFE", {INVALID}},
    };
    for (const Case& c : cases) EXPECT_EQ(redeem(*panel, c.typed), c.shown) << c.typed;
    // Checked after all the cases: a refusal must not use up the code or pay anything.
    EXPECT_TRUE(stored_keys().empty());
    EXPECT_EQ(fixture.master->gacha_money(), 0);
}

TEST_F(CDkeyPanelTest, TypedCodesAreTrimmedAndUpperCasedBeforeAnything) {
    game::CDkeyPanel* panel = open_panel();
    ASSERT_TRUE(panel);
    const std::string code = code_of("[12][30]");
    std::string lower = code;
    // The cast to unsigned char is needed because `tolower` is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    // Just the number of popups is checked here; the balance on the next line shows that it was
    // the reward.
    EXPECT_EQ(redeem(*panel, "  " + lower + " ").size(), 1u);
    EXPECT_EQ(fixture.master->gacha_money_part(), 30);
    // The stored text is the trimmed, upper-case form, so the same code typed in another case is
    // recognised as used.
    EXPECT_EQ(stored_keys(), std::vector<std::string>{code});
    EXPECT_EQ(redeem(*panel, code), std::vector<Shown>{USED});
}

// One or two extra characters don't make a whole group, so they decode to nothing and the payload
// stays the same. Without bringing such variants to one form, a single code could be redeemed
// again with a new ending.
TEST_F(CDkeyPanelTest, ACodeWithCharactersAppendedIsTheSameCode) {
    const std::string code = code_of("[11][100]");
    const std::vector<Shown> granted{{"获得奖励！", "获得奖励：100 神恩石"}};
    struct Case {
        const char* what;
        std::string first;  // redeemed first
        std::string then;   // refused as used afterwards
    };
    const Case cases[] = {
        {"one character appended", code, code + "0"},
        {"two characters appended, lower case", code, code + "az"},
        {"appended first, plain after", code + "Q", code},
        {"appended both times, differently", code + "7", " " + code + "Z9 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four cases use the same code, so the used list and the balance are reset before each
        // of them.
        fixture.saver->set_data(game::CDkeyPanel::USED_KEYS_KEY, engine::make_list());
        fixture.master->gacha_money.set(0);
        game::CDkeyPanel* panel = open_panel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(redeem(*panel, c.first), granted);
        EXPECT_EQ(redeem(*panel, c.then), std::vector<Shown>{USED});
        EXPECT_EQ(fixture.master->gacha_money(), 100);
        // The plain code is stored whichever variant was typed first, which is what makes the
        // other variant match it.
        EXPECT_EQ(stored_keys(), std::vector<std::string>{code});
    }
}

TEST_F(CDkeyPanelTest, ACodeAnOlderSlotStoredWithExtraCharactersCountsAsUsed) {
    const std::string code = code_of("[11][100]");
    // Two variants of one code, as raw entries in the stored list. `used_keys` must reduce both to
    // the plain code and list it once.
    fixture.saver->set_data(game::CDkeyPanel::USED_KEYS_KEY, engine::make_list({code + "A", code + "B"}));
    game::CDkeyPanel* panel = open_panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->used_keys(), std::vector<std::string>{code});
    EXPECT_EQ(redeem(*panel, code), std::vector<Shown>{USED});
    EXPECT_EQ(fixture.master->gacha_money(), 0);
}

TEST_F(CDkeyPanelTest, EachSlotRedeemsACodeOnce) {
    const std::string code = code_of("[11][100]");
    const std::string slot1 = fixture.saver->save_path();
    const std::string slot2 = fixture.saver->save_path2();
    game::CDkeyPanel* panel = open_panel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(redeem(*panel, code).size(), 1u);
    // Saved after redeeming, so that slot1's data holds the used code when it is loaded again in
    // the second step.
    ASSERT_TRUE(fixture.saver->save(slot1));

    struct Step {
        std::string slot;
        std::vector<Shown> shown;
    };
    // Slot2 has not redeemed the code, so it pays there. Going back to slot1 must bring its own
    // list back and refuse the code.
    const Step steps[] = {
        {slot2, {{"获得奖励！", "获得奖励：100 神恩石"}}},
        {slot1, {USED}},
    };
    for (const Step& step : steps) {
        // The current slot is set and its data loaded before the signal, so whatever reacts to the
        // signal finds the new slot in place.
        fixture.master->current_save_slot.set(step.slot);
        fixture.saver->load_save(step.slot);
        fixture.bus->load_save.emit();
        // Even a panel that stayed open reads the list of the slot loaded now.
        EXPECT_EQ(redeem(*panel, code), step.shown) << step.slot;
    }
}

// The used list has to be read when a code is redeemed, not when the panel opens: the first panel
// was built while the list was still empty.
TEST_F(CDkeyPanelTest, APanelOpenedEarlierSeesCodesRedeemedInAnother) {
    game::CDkeyPanel* first = open_panel();
    game::CDkeyPanel* second = open_panel();
    ASSERT_TRUE(first && second);
    const std::string code = code_of("[11][100]");
    ASSERT_EQ(redeem(*second, code).size(), 1u);
    // The later panel covers the earlier one: it is redeemed the way its button would.
    popups.clear();
    first->get_node_as<engine::LineEdit>("%LineEdit")->set_text(code);
    first->redeem();
    EXPECT_EQ(popups, std::vector<Shown>{USED});
    // Paid once, by the second panel.
    EXPECT_EQ(fixture.master->gacha_money(), 100);
}

TEST_F(CDkeyPanelTest, CancelClicksAndRemovesThePanel) {
    game::CDkeyPanel* panel = open_panel();
    ASSERT_TRUE(panel);
    // A weak reference, because the plain pointer must not be used once the panel has been
    // removed.
    engine::WeakRef<engine::Node> alive(panel);
    auto* bar = panel->get_node_as<game::TitleBar>("%TitleBar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->get_title_text(), "兑换码");
    ASSERT_TRUE(fixture.click(*bar->get_node_as<engine::Button>("%CancelBtn")));
    ASSERT_EQ(fixture.played.size(), 1u);
    EXPECT_EQ(fixture.played[0].bus, "UIBus");
    // The panel is expected to be gone after one more frame, so the frame has to run before the
    // reference is checked.
    fixture.frames(1);
    EXPECT_FALSE(alive.get());
}

TEST_F(CDkeyPanelTest, LongAndRandomInputIsCutOrRefusedWithoutFault) {
    game::CDkeyPanel* panel = open_panel();
    ASSERT_TRUE(panel);
    auto* edit = panel->get_node_as<engine::LineEdit>("%LineEdit");
    // The fixed seed gives the same bytes on every run, so a failing round can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 10; ++round) {
        std::string garbage(100'000, '\0');
        for (char& c : garbage) c = static_cast<char>(random() & 0xFF);
        // A round may end without a popup, and then the loop checks nothing. Any popup that does
        // appear must be the wrong-code one, never a reward.
        for (const Shown& shown : redeem(*panel, garbage)) EXPECT_EQ(shown, INVALID);
        EXPECT_LE(edit->get_length(), game::CDkeyPanel::MAX_CODE_LENGTH);
    }
    // A valid code cut by the field's limit is a shorter, different text, and still decodes.
    const std::string code = code_of("[11][1]" + std::string(200, 'x'));
    // The brackets stand at the front of the payload and the 200 filler characters behind them, so
    // the cut takes filler and the reward of 1 survives.
    EXPECT_EQ(redeem(*panel, code).size(), 1u);
    EXPECT_EQ(fixture.master->gacha_money(), 1);
    // What is remembered is the code as cut to the field's limit, not the full text that was
    // passed in.
    EXPECT_EQ(stored_keys(), std::vector<std::string>{code.substr(0, game::CDkeyPanel::MAX_CODE_LENGTH)});
}

}  // namespace
