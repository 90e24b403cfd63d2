// ascend-rankd: the online leaderboard service. Reads its settings (--config, default rankd.json), connects to
// Redis by URL or starts its own, and serves until SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/read_file.h"
#include "rankd/rankd_config.h"
#include "rankd/rankd_server.h"
#include "rankd/redis_process.h"

namespace {

int usage() {
    std::fputs("usage: ascend-rankd [--config rankd.json]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string config_file = "rankd.json";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--config") == 0 && i + 1 < argc) {
            config_file = argv[++i];
        } else {
            return usage();
        }
    }
    std::string error;
    const auto config = rankd::read_rankd_config(config_file, error);
    if (!config) {
        std::fprintf(stderr, "ascend-rankd: %s\n", error.c_str());
        return 1;
    }

    // The signals are waited for on a thread of our own, which then stops the server.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    std::unique_ptr<rankd::RedisProcess> own_redis;
    std::string redis_url = config->redis_url;
    if (redis_url.empty()) {
        own_redis = rankd::RedisProcess::start(std::filesystem::absolute(config->data_dir), /*persist=*/true, error);
        if (!own_redis) {
            std::fprintf(stderr, "ascend-rankd: %s\n", error.c_str());
            return 1;
        }
        redis_url = own_redis->url();
    }
    const auto address = rankd::parse_redis_url(redis_url);
    if (!address) {
        std::fprintf(stderr, "ascend-rankd: redis_url is neither redis://host:port nor unix:///path\n");
        return 1;
    }

    std::string words_text;
    if (!engine::read_file(config->word_list, words_text))
        engine::log_warn("违禁词表无法读取, 名字只按长度和字符检查: {}", config->word_list.string());
    rankd::RedisPool redis(*address, static_cast<std::size_t>(config->threads));
    rankd::ScoreBoard board(redis);
    rankd::ScoreApi api(*config, board, game::BlockWords::parse(words_text), rankd::system_now_ms);
    rankd::RankdServer server(api, config->threads);
    const int port = server.bind(config->host, config->port);
    if (port < 0) {
        std::fprintf(stderr, "ascend-rankd: cannot listen on %s:%d\n", config->host.c_str(), config->port);
        return 1;
    }
    engine::log_info("排行榜服务: http://{}:{} ({} 个游戏, Redis {})", config->host, port, config->games.size(),
                     own_redis ? "自带" : redis_url);

    std::thread waiter([&server, stop_signals] {
        int signal = 0;
        sigwait(&stop_signals, &signal);
        server.stop();
    });
    const bool served = server.run();
    if (!served) {
        // The server ended on its own: wake the waiter so it can be joined.
        kill(getpid(), SIGTERM);
    }
    waiter.join();
    engine::log_info("排行榜服务已停止");
    return served ? 0 : 1;
}
