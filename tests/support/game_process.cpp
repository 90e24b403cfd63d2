/*
 * Forks and execs the game with its error stream on a pipe, then controls it by signals. Reads
 * from the pipe are cut into whole lines, with the unfinished tail kept for the next read. The
 * process id drives the rest: it is positive from a successful fork until the child is reaped, and
 * the signalling methods do nothing without it.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

extern char** environ;

namespace test_support {

namespace {

constexpr std::size_t RECENT_LINES = 40;

// The parent's environment with the off-screen drivers, built before fork: the child may only call exec.
std::vector<std::string> child_environment() {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        // The parent's own values are left out, so each driver variable appears once, with the
        // value added below.
        if (!text.starts_with("SDL_VIDEODRIVER=") && !text.starts_with("SDL_AUDIODRIVER=")) env.emplace_back(text);
    }
    env.emplace_back("SDL_VIDEODRIVER=offscreen");
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    return env;
}

// The pointers reach into `texts`, which must outlive them unchanged; execve needs the closing
// null.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& args) {
    std::vector<std::string> argv_texts{ASCEND_BINARY};
    argv_texts.insert(argv_texts.end(), args.begin(), args.end());
    std::vector<std::string> env_texts = child_environment();
    std::vector<char*> argv = pointers_to(argv_texts);
    std::vector<char*> envp = pointers_to(env_texts);

    std::array<int, 2> pipe_fds{};
    // Close-on-exec drops both pipe ends in the game, while the dup2 copy on stderr stays open.
    // End of file can then arrive once the child's stderr closes.
    if (::pipe2(pipe_fds.data(), O_CLOEXEC) != 0) return;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        return;
    }
    if (pid == 0) {
        const int null_fd = ::open("/dev/null", O_WRONLY);
        if (null_fd >= 0) ::dup2(null_fd, STDOUT_FILENO);
        ::dup2(pipe_fds[1], STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    // A failed exec still counts as started; it shows as end of stream and exit code 127.
    pid_ = pid;
    stderr_fd_ = pipe_fds[0];
}

GameProcess::~GameProcess() {
    if (pid_ > 0) kill_and_reap();
    if (stderr_fd_ >= 0) ::close(stderr_fd_);
}

std::vector<std::string> GameProcess::read_lines() {
    std::vector<std::string> lines;
    if (stderr_fd_ < 0) return lines;
    std::array<char, 4096> buffer{};
    ssize_t got = -1;
    while ((got = ::read(stderr_fd_, buffer.data(), buffer.size())) < 0 && errno == EINTR) {
    }
    if (got <= 0) {
        ::close(stderr_fd_);
        stderr_fd_ = -1;
    } else {
        unread_.append(buffer.data(), static_cast<std::size_t>(got));
    }
    // With "ab\ncd" unread, "ab" is returned and "cd" waits for its newline.
    for (auto end = unread_.find('\n'); end != std::string::npos; end = unread_.find('\n')) {
        lines.push_back(unread_.substr(0, end));
        unread_.erase(0, end + 1);
        recent_.push_back(lines.back());
        if (recent_.size() > RECENT_LINES) recent_.pop_front();
    }
    return lines;
}

bool GameProcess::stop() {
    if (pid_ <= 0 || ::kill(pid_, SIGSTOP) != 0) return false;
    int status = 0;
    pid_t got = -1;
    // WUNTRACED makes waitpid report a stop as well as an end.
    while ((got = ::waitpid(pid_, &status, WUNTRACED)) < 0 && errno == EINTR) {
    }
    if (got == pid_ && WIFSTOPPED(status)) return true;
    if (got == pid_) pid_ = -1;  // it ended and is reaped
    return false;
}

void GameProcess::resume() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
}

int GameProcess::kill_and_reap() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Once reaped, the id may be reused by the system, so it must not be signalled again.
    pid_ = -1;
    return status;
}

std::string GameProcess::recent_lines() const {
    std::string out;
    for (const auto& line : recent_) out += line + "\n";
    return out + unread_;
}

}  // namespace test_support
