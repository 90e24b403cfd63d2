// A redis-server of our own, started as a child process listening only on a Unix socket in `dir`, and stopped
// when this object goes. The child also ends when the process that started it dies, so a crash leaves nothing
// behind. Used by the service when no Redis URL is set, and by the tests (each its own server and folder).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace rankd {

class RedisProcess {
public:
    // Nothing when redis-server cannot be started or does not answer within a few seconds; `error` says why.
    // `persist`: snapshot to `dir` (the service's data), else nothing is ever written (tests).
    static std::unique_ptr<RedisProcess> start(const std::filesystem::path& dir, bool persist, std::string& error);
    ~RedisProcess();
    RedisProcess(const RedisProcess&) = delete;
    RedisProcess& operator=(const RedisProcess&) = delete;

    std::string url() const { return "unix://" + socket_.string(); }

private:
    RedisProcess(int pid, std::filesystem::path socket) : pid_(pid), socket_(std::move(socket)) {}
    int pid_;
    std::filesystem::path socket_;
};

}  // namespace rankd
