/*
 * Runs the online leaderboard client against a service fixture on this machine, against ports that
 * refuse or stay silent, and with accounts that aren't complete. Requests are returned at once and
 * finish later while the client is polled, so the tests keep polling until a request is done or a
 * time limit passes. The board helper joins the two sources of completions: its poll first runs
 * what the local table deferred and then polls the client. Time limits in the tests are wider than
 * the client's own timeout, so a hang shows as a failure.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "../../engine/scene/scene_test_util.h"
#include "game/leaderboard/configured_leaderboard.h"
#include "game/leaderboard/http_leaderboard.h"
#include "rankd/rankd_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// Polls as the main loop does, until the request completes or `limit` passes.
bool wait_for(const game::LeaderboardRequestPtr& request, const std::function<void()>& poll,
              std::chrono::milliseconds limit = 10s) {
    // The steady clock isn't moved by changes to the system time, so the limit stays a real
    // duration.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!request->done && std::chrono::steady_clock::now() < until) {
        poll();
        std::this_thread::sleep_for(2ms);
    }
    // Reads the state once more, so a request finished by the last poll counts even if the limit
    // has passed.
    return request->done;
}

game::LeaderboardSettings settings_of(const std::string& key, const std::string& game, const std::string& url) {
    game::LeaderboardSettings s;
    s.api_key = key;
    s.game_id = game;
    s.service_url = url;
    return s;
}

// A complete account for the service fixture: key, game and URL are all present, which the client
// needs to go online.
game::LeaderboardSettings account(const std::string& url) {
    return settings_of(rankd_test::KEY, rankd_test::GAME, url);
}

// A loopback port that accepts connections into its backlog and never answers.
class SilentPort {
public:
    SilentPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which makes the system choose a free one.
        // getsockname then reads back which port it was.
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
        // The system completes connections into the backlog without an accept call, so a client
        // connects successfully and then waits for a reply.
        listen(fd_, 8);
        socklen_t size = sizeof at;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size);
        port_ = ntohs(at.sin_port);
    }
    // Closing the socket also gives up the port, which one test uses to get a port that refuses
    // connections.
    ~SilentPort() { close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The client is declared last because its deferring function writes to the frame list. It is built
// after the list and directory and destroyed before them.
struct Board {
    test_support::TempDir dir;
    std::vector<std::function<void()>> frame;
    game::ConfiguredLeaderboard client{dir / "leaderboard.db",
                                       [this](std::function<void()> f) { frame.push_back(std::move(f)); }};
    void poll() {
        // Moving the list out first lets a completion defer further work, which then waits for the
        // next poll.
        auto now = std::move(frame);
        frame.clear();
        for (auto& f : now) f();
        client.poll();
    }
};

TEST(OnlineLeaderboard, TwoHeroesSeeEachOtherInOrderAndTheKeyStaysOutOfTheLog) {
    rankd_test::RankdFixture service;
    service.now_ms = rankd::system_now_ms();  // the game signs with the real clock
    ASSERT_GT(service.port, 0);
    // Capturing starts before the account is configured, so the final check for the key covers
    // configuration as well as the requests.
    scene_test::LogCapture log;
    Board board;
    board.client.configure(account(service.url()));
    ASSERT_TRUE(board.client.is_online());
    const auto poll = [&] { board.poll(); };

    const auto first = board.client.save_score("青云", 900, std::string(32, 'a'));
    // The second hero has a different id, so the two scores stay separate rows.
    const auto second = board.client.save_score("赤霄", 1200, std::string(32, 'b'));
    // Both requests are already under way, and polling for the first also advances the second.
    ASSERT_TRUE(wait_for(first, poll) && wait_for(second, poll));
    EXPECT_EQ(first->error, "");
    EXPECT_FALSE(first->score_id.empty());
    const auto top = board.client.get_top_scores(50);
    ASSERT_TRUE(wait_for(top, poll));
    ASSERT_EQ(top->scores.size(), 2u) << top->error;
    // The higher score was saved last but is listed first, so the order comes from the score and
    // not from arrival.
    EXPECT_EQ(top->scores[0].player_name, "赤霄");
    EXPECT_EQ(top->scores[1].score, 900);

    // The same scores went into this machine's table too.
    const auto local = board.client.get_local_top_scores(50);
    ASSERT_TRUE(wait_for(local, poll));
    EXPECT_EQ(local->scores.size(), 2u);
    EXPECT_EQ(log.text().find(rankd_test::KEY), std::string::npos);
}

TEST(OnlineLeaderboard, AServiceThatIsDownOrSilentEndsInAnErrorWithinTheTimeout) {
    test_support::TempDir dir;
    const SilentPort silent;
    // A port nobody listens on: refused at once. Then one that takes the connection and never answers.
    int closed_port = 0;
    {
        // Opened just to obtain a free port number. The socket closes at the end of the block,
        // after which nothing listens there.
        SilentPort gone;
        closed_port = std::stoi(gone.url().substr(gone.url().rfind(':') + 1));
    }
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(closed_port), silent.url()}) {
        SCOPED_TRACE(url);
        // The client gives up after 300 ms. The 3 s bound below leaves room for a slow machine,
        // while the wait of 5 s keeps a hanging request from blocking the test.
        game::HttpLeaderboard client(account(url), 300ms);
        const auto started = std::chrono::steady_clock::now();
        const auto top = client.get_top_scores(50);
        ASSERT_TRUE(wait_for(
            top, [&] { client.poll(); }, 5s));
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
        EXPECT_FALSE(top->error.empty());
    }
    // Going away with a request on its way neither blocks long nor completes it afterwards.
    auto pending = std::make_unique<game::HttpLeaderboard>(account(silent.url()), 10s);
    const auto abandoned = pending->save_score("甲", 1, std::string(32, 'c'));
    // Gives the request time to get on its way, so the client is destroyed in the middle of it.
    std::this_thread::sleep_for(50ms);
    const auto started = std::chrono::steady_clock::now();
    pending.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    // The handle held here outlives the client and can still be read; it must stay unfinished.
    EXPECT_FALSE(abandoned->done);
}

TEST(OnlineLeaderboard, WithoutAWholeAccountTheLocalTableServes) {
    // Each case lacks one part or more, or has a key that is too short. Every one of them must
    // leave the client offline.
    const struct {
        const char* what;
        game::LeaderboardSettings settings;
    } cases[] = {
        {"nothing", settings_of("", "", "")},
        {"no URL", settings_of(rankd_test::KEY, "g", "")},
        {"no game", settings_of(rankd_test::KEY, "", "http://127.0.0.1:1")},
        {"a short key", settings_of("short", "g", "http://127.0.0.1:1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        board.client.configure(c.settings);
        EXPECT_FALSE(board.client.is_online());
        const auto saved = board.client.save_score("甲", 5, std::string(32, 'd'));
        // The lower score of 3 under the same id must neither add a row nor replace the 5.
        board.client.save_score("甲", 3, std::string(32, 'd'));  // one best row per id here too
        const auto top = board.client.get_top_scores(50);
        // A single poll is enough, because the local table has already queued its completions.
        board.poll();
        ASSERT_TRUE(saved->done && top->done);
        ASSERT_EQ(top->scores.size(), 1u);
        EXPECT_EQ(top->scores[0].score, 5);
    }
}

}  // namespace
