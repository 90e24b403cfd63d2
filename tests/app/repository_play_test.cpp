// The repository page played through the real binary: a hero with a bag of drops moves two items into the
// repository and one back through the item tooltip's "移动"; after quit and continue the repository holds the one
// that stayed, read back from the slot.
#include <gtest/gtest.h>

#include <string>

#include "game/items/inventory.h"
#include "game/items/inventory_item.h"
#include "support/scripted_play.h"

namespace {

using test_support::CLOSE_THE_OFFLINE_REWARD;
using test_support::LET_THE_SLOT_SAVE;

const std::string slot_args(const test_support::TempDir& saves) {
    return " --slot 1 --seed 5 --save-dir " + saves.path().string();
}

test_support::GameRun play(const test_support::TempDir& saves, const std::string& script) {
    return test_support::run_script(saves, "--continue --slot 1 --seed 5", script);
}

game::InventoryPtr saved_repo(const test_support::TempDir& saves) {
    return test_support::SavedSlots(saves).get("repo").as<game::Inventory>();
}

// The first cell of a grid, pressed, and the tooltip's button.
std::string move_first_of(const char* grid) {
    return std::string("click ") + grid + "/Button\nexpect_text ItemToolTip/UseBtn 移动\nclick ItemToolTip/UseBtn\n";
}

TEST(RepositoryPlay, WhatTheRepositoryHoldsComesBackAfterQuitAndContinue) {
    test_support::TempDir saves;
    // A minute and a half of play fills the bag with drops.
    const auto filled = test_support::run_game("--headless --new-game 收藏家 --sim-seconds 90" + slot_args(saves));
    ASSERT_EQ(filled.status, 0) << filled.output;

    const auto moved =
        play(saves, std::string(CLOSE_THE_OFFLINE_REWARD) + "click RepoBtn\nstep 2\nexpect_text RepoCount 0/50\n" +
                        move_first_of("InventoryItems") + "expect_text RepoCount 1/50\n" +
                        move_first_of("InventoryItems") + "expect_text RepoCount 2/50\n" + move_first_of("RepoItems") +
                        "expect_text RepoCount 1/50\n" + LET_THE_SLOT_SAVE + "quit\n");
    ASSERT_EQ(moved.status, 0) << moved.output;
    const game::InventoryPtr repo = saved_repo(saves);
    ASSERT_TRUE(repo);
    ASSERT_EQ(repo->count(), 1);

    const auto again = play(saves, std::string(CLOSE_THE_OFFLINE_REWARD) +
                                       "click RepoBtn\nstep 2\nexpect_text RepoCount 1/50\n"
                                       "click RepoItems/Button\nexpect_text ItemToolTip/TitleLabel " +
                                       repo->item_list().at(0)->name + "\nquit\n");
    ASSERT_EQ(again.status, 0) << again.output;
}

}  // namespace
