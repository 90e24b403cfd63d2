// The ascension played through the real binary: the FLY reward redeemed as a gift code opens the page, the
// ascension is confirmed, a talent is bought on the ascension tree and the game is closed there; the next start
// applies the reset with the bonus, and the one after that is a regular start of the new run.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/gift_codes/gift_code.h"
#include "game/resources/character_data.h"
#include "support/scripted_play.h"

namespace {

using test_support::CLOSE_THE_OFFLINE_REWARD;

test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const std::string& script) {
    return test_support::run_script(saves, mode + " --slot 1 --seed 7", script);
}

// The starting hero's stat, as the data file gives it.
double origin_stat(const std::string& property) {
    std::ifstream in(std::string(ASCEND_RES_DIR) + "/Assets/Resources/Datas/Characters/Player2.json");
    const nlohmann::json origin = nlohmann::json::parse(in);
    return origin.contains(property) ? origin[property].get<double>() : 0.0;
}

TEST(AscensionPlay, AscendBuyCloseOnTheTreeAndFindTheResetWorldWithTheBonus) {
    std::string error;
    const auto alphabet = game::GiftCodeAlphabet::load(ASCEND_RES_DIR, error);
    ASSERT_TRUE(alphabet) << error;
    const std::string fly_code = game::encode_str("[8][1]", *alphabet).code;  // the FLY reward
    test_support::TempDir saves;

    const auto first = play(saves, "--new-game 飞升者",
                            "step 10\n"
                            "click SettingBtn\nclick CdKeyBtn\ntype CDkeyPanel/LineEdit " +
                                fly_code +
                                "\nclick CDkeyPanel/YesBtn\nstep 10\n"
                                "expect_text Popup/TitleLabel 获得奖励！\nclick Popup/YesBtn\nwait 1\n"
                                "set master.coins 100000\n"
                                "click ShowMoreBtn\nwait 1\nclick SubFunctions/FlyBtn\nwait 1\n"
                                "expect_visible ContentPanel\nexpect_hidden LockLabel\n"
                                "click Fly/FlyBtn\nstep 5\n"
                                "expect_text Popup/TitleLabel 飞升\nclick Popup/YesBtn\n"
                                "wait 3\n"
                                "expect_visible FlyedSkillTreeMap\n"
                                "click NextTalentBtn\nstep 2\nclick UnlockBtn\nstep 2\n"
                                "expect_text TalentTitle 已解锁\n"
                                "quit\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const test_support::SavedSlots slots(saves);
    EXPECT_TRUE(slots.get("flyed_just_now").to_bool());
    EXPECT_EQ(slots.get("fly_count").to_int(), 1);
    const engine::ListPtr bought = slots.get("flyed_obtain_buffs").as_list();
    ASSERT_NE(bought, nullptr);
    ASSERT_EQ(bought->items.size(), 1u);
    const std::string property = bought->items[0].as_list()->items[0].to_text();
    const double amount = bought->items[0].as_list()->items[1].to_real();

    // The next start is the reset: the first stage, no coins, and the hero made again with the bonus.
    const auto second =
        play(saves, "--continue", "step 10\nexpect_text StageLabel \"第 1 关\"\nexpect_text LevelLabel Lv.1\nquit\n");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_FALSE(slots.get("flyed_just_now").to_bool(true));
    EXPECT_EQ(slots.get("coins").to_int(), 0);
    EXPECT_EQ(slots.get("current_level").to_int(), 1);
    EXPECT_TRUE(slots.get("flyed_obtain_buffs").as_list()->items.empty());
    const auto hero = slots.get("player_compute_data").as<game::CharacterData>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->level(), 1);
    const engine::Variant stat = hero->get(property);
    const double expected = origin_stat(property) + amount;
    EXPECT_DOUBLE_EQ(stat.to_real(), stat.kind() == engine::VariantKind::INT ? std::trunc(expected) : expected)
        << property;

    // And the one after is a regular start of the new run, its page locked until the next FLY reward.
    const auto third = play(saves, "--continue",
                            std::string(CLOSE_THE_OFFLINE_REWARD) +
                                "expect_text StageLabel \"第 1 关\"\n"
                                "click ShowMoreBtn\nwait 1\nclick SubFunctions/FlyBtn\nwait 1\n"
                                "expect_visible LockLabel\nexpect_hidden ContentPanel\nquit\n");
    ASSERT_EQ(third.status, 0) << third.output;
    EXPECT_EQ(slots.get("fly_count").to_int(), 1);
}

}  // namespace
