// Runs the real executable off-screen and silent, the way a player or a script does, and keeps what it printed.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace test_support {

struct GameRun {
    int status = -1;
    std::string output;  // stdout, and stderr unless it goes to a file
};

// `args` go to the shell as written. With `stderr_to` the error stream goes to that file instead of the output.
inline GameRun run_game(const std::string& args, const std::string& stderr_to = {}) {
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + ASCEND_BINARY + " " +
                                args + (stderr_to.empty() ? " 2>&1" : " 2>" + stderr_to);
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace test_support
