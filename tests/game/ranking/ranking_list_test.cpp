/*
 * Plays whole rounds of the ranking page against a leaderboard that leaves its requests open until
 * the test answers them. Showing the page saves the player's score, the completed save leads to
 * the request for the top list, and its answer fills the rows. A failed or overdue request leads
 * to the local table and a retry button instead. Answers go to the oldest open request, so a test
 * answers the save first and the list second. The last test needs no page and checks that each
 * save slot keeps a player id of its own.
 */
#include "game/ranking/ranking_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ranking/ranking_identity.h"
#include "game/ranking/ranking_list_item.h"
#include "support/game_fixture.h"

namespace {

// A leaderboard that answers when the test says so.
class FakeLeaderboard : public game::LeaderboardClient {
public:
    struct Saved {
        std::string name;
        std::int64_t score;
        std::string player_id;
    };
    void configure(const game::LeaderboardSettings&) override {}
    game::LeaderboardRequestPtr save_score(const std::string& name, std::int64_t score,
                                           const std::string& player_id) override {
        saved.push_back({name, score, player_id});
        // The page and this list share one request object, so completing it here later is what the
        // page sees as the answer.
        return pending.emplace_back(std::make_shared<game::LeaderboardRequest>());
    }
    game::LeaderboardRequestPtr get_top_scores(int count) override {
        asked_top.push_back(count);
        return pending.emplace_back(std::make_shared<game::LeaderboardRequest>());
    }
    // Answers at once, unlike the two requests above, so the local rows are there without a call
    // to answer().
    game::LeaderboardRequestPtr get_local_top_scores(int) override {
        auto request = std::make_shared<game::LeaderboardRequest>();
        request->scores = local;
        request->complete();
        return request;
    }
    bool is_online() const override { return online; }

    // Completes the oldest request still open.
    void answer(std::vector<game::LeaderboardEntry> scores = {}, std::string error = {}) {
        // An ASSERT leaves only this helper and not the test that called it; the failure is
        // recorded and the test goes on.
        ASSERT_FALSE(pending.empty());
        auto request = pending.front();
        // Taken out before it completes, because a completed save makes the page ask for the top
        // list, which adds a new request to this same list. The local pointer keeps the request
        // alive meanwhile.
        pending.erase(pending.begin());
        request->scores = std::move(scores);
        request->error = std::move(error);
        // Each answer without an error uses up a number, list answers too: save id-1, list id-2,
        // and so the next save is id-3.
        request->score_id = request->error.empty() ? "id-" + std::to_string(++ids) : "";
        // Comes last, since the page acts on the result as soon as the request completes and would
        // otherwise find the fields still unset.
        request->complete();
    }

    std::vector<Saved> saved;
    std::vector<int> asked_top;
    std::vector<game::LeaderboardRequestPtr> pending;
    std::vector<game::LeaderboardEntry> local = {{"本机甲", 30}, {"本机乙", 20}};
    bool online = true;
    int ids = 0;
};

// Scores fall by 10 per place: 1000, 990, 980 and so on, already in the order the page should list
// them.
std::vector<game::LeaderboardEntry> board_of(int n) {
    std::vector<game::LeaderboardEntry> out;
    for (int i = 0; i < n; ++i) out.push_back({"玩家" + std::to_string(i + 1), 1000 - i * 10});
    return out;
}

class RankingListTest : public ::testing::Test {
protected:
    RankingListTest() {
        fixture.master->player_name.set("苔灵");
        page = fixture.instance<game::RankingList>(game::RankingList::SCENE);
        page->hide();
    }
    // Hiding first makes show() a real change even if the page is still open from an earlier
    // round, and it is becoming visible that starts a round.
    void open() {
        page->hide();
        page->show();
    }
    // A child of another type stays in the list as null, so the size still counts it and a test
    // must check a row before using it.
    std::vector<game::RankingListItem*> rows() const {
        std::vector<game::RankingListItem*> out;
        if (auto* list = page->get_node_as<engine::Control>("%Rows"))
            for (std::size_t i = 0; i < list->get_child_count(); ++i)
                out.push_back(dynamic_cast<game::RankingListItem*>(list->get_child(i)));
        return out;
    }
    std::string text(engine::Node& in, const char* label) const {
        auto* l = in.get_node_as<engine::Label>(label);
        return l ? l->get_text() : "<none>";
    }
    bool status_shown() const { return page->get_node_as<engine::Control>("%StatusRow")->is_visible_in_tree(); }

