/*
 * Lends Redis connections, at most size_ at once, and keeps returned ones for reuse. take counts
 * the loan under the lock but connects outside it, so a slow connect does not block give_back.
 * give_back ends the loan and wakes one waiter.
 */
#include "rankd/redis_pool.h"

#include "engine/core/log.h"

namespace rankd {

RedisPool::RedisPool(RedisAddress address, std::size_t size, std::chrono::milliseconds timeout)
    : address_(std::move(address)), timeout_(timeout), size_(size == 0 ? 1 : size) {}

std::unique_ptr<RedisConnection> RedisPool::take() {
    {
        std::unique_lock lock(mutex_);
        returned_.wait(lock, [this] { return !idle_.empty() || lent_ < size_; });
        ++lent_;
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
    }
    std::string error;
    auto connection = RedisConnection::connect(address_, timeout_, error);
    // The loan was counted before connecting, so a failure must free its place.
    if (!connection) {
        engine::log_warn("Redis 无法连接: {}", error);
        std::lock_guard lock(mutex_);
        --lent_;
        returned_.notify_one();
    }
    return connection;
}

void RedisPool::give_back(std::unique_ptr<RedisConnection> connection) {
    std::lock_guard lock(mutex_);
    --lent_;
    if (!connection->broken()) idle_.push_back(std::move(connection));
    returned_.notify_one();
}

}  // namespace rankd
