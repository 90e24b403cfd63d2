// The ranking page played through the real binary against a leaderboard service of the test's own, as a new user
// would: an account in leaderboard.json, two slots' heroes who then see each other in the order of their power,
// and, with the service stopped, the page saying so and showing this machine's table.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "rankd/rankd_fixture.h"
#include "support/scripted_play.h"

namespace {

const std::string OPEN_RANKING = "click ShowMoreBtn\nstep 30\nclick PageButtons/RankingListBtn\n";
// The service answers in real time, however fast headless frames run.
const std::string UNTIL_THE_LIST = "wait_for RankingList/Rows/RankingListItem 10\n";
const std::string UNTIL_THE_FAILURE = "wait_for RetryBtn 10\n";
// The second hero plays to its first level before it looks, so it has the greater power.
const std::string PAST_THE_FIRST_LEVEL =
    "wait 7\nexpect_text Popup/TitleLabel 升级！获得奖励\nclick Popup/YesBtn\nstep 2\n"
    "expect_visible LevelUpAnimation\nkey Escape\nstep 2\n";

std::string row(int place, const char* label) {
    return "RankingList/Rows/RankingListItem" + (place == 1 ? std::string() : std::to_string(place)) + "/" + label;
}

TEST(RankingPlay, TwoSlotsSeeEachOtherInOrderAndAStoppedServiceIsSaid) {
    auto service = std::make_unique<rankd_test::RankdFixture>();
    ASSERT_GT(service->port, 0);
    service->now_ms = rankd::system_now_ms();  // the game signs with the real clock
    test_support::TempDir saves;
    test_support::write_bytes(
        saves / "leaderboard.json",
        nlohmann::json{{"api_key", rankd_test::KEY}, {"game_id", rankd_test::GAME}, {"service_url", service->url()}}
            .dump());

    const auto first = test_support::run_script(saves, "--new-game 青云 --slot 1 --seed 7",
                                                "step 10\n" + OPEN_RANKING + UNTIL_THE_LIST + "expect_text " +
                                                    row(1, "NameLabel") + " 青云\nexpect_hidden StatusRow\nquit\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const auto second = test_support::run_script(
        saves, "--new-game 赤霄 --slot 2 --seed 3",
        "step 10\n" + PAST_THE_FIRST_LEVEL + OPEN_RANKING + UNTIL_THE_LIST + "expect_text " + row(1, "NameLabel") +
            " 赤霄\n" + "expect_text " + row(2, "NameLabel") + " 青云\nexpect_text " + row(2, "PlaceLabel") + " #2\n" +
            "expect_text PlayerItem/NameLabel 赤霄\nexpect_hidden PlayerItem/PlaceLabel\nquit\n");
    ASSERT_EQ(second.status, 0) << second.output;
    const auto board = service->board->top(rankd_test::GAME, 50);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->size(), 2u);
    EXPECT_GT((*board)[0].score, (*board)[1].score);
    EXPECT_EQ(first.output.find(rankd_test::KEY), std::string::npos) << "the key stays out of the log";

    // The service goes; the page says so at once (the connection is refused) and lists this machine's table.
    service.reset();
    const auto offline = test_support::run_script(
        saves, "--new-game 玄霜 --slot 3 --seed 7",
        "step 10\n" + OPEN_RANKING + UNTIL_THE_FAILURE +
            "expect_text StatusLabel 排行榜暂时无法连接\nexpect_visible RetryBtn\n" + "expect_text " +
            row(1, "NameLabel") + " 赤霄\nexpect_text " + row(3, "NameLabel") + " 玄霜\nquit\n");
    ASSERT_EQ(offline.status, 0) << offline.output;
}

}  // namespace
