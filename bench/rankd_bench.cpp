// The leaderboard service under load on loopback: N clients at once, each posting signed scores and reading the
// top 50 in turn over its own kept connection, a bounded number of requests each. Reports requests per second and
// the p50/p99 latency of one request; and the Redis memory one board entry takes. The service and its Redis are
// this benchmark's own (a redis-server in a temporary folder), as in the tests.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "game/leaderboard/score_signature.h"
#include "rankd/rankd_server.h"
#include "rankd/redis_process.h"

namespace {

// Measures a score service over HTTP and the Redis memory its entries take. Both benchmarks share
// one service, started by the first call of Service::get() and torn down at process exit. The load
// benchmark runs client threads that send signed posts and top-50 reads over sockets; the memory
// benchmark skips HTTP and signing, saves straight to the board and compares Redis's own figures
// before and after. A port that is not positive means that start-up failed, and both then skip.
const std::string GAME = "ascend";
const std::string KEY = "BenchBenchBenchBenchBenchBenchBenchBench";
constexpr int REQUESTS_PER_CLIENT = 200;

// One service for the whole run.
struct Service {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ascend-rankd-bench-" + std::to_string(getpid()));
    rankd::RankdConfig config;
    // From here to server each object is built on the one before, so destruction in reverse order
    // takes users before what they use. Redis is the exception: the destructor ends it early by
    // hand.
    std::unique_ptr<rankd::RedisProcess> redis;
    std::unique_ptr<rankd::RedisPool> pool;
    std::unique_ptr<rankd::ScoreBoard> board;
    std::unique_ptr<rankd::ScoreApi> api;
    std::unique_ptr<rankd::RankdServer> server;
    std::thread serving;
    // Stays -1 when Redis does not start; the pointers below redis are then null, so check this
    // before using them.
    int port = -1;

