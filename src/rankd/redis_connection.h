// One connection to Redis (hiredis, blocking) by URL: "redis://host:port" or "unix:///path/to/socket". Not shared
// between threads: the service keeps a pool of them (RedisPool).
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct redisContext;
struct redisReply;

namespace rankd {

struct RedisAddress {
    std::string host;  // empty for a Unix socket
    int port = 6379;
    std::string socket_path;
};

// Nothing for a URL of neither form.
std::optional<RedisAddress> parse_redis_url(const std::string& url);

// A reply as plain values: what the service's commands and scripts answer.
struct RedisReply {
    enum class Kind { NIL, INTEGER, TEXT, SIMPLE, ERROR, ARRAY };  // SIMPLE: a status line such as OK
    Kind kind = Kind::NIL;
    long long integer = 0;
    std::string text;  // TEXT, SIMPLE and ERROR
    std::vector<RedisReply> elements;
    bool is_error() const { return kind == Kind::ERROR; }
};

class RedisConnection {
public:
    // Nothing when the server cannot be reached within `timeout`; `error` says why.
    static std::unique_ptr<RedisConnection> connect(const RedisAddress& address, std::chrono::milliseconds timeout,
                                                    std::string& error);
    ~RedisConnection();
    RedisConnection(const RedisConnection&) = delete;
    RedisConnection& operator=(const RedisConnection&) = delete;

    // Arguments go as binary-safe strings, never spliced into a command line. Nothing when the connection broke
    // (it is then of no further use).
    std::optional<RedisReply> command(const std::vector<std::string>& args);
    bool broken() const { return broken_; }

private:
    explicit RedisConnection(redisContext* context) : context_(context) {}
    redisContext* context_;
    bool broken_ = false;
};

}  // namespace rankd
