// Connections to one Redis server lent to the service's request threads: a thread takes one for a request and
// gives it back; a broken one is dropped and a new one made on the next lease.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "rankd/redis_connection.h"

namespace rankd {

class RedisPool {
public:
    RedisPool(RedisAddress address, std::size_t size, std::chrono::milliseconds timeout = std::chrono::seconds(2));

    // Runs `work` with a connection; nothing when none could be made (Redis is down).
    template <class Result>
    std::optional<Result> with(const std::function<Result(RedisConnection&)>& work) {
        auto connection = take();
        if (!connection) return std::nullopt;
        Result result = work(*connection);
        give_back(std::move(connection));
        return result;
    }

private:
    std::unique_ptr<RedisConnection> take();
    void give_back(std::unique_ptr<RedisConnection> connection);

    RedisAddress address_;
    std::chrono::milliseconds timeout_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<RedisConnection>> idle_;
    std::size_t lent_ = 0;
    std::size_t size_;
};

}  // namespace rankd
