// Dungeons and the tower played through the real binary, on copies of the game's data in which the first
// dungeon's boss falls at one blow (the dungeon play) or the table enemies neither fall nor miss (the climb that
// ends in a death). A new hero wins a dungeon with granted coins; continued, it quits inside a dungeon; continued
// again, it is back on the field and climbs until the game is closed; continued a last time, the best floor is
// kept and a climb ends with the hero's death and its pay-out.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/scripted_play.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string PAST_THE_FIRST_LEVEL =
    "wait 7\nexpect_text Popup/TitleLabel 升级！获得奖励\nclick Popup/YesBtn\nstep 2\n"
    "expect_visible LevelUpAnimation\nkey Escape\nstep 2\n";
// A continued game shows the offline reward, and a level-up summary before it when the time away made one;
// Return answers each and does nothing once none is up.
const std::string PAST_THE_CONTINUE = "step 10\nkey Return\nwait 0.5\nkey Return\nwait 0.5\nkey Return\nwait 0.5\n";
const std::string ON_THE_FIELD = "expect_hidden ChallengeBanner/Strip\n";
const std::string OPEN_FIRST_DUNGEON =
    "click ShowMoreBtn\nstep 30\nclick PageButtons/DungeonBtn\nstep 2\nclick DungeonItemUi/OpenBtn\nstep 1\n";
const std::string OPEN_TOWER = "click ShowMoreBtn\nstep 30\nclick PageButtons/TowerBtn\nstep 2\n";
// Escape answers or closes what is open, takes the page home, and on the home page closes the game, which saves
// the slot; the script ends with the game.
std::string close_the_game() {
    std::string s;
    for (int i = 0; i < 6; ++i) s += "key Escape\nstep 1\n";
    return s + "quit\n";
}
const std::string CLOSE = close_the_game();

// The built data folder copied, with one table changed.
class DataCopy {
public:
    DataCopy(const char* table, const std::function<void(Json&)>& change) {
        std::filesystem::copy(ASCEND_RES_DIR, dir_.path(), std::filesystem::copy_options::recursive);
        const auto file = dir_.path() / "DataBase" / "output" / (std::string(table) + ".json");
        Json rows = Json::parse(test_support::read_bytes(file));
        change(rows);
        test_support::write_bytes(file, rows.dump());
    }
    std::string option() const { return " --data-dir " + dir_.path().string(); }

private:
    test_support::TempDir dir_;
};

test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const DataCopy& data,
                           const std::string& script) {
    return test_support::run_script(saves, mode + " --slot 1 --seed 3" + data.option(), script);
}

TEST(DungeonsTowerPlay, ADungeonWonAndQuitAClimbClosedAndOneLostPayEachOnceAndResumeOnTheField) {
    const DataCopy weak_boss("dungeonenemy_tbdungeonenemy", [](Json& rows) { rows[0]["hp"] = 1; });
    const DataCopy hard_enemies("enemys_tbenemys", [](Json& rows) {
        for (Json& row : rows) {
            row["hp"] = 100000;
            row["base_damage"] = 2000;
        }
    });
    test_support::TempDir saves;

    // Level 2 of 枯骨墓穴: a ticket of 600 coins, a prize of 1600.
    const std::string win = PAST_THE_FIRST_LEVEL + "set master.coins 5000\n" + OPEN_FIRST_DUNGEON +
                            "click NextLevelBtn\nstep 1\nexpect_text DungeonInfoPanel/CostLabel 门票钱：-600\n"
                            "click DungeonInfoPanel/EnterBtn\nstep 2\n"
                            "expect_text ChallengeBanner/PlaceLabel 副本 · 枯骨墓穴  Lv. 2\n"
                            "wait 6\nexpect_text Victory/TitleLabel 挑战成功\nclick Victory/YesBtn\nstep 2\n" +
                            ON_THE_FIELD;
    const auto won = play(saves, "--new-game 勇者", weak_boss, win + CLOSE);
    ASSERT_EQ(won.status, 0) << won.output;
    std::int64_t coins = 0;
    {
        const test_support::SavedSlots slots(saves);
        coins = slots.get("coins").to_int();
        // The kills on the way add a few coins of their own.
        EXPECT_GE(coins, 5000 - 600 + 1600);
        EXPECT_LT(coins, 5000 - 600 + 1600 + 300);
        EXPECT_TRUE(slots.get("current_location").is_nil());
    }

    // Quit right after paying the ticket: nothing comes back of it.
    const std::string quit_inside = PAST_THE_CONTINUE + ON_THE_FIELD + OPEN_FIRST_DUNGEON +
                                    "set master.coins 3000\nclick DungeonInfoPanel/EnterBtn\nstep 2\n"
                                    "expect_visible ChallengeBanner/Strip\nkey Escape\nstep 1\nquit\n";
    const auto quit = play(saves, "--continue", weak_boss, quit_inside);
    ASSERT_EQ(quit.status, 0) << quit.output;
    EXPECT_EQ(test_support::SavedSlots(saves).get("coins").to_int(), 3000 - 600);

    // Back on the field; a climb of twenty seconds, then the game is closed mid-climb.
    const std::string climb = PAST_THE_CONTINUE + ON_THE_FIELD + OPEN_TOWER +
                              "expect_text BestLabel 当前最佳成绩：0 层\nclick StartBtn\nstep 2\n"
                              "expect_text StageLabel 第 0 层\nexpect_visible ChallengeBanner/Strip\nwait 20\n";
    const auto climbed = play(saves, "--continue", weak_boss, climb + CLOSE);
    ASSERT_EQ(climbed.status, 0) << climbed.output;
    std::int64_t best = 0;
    {
        const test_support::SavedSlots slots(saves);
        best = slots.get("tower_current_best_level").to_int();
        ASSERT_GE(best, 1);
        ASSERT_LE(best, 10);
        // The floor reached was paid (5 coins a floor up to floor 10), besides the climb's own kills.
        EXPECT_GE(slots.get("coins").to_int(), 3000 - 600 + 5 * best);
    }

    // The best floor is kept; a climb against enemies that never fall ends on floor 0 with its pay-out.
    const std::string lose = PAST_THE_CONTINUE + ON_THE_FIELD + OPEN_TOWER + "expect_text BestLabel 当前最佳成绩：" +
                             std::to_string(best) +
                             " 层\nclick StartBtn\nstep 2\nwait 12\nexpect_text Popup/TitleLabel 获得奖励\n"
                             "click Popup/YesBtn\nstep 2\n" +
                             ON_THE_FIELD;
    const auto lost = play(saves, "--continue", hard_enemies, lose + CLOSE);
    ASSERT_EQ(lost.status, 0) << lost.output;
    EXPECT_EQ(test_support::SavedSlots(saves).get("tower_current_best_level").to_int(), best);
}

}  // namespace
