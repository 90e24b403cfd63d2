/*
 * Turns Redis URLs into addresses and wraps one blocking hiredis context, sending commands as
 * argument lists and returning replies as plain values. The address from parse_redis_url goes to
 * connect, which hands out a connection only once the context is open. command then copies the
 * reply with convert and frees the library's own, so nothing a caller holds points into hiredis.
 */
#include "rankd/redis_connection.h"

#include <hiredis.h>

#include <charconv>

namespace rankd {

namespace {

// Copies a reply tree, calling itself for each array element. Nil and types not listed keep the
// default kind, NIL.
RedisReply convert(const redisReply* reply) {
    RedisReply out;
    switch (reply->type) {
        case REDIS_REPLY_INTEGER:
            out.kind = RedisReply::Kind::INTEGER;
            out.integer = reply->integer;
            break;
        case REDIS_REPLY_STRING:
        case REDIS_REPLY_STATUS:
        case REDIS_REPLY_ERROR:
            out.kind = reply->type == REDIS_REPLY_STRING   ? RedisReply::Kind::TEXT
                       : reply->type == REDIS_REPLY_STATUS ? RedisReply::Kind::SIMPLE
                                                           : RedisReply::Kind::ERROR;
            // The explicit length keeps zero bytes inside a value.
            out.text.assign(reply->str, reply->len);
            break;
        case REDIS_REPLY_ARRAY:
            out.kind = RedisReply::Kind::ARRAY;
            for (std::size_t i = 0; i < reply->elements; ++i) out.elements.push_back(convert(reply->element[i]));
            break;
        default:
            break;
    }
    return out;
}

// Splits whole seconds from the rest: 1500 ms becomes 1 s and 500000 µs.
timeval to_timeval(std::chrono::milliseconds ms) {
    timeval tv{};
    tv.tv_sec = static_cast<long>(ms.count() / 1000);
    tv.tv_usec = static_cast<long>((ms.count() % 1000) * 1000);
    return tv;
}

}  // namespace

std::optional<RedisAddress> parse_redis_url(const std::string& url) {
    RedisAddress address;
    if (url.rfind("unix://", 0) == 0) {
        address.socket_path = url.substr(7);
        if (address.socket_path.empty()) return std::nullopt;
        return address;
    }
    if (url.rfind("redis://", 0) != 0) return std::nullopt;
    std::string rest = url.substr(8);
    if (const auto slash = rest.find('/'); slash != std::string::npos) rest.resize(slash);
    const auto colon = rest.rfind(':');
    address.host = rest.substr(0, colon);
    if (colon != std::string::npos) {
        const std::string port = rest.substr(colon + 1);
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), address.port);
        // Comparing `end` refuses trailing text such as "6379x", which from_chars alone would
        // accept as 6379.
        if (ec != std::errc() || end != port.data() + port.size() || address.port <= 0 || address.port > 65535)
            return std::nullopt;
    }
    if (address.host.empty()) return std::nullopt;
    return address;
}

std::unique_ptr<RedisConnection> RedisConnection::connect(const RedisAddress& address,
                                                          std::chrono::milliseconds timeout, std::string& error) {
    const timeval tv = to_timeval(timeout);
    redisContext* context = address.socket_path.empty()
                                ? redisConnectWithTimeout(address.host.c_str(), address.port, tv)
                                : redisConnectUnixWithTimeout(address.socket_path.c_str(), tv);
    if (!context) {
        error = "out of memory";
        return nullptr;
    }
    if (context->err) {
        error = context->errstr;
        redisFree(context);
        return nullptr;
    }
    // The timeout given at connect covers only connecting; this one bounds the reads and writes of
    // later commands.
    redisSetTimeout(context, tv);
    return std::unique_ptr<RedisConnection>(new RedisConnection(context));
}

RedisConnection::~RedisConnection() { redisFree(context_); }

std::optional<RedisReply> RedisConnection::command(const std::vector<std::string>& args) {
    if (broken_) return std::nullopt;
    std::vector<const char*> argv;
    std::vector<std::size_t> lengths;
    for (const auto& a : args) {
        argv.push_back(a.data());
        lengths.push_back(a.size());
    }
    auto* reply = static_cast<redisReply*>(
        redisCommandArgv(context_, static_cast<int>(argv.size()), argv.data(), lengths.data()));
    if (!reply) {
        // A null reply means the context itself failed, and hiredis cannot reuse it. An error
        // answered by Redis arrives as a reply of kind ERROR and leaves the connection usable.
        broken_ = true;
        return std::nullopt;
    }
    RedisReply out = convert(reply);
    freeReplyObject(reply);
    return out;
}

}  // namespace rankd
