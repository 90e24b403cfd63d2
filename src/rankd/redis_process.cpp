/*
 * Runs a redis-server child on a Unix socket for as long as the owning object lives. start builds
 * the arguments, forks, then pings the socket until the server answers, the child exits or the
 * time is up. The object is created right after the fork, so giving up on a silent server runs the
 * destructor, which stops and reaps the child.
 */
#include "rankd/redis_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "rankd/redis_connection.h"

namespace rankd {

namespace {

constexpr auto READY_WITHIN = std::chrono::seconds(10);

// Each try opens its own connection. A socket that is not there yet counts as not ready, and so
// does a server still loading its data, which answers with an error instead of PONG.
bool answers_ping(const std::filesystem::path& socket) {
    std::string error;
    auto connection = RedisConnection::connect({.host = {}, .port = 0, .socket_path = socket.string()},
                                               std::chrono::milliseconds(200), error);
    if (!connection) return false;
    const auto reply = connection->command({"PING"});
    return reply && reply->text == "PONG";
}

bool has_exited(int pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

std::unique_ptr<RedisProcess> RedisProcess::start(const std::filesystem::path& dir, bool persist, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A Unix socket path is limited to about a hundred bytes: long temporary folders get a short name beside.
    const std::filesystem::path socket = dir / "redis.sock";
    if (socket.string().size() >= 100) {
        error = "socket path too long: " + socket.string();
        return nullptr;
    }
    std::vector<std::string> args = {"redis-server",
                                     "--port",
                                     "0",
                                     "--unixsocket",
                                     socket.string(),
                                     "--unixsocketperm",
                                     "700",
                                     "--dir",
                                     dir.string(),
                                     "--daemonize",
                                     "no",
                                     "--loglevel",
                                     "warning",
                                     "--logfile",
                                     (dir / "redis.log").string()};
    if (persist) {
        args.insert(args.end(), {"--save", "60 1", "--appendonly", "yes"});
    } else {
        args.insert(args.end(), {"--save", "", "--appendonly", "no"});
    }
    std::vector<char*> argv;
    // The pointers lead into `args`, which must stay unchanged until execvp; the null entry ends
    // the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        error = "fork failed";
        return nullptr;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(1);  // the parent died before the line above
        // execvp returns only on failure, and _exit then ends the child without running the exit
        // handlers copied from the parent.
        execvp(argv[0], argv.data());
        _exit(127);
    }
    std::unique_ptr<RedisProcess> process(new RedisProcess(pid, socket));
    const auto deadline = std::chrono::steady_clock::now() + READY_WITHIN;
    while (std::chrono::steady_clock::now() < deadline) {
        if (answers_ping(socket)) return process;
        if (has_exited(pid)) {
            // has_exited has already reaped the child, so its number may pass to another process;
            // -1 keeps the destructor from signalling it.
            process->pid_ = -1;
            error = "redis-server exited at start (see " + (dir / "redis.log").string() + ")";
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error = "redis-server did not answer on " + socket.string();
    return nullptr;
}

RedisProcess::~RedisProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // waitpid gives 0 while the child still runs. Past five seconds SIGKILL follows, and the
    // blocking wait reaps the child so that no zombie is left.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::error_code ec;
    std::filesystem::remove(socket_, ec);
}

}  // namespace rankd
