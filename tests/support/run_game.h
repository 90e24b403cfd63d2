// Runs the real executable off-screen and silent, the way a player or a script does, and keeps what it printed.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace test_support {

struct GameRun {
    int status = -1;
    std::string output;  // stdout, and stderr unless it goes to a file
};

// `binary` (an installed copy) with `args` as the shell reads them; otherwise as run_game.
inline GameRun run_game_binary(const std::string& binary, const std::string& args, const std::string& stderr_to = {}) {
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + binary + " " + args +
                                (stderr_to.empty() ? " 2>&1" : " 2>" + stderr_to);
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// `args` go to the shell as written. With `stderr_to` the error stream goes to that file instead of the output.
inline GameRun run_game(const std::string& args, const std::string& stderr_to = {}) {
    return run_game_binary(ASCEND_BINARY, args, stderr_to);
}

// The last line of a run's output as JSON (the summary line of --sim-seconds); a discarded value when it is not.
inline nlohmann::json summary_of(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const auto line_start = text.rfind('\n');
    return nlohmann::json::parse(line_start == std::string::npos ? text : text.substr(line_start + 1), nullptr, false);
}

}  // namespace test_support
