// The settings page played through the real binary: the HUD's settings button, the volume sliders and the
// gift-code panel, with the slot written by the periodic save and read back by --continue.
#include <gtest/gtest.h>

#include <string>

#include "game/gift_codes/gift_code.h"
#include "support/scripted_play.h"

namespace {

using test_support::CLOSE_THE_OFFLINE_REWARD;
using test_support::LET_THE_SLOT_SAVE;

// Runs that share a saves directory share slot 1, which is how a later --continue finds what an
// earlier run left.
test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const std::string& script) {
    return test_support::run_script(saves, mode + " --slot 1 --seed 7", script);
}

// The slot is opened anew on each call, so call this after the run whose result is wanted has
// ended.
engine::Variant saved(const test_support::TempDir& saves, const std::string& key) {
    return test_support::SavedSlots(saves).get(key);
}

// The code is tried three times: paid at first, refused in the same run, then refused by a new
// process that has only the slot to remember it by.
TEST(SettingsPlay, AGiftCodeIsRedeemedOnceInASlotAcrossRuns) {
    std::string error;
    const auto alphabet = game::GiftCodeAlphabet::load(ASCEND_RES_DIR, error);
    ASSERT_TRUE(alphabet) << error;
    const std::string code = game::encode_str("[11][100]", *alphabet).code;
    // Typed as a phone keyboard gives it: lower case.
    std::string typed = code;
    // The cast is needed because std::tolower is undefined for negative values other than EOF,
    // which a signed char can hold.
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    test_support::TempDir saves;

    // Shared by all three attempts, so each goes through the same clicks and types the same text.
    // The closing steps give the answer's popup frames to appear before its title is checked.
    const std::string redeem =
        "click SettingBtn\nclick CdKeyBtn\ntype CDkeyPanel/LineEdit " + typed + "\nclick CDkeyPanel/YesBtn\nstep 10\n";
    // The field tells the outcomes apart too: it is emptied after a success but keeps the typed
    // text after a refusal. The wait for the save comes before quitting because the checks below
    // read the slot.
    const auto first = play(saves, "--new-game 兑换者",
                            "step 10\n" + redeem +
                                "expect_text Popup/TitleLabel 获得奖励！\n"
                                "expect_text CDkeyPanel/LineEdit \"\"\n"
                                "click Popup/YesBtn\nwait 1\n" +
                                redeem +
                                "expect_text Popup/TitleLabel 兑换失败\n"
                                "expect_text CDkeyPanel/LineEdit " +
                                typed + "\n" + "click Popup/YesBtn\n" + LET_THE_SLOT_SAVE + "quit\n");
    ASSERT_EQ(first.status, 0) << first.output;
    // The refused second attempt must add nothing, so the balance is still one payment of 100.
    EXPECT_EQ(saved(saves, "gacha_money").to_int(), 100);

    const auto again =
        play(saves, "--continue",
             std::string(CLOSE_THE_OFFLINE_REWARD) + redeem +
                 "expect_text Popup/TitleLabel 兑换失败\nclick Popup/YesBtn\n" + LET_THE_SLOT_SAVE + "quit\n");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(saved(saves, "gacha_money").to_int(), 100);
    const engine::ListPtr used = saved(saves, "cd_key_used_keys").as_list();
    ASSERT_TRUE(used);
    // Refused attempts are not recorded, so three tries leave one entry. The size is asserted
    // before the first entry is read.
    ASSERT_EQ(used->items.size(), 1u);
    // The entry is the code as it was encoded, not the lower-case text that was typed, so the
    // spelling used cannot make it count as a new code.
    EXPECT_EQ(used->items[0].to_text(), code);
}

// Each slider ends at a different value, so mixed-up settings would show: main 50 - 2 * 5 = 40%,
// effects left at 50%, music 50 - 10 * 5 = 0%. A slider is clicked before its keys are sent, since
// that click also picks the one they move.
TEST(SettingsPlay, VolumesComeBackAfterQuitAndContinue) {
    test_support::TempDir saves;
    // A press in the middle of a track sets one half; each Left takes a twentieth off.
    const auto first = play(saves, "--new-game 调音者",
                            "step 10\nclick SettingBtn\n"
                            "click MainSoundSlider\nkey Left\nkey Left\n"
                            "click SfxSoundSlider\n"
                            "click MusicSoundSlider\n"
                            "key Left\nkey Left\nkey Left\nkey Left\nkey Left\n"
                            "key Left\nkey Left\nkey Left\nkey Left\nkey Left\n"
                            "expect_text MainSoundValue 40%\nexpect_text SfxSoundValue 50%\n"
                            "expect_text MusicSoundValue 0%\n" +
                                std::string(LET_THE_SLOT_SAVE) + "quit\n");
    ASSERT_EQ(first.status, 0) << first.output;
    // The slot holds a fraction, not the percentage on the page. The tolerance allows for
    // rounding, as 0.4 has no exact binary form.
    EXPECT_NEAR(saved(saves, "setting_main_sound").to_real(), 0.4, 1e-9);

    // Nothing is moved in this run, so the page can show these values only if they were read back
    // from the slot. The zero matters most: it must not be taken for a missing setting.
    const auto again = play(saves, "--continue",
                            std::string(CLOSE_THE_OFFLINE_REWARD) +
                                "click SettingBtn\n"
                                "expect_text MainSoundValue 40%\nexpect_text SfxSoundValue 50%\n"
                                "expect_text MusicSoundValue 0%\nquit\n");
    ASSERT_EQ(again.status, 0) << again.output;
}

}  // namespace
