/*
 * Builds one logger over stderr and an optional file, then installs it as spdlog's default, which
 * the log_* templates write through.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {

void init_logging(const std::filesystem::path& log_file) {
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    if (!log_file.empty()) {
        std::error_code ec;
        // The error code keeps a folder failure from throwing here; opening the file below then
        // decides.
        std::filesystem::create_directories(log_file.parent_path(), ec);
        try {
            // The true truncates the file, so a run starts with an empty log.
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_st>(log_file.string(), true));
        } catch (const spdlog::spdlog_ex& e) {
            // A read-only data folder must not stop the game; the console still gets every line.
            std::fprintf(stderr, "无法写入日志文件 %s: %s\n", log_file.string().c_str(), e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("ascend", sinks.begin(), sinks.end());
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    logger->set_level(spdlog::level::info);
    // Flushing from info level up gets lines out at once, so they survive a crash.
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(logger);
}

void shutdown_logging() { spdlog::shutdown(); }

void set_log_quiet(bool quiet) { spdlog::set_level(quiet ? spdlog::level::warn : spdlog::level::info); }

}  // namespace engine
