// The skill pages played through the real binary: a skill bought in the store, placed into a loadout slot from the
// HUD's button, cast from the skill bar, and found placed again after quitting; an emptied slot is filled again by
// the next start, since its record still names the skill.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/variant.h"
#include "game/tessel/tessel_ability.h"
#include "support/scripted_play.h"

namespace {

using test_support::CLOSE_THE_OFFLINE_REWARD;
using test_support::LET_THE_SLOT_SAVE;

test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const std::string& script) {
    return test_support::run_script(saves, mode + " --slot 1 --seed 7", script);
}

// The loadout page's button sits in the HUD's 更多 slide-out.
constexpr const char* OPEN_THE_SKILLS_PAGE = "click ShowMoreBtn\nwait 1\nclick SillsPanelBtn\nstep 5\n";

TEST(SkillsPlay, ABoughtSkillIsPlacedCastAndStillPlacedAfterARestart) {
    test_support::TempDir saves;
    const auto first = play(saves, "--new-game 技能师",
                            std::string("step 10\nset master.coins 2500\n") + OPEN_THE_SKILLS_PAGE +
                                "click SkillStoreBtn\nstep 2\n"
                                "click SkillStore/Items/SkillBtn\n"
                                "expect_text SkillStore/NameLabel 火球术\n"
                                "expect_text BuyBtn \"1500金币 购买\"\n"
                                "click BuyBtn\nstep 5\n"
                                "expect_text Popup/TitleLabel 购买成功\nclick Popup/YesBtn\nwait 1\n"
                                "click StoreTitleBar/CancelBtn\nstep 2\n"
                                "click ConfigSkillInfo1/MainSkill/ChangeBtn\nstep 2\n"
                                "click AllSkills/SkillBtn\n"
                                "expect_text SelectSkillsPanel/CostLabel \"消耗 10 魔力\"\n"
                                "click SelectSkillsPanel/YesBtn\nstep 5\n"
                                "expect_text ConfigSkillInfo1/MainSkill/NameLabel 火球术\n"
                                "expect_text SkillBar/SkillItem/TitleLabel 火球术\n"
                                "click SkillBar/SkillItem/Button\nstep 2\n"
                                "expect_visible FireBall1\n" +
                                LET_THE_SLOT_SAVE + "quit\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const test_support::SavedSlots slots(saves);
    const engine::MapPtr record = slots.get("main_skill_10").as_map();
    ASSERT_NE(record, nullptr);
    const auto placed = record->find("ability")->as<game::TesselAbility>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->id, 4001);
    const engine::ListPtr unlocked = slots.get("unlocked_skills").as_list();
    ASSERT_NE(unlocked, nullptr);
    // Level rewards may have unlocked others besides.
    EXPECT_NE(std::find(unlocked->items.begin(), unlocked->items.end(), engine::Variant(4001)), unlocked->items.end());

    // Emptied in the next run; the run after that places it again from the record.
    const auto second = play(saves, "--continue",
                             std::string(CLOSE_THE_OFFLINE_REWARD) +
                                 "expect_text SkillBar/SkillItem/TitleLabel 火球术\n" + OPEN_THE_SKILLS_PAGE +
                                 "expect_text ConfigSkillInfo1/MainSkill/NameLabel 火球术\n"
                                 "click ConfigSkillInfo1/MainSkill/DisBtn\nstep 2\n"
                                 "expect_visible SkillBarHint\n" +
                                 LET_THE_SLOT_SAVE + "quit\n");
    ASSERT_EQ(second.status, 0) << second.output;
    const auto third = play(saves, "--continue",
                            std::string(CLOSE_THE_OFFLINE_REWARD) +
                                "expect_text SkillBar/SkillItem/TitleLabel 火球术\nexpect_hidden SkillBarHint\nquit\n");
    ASSERT_EQ(third.status, 0) << third.output;
}

}  // namespace
