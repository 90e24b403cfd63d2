// The service's HTTP face over a ScoreApi: two routes, bodies of a few kilobytes at most, a pool of request
// threads. Bind first (port 0 picks a free one), then run on a thread of the caller's until stop().
#pragma once

#include <memory>
#include <string>

#include "rankd/score_api.h"

namespace httplib {
class Server;
}

namespace rankd {

class RankdServer {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 4096;

    RankdServer(ScoreApi& api, int threads);
    ~RankdServer();
    RankdServer(const RankdServer&) = delete;
    RankdServer& operator=(const RankdServer&) = delete;

    // The port bound, or -1.
    int bind(const std::string& host, int port);
    // Serves until stop(); false when it could not.
    bool run();
    void stop();

private:
    ScoreApi& api_;
    std::unique_ptr<httplib::Server> server_;
};

}  // namespace rankd