    Service() {
        engine::set_log_quiet(true);
        config.games = {{GAME, KEY}};
        config.posts_per_minute = 1'000'000;  // the load comes from few names
        config.threads = 16;
        std::string error;
        redis = rankd::RedisProcess::start(dir, /*persist=*/false, error);
        if (!redis) return;
        pool = std::make_unique<rankd::RedisPool>(*rankd::parse_redis_url(redis->url()), 16);
        board = std::make_unique<rankd::ScoreBoard>(*pool);
        api = std::make_unique<rankd::ScoreApi>(config, *board, game::BlockWords(), rankd::system_now_ms);
        server = std::make_unique<rankd::RankdServer>(*api, config.threads);
        // Port 0 lets the system pick a free one. Binding comes before the thread starts, so the
        // port is known to the probe and the clients.
        port = server->bind("127.0.0.1", 0);
        serving = std::thread([this] { server->run(); });
        httplib::Client probe("127.0.0.1", port);
        // Any HTTP answer ends the wait, whatever its status; after 200 tries, about two seconds
        // of sleeping, it goes on regardless.
        for (int i = 0; i < 200 && !probe.Get("/v1/games/" + GAME + "/top?n=1"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~Service() {
        // Stopping lets run() return, without which join would wait forever. Redis ends after the
        // last request is served, and its folder goes last.
        if (server) server->stop();
        if (serving.joinable()) serving.join();
        redis.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static Service& get() {
        static Service service;
        return service;
    }
};

// Each call makes a new player id and nonce, so every post is a new player's. Scores do not
// overlap between clients, as i stays below 200: client 2 at i = 4 posts 2004. The fields sent
// must equal those signed; the game id is signed too but travels in the URL.
std::string signed_body(int client, int i) {
    const game::ScorePost post{.game_id = GAME,
                               .player_id = game::random_hex(16),
                               .player_name = "压测" + std::to_string(client),
                               .score = client * 1000 + i,
                               .timestamp = rankd::system_now_ms() / 1000,
                               .nonce = game::random_hex(16)};
    return nlohmann::json{{"player_id", post.player_id}, {"player_name", post.player_name},
                          {"score", post.score},         {"timestamp", post.timestamp},
                          {"nonce", post.nonce},         {"signature", game::sign_score_post(post, KEY)}}
        .dump();
}

// Needs ascending input. The rank is cut down, not interpolated: for 600 values, p = 0.99 gives
// 593.01 and so index 593.
double percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1));
    return sorted[at];
}

// Arg: the number of clients at once. Each iteration: every client sends REQUESTS_PER_CLIENT requests, a post and
// a top-50 read in turn.
void BM_RankdLoad(benchmark::State& state) {
    Service& service = Service::get();
    if (service.port <= 0) {
        state.SkipWithError("no redis-server or service");
        return;
    }
    const int clients = static_cast<int>(state.range(0));
    std::vector<double> latencies_us;
    std::atomic<int> failures{0};
    double seconds = 0;
    std::int64_t requests = 0;
    for (auto _ : state) {
        std::mutex merge;
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            // The client number is captured by value because the loop changes c while threads run;
            // the rest can be references, since all threads are joined within the iteration.
            threads.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", service.port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);  // as libcurl does in the game
                // Kept per thread and merged once at the end, so that waiting for the lock never
                // falls between two requests.
                std::vector<double> mine;
                mine.reserve(REQUESTS_PER_CLIENT);
                for (int i = 0; i < REQUESTS_PER_CLIENT; ++i) {
                    const auto t0 = std::chrono::steady_clock::now();
                    const auto answer =
                        i % 2 == 0 ? client.Post("/v1/games/" + GAME + "/scores", signed_body(c, i), "application/json")
                                   : client.Get("/v1/games/" + GAME + "/top?n=50");
                    const auto t1 = std::chrono::steady_clock::now();
                    // A failed request still counts in the latencies and in the request total.
                    if (!answer || answer->status != 200) ++failures;
                    mine.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
                }
                std::lock_guard lock(merge);
                latencies_us.insert(latencies_us.end(), mine.begin(), mine.end());
            });
        }
        for (auto& t : threads) t.join();
        // Summed over the iterations, with thread start and connecting included; 8 clients make
        // 1600 requests an iteration, 4800 over three.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        requests += static_cast<std::int64_t>(clients) * REQUESTS_PER_CLIENT;
    }
    std::sort(latencies_us.begin(), latencies_us.end());
    state.counters["requests_per_s"] = seconds > 0 ? static_cast<double>(requests) / seconds : 0;
    state.counters["p50_us"] = percentile(latencies_us, 0.50);
    state.counters["p99_us"] = percentile(latencies_us, 0.99);
    state.counters["failures"] = failures.load();
}
// Real time, because the work happens in other threads, which the main thread's processor time
// would miss.
BENCHMARK(BM_RankdLoad)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

long long used_memory(rankd::RedisPool& pool) {
    const auto info = pool.with<std::string>([](rankd::RedisConnection& redis) {
        const auto reply = redis.command({"INFO", "memory"});
        return reply ? reply->text : std::string();
    });
    if (!info) return 0;
    const auto at = info->find("used_memory:");
    // 12 is the length of "used_memory:"; stoll stops at the line's end. The colon keeps longer
    // names such as used_memory_rss from matching.
    return at == std::string::npos ? 0 : std::stoll(info->substr(at + 12));
}

// The Redis memory of one board entry (its sorted-set member, its entry and its name), from 100 000 players.
void BM_RankdMemoryPerEntry(benchmark::State& state) {
    Service& service = Service::get();
    if (service.port <= 0) {
        state.SkipWithError("no redis-server or service");
        return;
    }
    constexpr int PLAYERS = 100'000;
    double per_entry = 0;
    for (auto _ : state) {
        // A game name of its own keeps these entries off the load benchmark's board.
        const std::string game = "memory" + std::to_string(state.iterations());
        const long long before = used_memory(*service.pool);
        const std::int64_t now = rankd::system_now_ms();
        for (int i = 0; i < PLAYERS; ++i)
            service.board->save(game, game::random_hex(16), "玩家" + std::to_string(i % 10000), i, now + i);
        per_entry = static_cast<double>(used_memory(*service.pool) - before) / PLAYERS;
    }
    state.counters["bytes_per_entry"] = per_entry;
}
BENCHMARK(BM_RankdMemoryPerEntry)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
