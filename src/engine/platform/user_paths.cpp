#include "engine/platform/user_paths.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

namespace {
std::string_view env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}
}  // namespace

std::filesystem::path user_data_dir() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and would move with the working folder.
    const std::filesystem::path xdg(env("XDG_DATA_HOME"));
    if (!xdg.empty() && xdg.is_absolute()) return xdg / "ascend";
    const std::string_view home = env("HOME");
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "ascend";
    std::error_code ec;
    std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) here = ".";
    const auto dir = here / "ascend-data";
    log_warn("没有 HOME 环境变量，用户数据放在 {}", dir.string());
    return dir;
}

}  // namespace engine
