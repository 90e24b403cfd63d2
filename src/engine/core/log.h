// The game's logger: plain uncoloured lines at information level, to the console and to a log file.
// init_logging() is called once by main (or a test); before it, lines go to the console only.
#pragma once

#include <spdlog/spdlog.h>

#include <filesystem>
#include <string_view>

namespace engine {

// Console plus `log_file` (its folder is created); an empty path logs to the console only.
void init_logging(const std::filesystem::path& log_file);
void shutdown_logging();
// Keeps tests and benchmarks quiet unless they ask; warnings still show.
void set_log_quiet(bool quiet);

template <class... Args>
void log_info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::info(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void log_warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::warn(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void log_error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::error(fmt, std::forward<Args>(args)...);
}

}  // namespace engine
