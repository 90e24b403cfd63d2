// A leaderboard service of the test's own: a redis-server in a temporary folder (its Unix socket there, nothing
// written to disk), the service over it on a free loopback port, serving on a thread; all stopped when the
// fixture goes, also when the test failed. The clock is the test's to move.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "game/leaderboard/score_signature.h"
#include "rankd/rankd_server.h"
#include "rankd/redis_process.h"
#include "support/temp_dir.h"

namespace rankd_test {

inline const std::string GAME = "ascend";
inline const std::string KEY = "k3yK3yk3yK3yk3yK3yk3yK3yk3yK3yk3yK3y0042";  // 40 letters and digits

class RankdFixture {
public:
    explicit RankdFixture(rankd::RankdConfig settings = default_config()) : config(std::move(settings)) {
        std::string error;
        redis = rankd::RedisProcess::start(dir.path(), /*persist=*/false, error);
        if (!redis) {
            ADD_FAILURE() << "redis-server: " << error;
            return;
        }
        pool = std::make_unique<rankd::RedisPool>(*rankd::parse_redis_url(redis->url()), 8);
        board = std::make_unique<rankd::ScoreBoard>(*pool);
        api = std::make_unique<rankd::ScoreApi>(config, *board, game::BlockWords({"坏词", "gm"}),
                                                [this] { return now_ms.load(); });
        server = std::make_unique<rankd::RankdServer>(*api, 8);
        port = server->bind("127.0.0.1", 0);
        EXPECT_GT(port, 0);
        serving = std::thread([this] { server->run(); });
        wait_until_serving();
    }
    ~RankdFixture() {
        if (server) server->stop();
        if (serving.joinable()) serving.join();
    }
    RankdFixture(const RankdFixture&) = delete;
    RankdFixture& operator=(const RankdFixture&) = delete;

    static rankd::RankdConfig default_config() {
        rankd::RankdConfig c;
        c.games = {{GAME, KEY}};
        c.max_score = 1'000'000;
        c.posts_per_minute = 3;
        return c;
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::int64_t now_seconds() const { return now_ms.load() / 1000; }

    // A post signed with `key`, as the game sends it.
    game::ScorePost post(const std::string& player_id, const std::string& name, std::int64_t score) const {
        return {.game_id = GAME,
                .player_id = player_id,
                .player_name = name,
                .score = score,
                .timestamp = now_seconds(),
                .nonce = game::random_hex(16)};
    }
    static std::string body(const game::ScorePost& p, const std::string& key = KEY);

    test_support::TempDir dir;
    rankd::RankdConfig config;
    std::atomic<std::int64_t> now_ms{1'767'139'200'000};  // a fixed day; tests move it
    std::unique_ptr<rankd::RedisProcess> redis;
    std::unique_ptr<rankd::RedisPool> pool;
    std::unique_ptr<rankd::ScoreBoard> board;
    std::unique_ptr<rankd::ScoreApi> api;
    std::unique_ptr<rankd::RankdServer> server;
    int port = -1;
    std::thread serving;

private:
    void wait_until_serving();
};

}  // namespace rankd_test