    test_support::GameFixture fixture;
    // Provided while the members are initialised, so the fake is already in place when the
    // constructor's body builds the page.
    FakeLeaderboard& board = static_cast<FakeLeaderboard&>(
        fixture.services.provide<game::LeaderboardClient>(std::make_unique<FakeLeaderboard>()));
    game::RankingList* page = nullptr;
};

TEST_F(RankingListTest, OpeningSavesThePowerWaitsThenListsTwelveFromOneWithTheOwnLine) {
    ASSERT_TRUE(page);
    open();
    ASSERT_EQ(board.saved.size(), 1u);
    EXPECT_EQ(board.saved[0].name, "苔灵");
    EXPECT_EQ(board.saved[0].score, fixture.master->get_player_score());
    EXPECT_TRUE(game::RankingIdentity::is_player_id(board.saved[0].player_id));
    EXPECT_EQ(page->get_current_tab(), game::RankingList::TAB::WAITING);
    fixture.frames(60);
    EXPECT_EQ(page->get_current_tab(), game::RankingList::TAB::WAITING) << "no answer yet";
    EXPECT_TRUE(board.asked_top.empty()) << "the list is read after the save completed";

    // Answers the save. Its score id goes into the player's data, and only now is the list asked
    // for; the page keeps waiting until the second answer.
    board.answer();
    EXPECT_EQ(fixture.master->player_socre_id(), "id-1");
    // The page asks for 50 places but shows as many rows as come back, here 12.
    ASSERT_EQ(board.asked_top, std::vector<int>{50});
    EXPECT_EQ(page->get_current_tab(), game::RankingList::TAB::WAITING);
    board.answer(board_of(12));
    EXPECT_EQ(page->get_current_tab(), game::RankingList::TAB::LIST);
    const auto listed = rows();
    ASSERT_EQ(listed.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(listed[i]);
        EXPECT_EQ(text(*listed[i], "%PlaceLabel"), "#" + std::to_string(i + 1));
        EXPECT_EQ(text(*listed[i], "%NameLabel"), "玩家" + std::to_string(i + 1));
        EXPECT_EQ(text(*listed[i], "%PowerLabel"), "战力：" + std::to_string(1000 - i * 10));
    }
    auto* own = page->get_node_as<game::RankingListItem>("%PlayerItem");
    ASSERT_TRUE(own);
    EXPECT_EQ(text(*own, "%NameLabel"), "苔灵");
    EXPECT_EQ(text(*own, "%PowerLabel"), "战力：" + std::to_string(fixture.master->player_score()));
    // The own line carries name and power but no place number.
    EXPECT_FALSE(own->get_node_as<engine::Control>("%PlaceLabel")->is_visible());
    EXPECT_FALSE(status_shown());

    // Hidden, the rows go; opened again, it saves again and lists anew.
    page->hide();
    EXPECT_TRUE(rows().empty());
    open();
    EXPECT_EQ(board.saved.size(), 2u);
    EXPECT_EQ(board.saved[1].player_id, board.saved[0].player_id) << "the slot keeps its id";
    board.answer();
    board.answer(board_of(3));
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(fixture.master->player_socre_id(), "id-3");
}

TEST_F(RankingListTest, NoAnswerWithinTheTimeOrAnErrorShowsTheLocalTableAndARetry) {
    ASSERT_TRUE(page);
    struct Case {
        const char* what;
        std::function<void()> fault;
    };
    const Case cases[] = {
        {"the save never answers",
         [&] {
             // Exactly at the limit the page still waits; one second more and a frame to notice it
             // end the round. The limit is measured on the clock service, which is why the 600
             // frames change nothing.
             fixture.clock->advance(game::RankingList::TIMEOUT_SECONDS);
             fixture.frames(600);  // game time alone times nothing out
             EXPECT_EQ(page->get_current_tab(), game::RankingList::TAB::WAITING);
             fixture.clock->advance(1);
             fixture.frames(1);
         }},
        {"the save fails", [&] { board.answer({}, "HTTP 503"); }},
        {"the list fails",
         [&] {
             // The save succeeds here, so the error meets the second request of the round.
             board.answer();
             board.answer({}, "Timeout was reached");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves its save unanswered. Left in the list, it would be the oldest
        // request and would take the answer meant for the next round.
        board.pending.clear();
        open();
        c.fault();
        EXPECT_EQ(page->get_current_tab(), game::RankingList::TAB::LIST);
        ASSERT_TRUE(status_shown());
        EXPECT_EQ(text(*page, "%StatusLabel"), game::RankingList::UNREACHABLE_TEXT);
        EXPECT_TRUE(page->get_node_as<engine::Control>("%RetryBtn")->is_visible_in_tree());
        // These two rows are the fake's local table, not an answer of the service.
        const auto listed = rows();
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_EQ(text(*listed[0], "%NameLabel"), "本机甲");
    }

    // A late answer of the abandoned round changes nothing; the retry tries the service again.
    const std::size_t saves = board.saved.size();
    while (!board.pending.empty()) board.answer(board_of(9));
    EXPECT_EQ(rows().size(), 2u);
    ASSERT_TRUE(fixture.click(*page->get_node_as<engine::Button>("%RetryBtn")));
    // The retry starts a whole round with a new save, rather than asking only for the list.
    EXPECT_EQ(board.saved.size(), saves + 1);
    EXPECT_EQ(page->get_current_tab(), game::RankingList::TAB::WAITING);
    EXPECT_FALSE(status_shown());
    board.answer();
    board.answer(board_of(5));
    EXPECT_EQ(rows().size(), 5u);
    fixture.clock->advance(60);
    fixture.frames(2);
    EXPECT_FALSE(status_shown()) << "a finished round times nothing out";
}

TEST_F(RankingListTest, WithoutAnAccountThePageSaysItShowsThisMachinesTable) {
    ASSERT_TRUE(page);
    // The requests still complete without an error, so the rows are filled as usual; only the
    // status line tells that the table is local, and no retry is offered.
    board.online = false;
    open();
    board.answer();
    board.answer(board_of(2));
    EXPECT_EQ(rows().size(), 2u);
    ASSERT_TRUE(status_shown());
    EXPECT_EQ(text(*page, "%StatusLabel"), game::RankingList::LOCAL_ONLY_TEXT);
    EXPECT_FALSE(page->get_node_as<engine::Control>("%RetryBtn")->is_visible_in_tree());
}

TEST(RankingIdentity, EachSlotGetsItsOwnIdOnceAndKeepsIt) {
    test_support::GameFixture fixture;
    auto& identity = fixture.services.get<game::RankingIdentity>();
    game::TesselSaver& saver = *fixture.saver;
    // A slot that was never saved loads as EMPTY and brings no id, so the first call of id() has
    // to make one.
    ASSERT_EQ(saver.load_save(saver.save_path()), game::LoadResult::EMPTY);
    const std::string first = identity.id();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(saver.get_data(game::RankingIdentity::SAVE_KEY).to_text(), first) << "written into the slot";
    EXPECT_EQ(identity.id(), first);
    // Writes the first slot with its id, so that the load at the end finds it again and returns
    // OK.
    ASSERT_TRUE(saver.save(saver.save_path()));

    // A new game in another slot loads nothing: its id must still be its own.
    ASSERT_EQ(saver.load_save(saver.save_path2()), game::LoadResult::EMPTY);
    // The id of the first slot was in use a moment ago; if it were simply remembered, both slots
    // would post under one player.
    const std::string second = identity.id();
    EXPECT_NE(second, first) << "another slot, another hero";
    ASSERT_EQ(saver.load_save(saver.save_path()), game::LoadResult::OK);
    EXPECT_EQ(identity.id(), first);
}

}  // namespace
