#include "rankd/rankd_server.h"

#include <httplib.h>

namespace rankd {

namespace {

constexpr const char* GAME_PATTERN = "([A-Za-z0-9_-]{1,32})";

void answer(httplib::Response& response, const ApiAnswer& a) {
    response.status = a.status;
    response.set_content(a.body, "application/json; charset=utf-8");
}

}  // namespace

RankdServer::RankdServer(ScoreApi& api, int threads) : api_(api), server_(std::make_unique<httplib::Server>()) {
    const auto pool_size = static_cast<std::size_t>(threads > 0 ? threads : 1);
    server_->new_task_queue = [pool_size] { return new httplib::ThreadPool(pool_size); };
    server_->set_payload_max_length(MAX_BODY_BYTES);
    // Answers go out as headers and body in two writes; without this the second waits for the client's delayed
    // acknowledgement, some 40 ms a request.
    server_->set_tcp_nodelay(true);
    server_->set_read_timeout(5, 0);
    server_->set_write_timeout(5, 0);
    server_->Post(std::string("/v1/games/") + GAME_PATTERN + "/scores",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      answer(response, api_.post_score(request.matches[1], request.body));
                  });
    server_->Get(std::string("/v1/games/") + GAME_PATTERN + "/top",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     answer(response, api_.top(request.matches[1], request.get_param_value("n")));
                 });
    // A body past the bound, and every path we do not serve, still answer JSON.
    server_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return;  // a route's own answer
        const char* code = response.status == 413 ? "body_too_large" : response.status == 404 ? "not_found" : "error";
        response.set_content(std::string("{\"error\":\"") + code + "\"}", "application/json; charset=utf-8");
    });
}

RankdServer::~RankdServer() = default;

int RankdServer::bind(const std::string& host, int port) {
    if (port == 0) return server_->bind_to_any_port(host);
    return server_->bind_to_port(host, port) ? port : -1;
}

bool RankdServer::run() { return server_->listen_after_bind(); }

void RankdServer::stop() { server_->stop(); }

}  // namespace rankd
