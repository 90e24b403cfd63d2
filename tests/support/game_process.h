// The real executable as a child process whose error stream is read line by line while it runs, so a test can
// stop, resume and kill it at the moments it chooses (run_game only sees the output after the end).
// Linux and other POSIX systems only.
#pragma once

#include <sys/types.h>

#include <deque>
#include <string>
#include <vector>

namespace test_support {

class GameProcess {
public:
    // Starts ASCEND_BINARY with `args` (no shell between), off-screen and silent; its standard output is dropped.
    explicit GameProcess(const std::vector<std::string>& args);
    // A child still running is killed and reaped, so no test leaves one behind.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // The child's error stream, to wait on with poll(); -1 once it has ended.
    int output_fd() const { return stderr_fd_; }
    // What the child wrote since the last call, as whole lines; call it when output_fd() is readable.
    std::vector<std::string> read_lines();

    // SIGSTOP, returning once the child has stopped; false when it ended instead.
    bool stop();
    // SIGCONT after stop().
    void resume();

    // SIGKILL, then waits for the end; the wait status.
    int kill_and_reap();

    // The last lines read, for a failure message.
    std::string recent_lines() const;

private:
    pid_t pid_ = -1;
    int stderr_fd_ = -1;
    std::string unread_;
    std::deque<std::string> recent_;
};

}  // namespace test_support
