#include "game/leaderboard/leaderboard_settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace game {

namespace {
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

bool is_valid_api_key(const std::string& key) {
    if (key.size() != 40) return false;
    for (unsigned char c : key)
        if (!std::isalnum(c)) return false;
    return true;
}

LeaderboardSettings read_leaderboard_settings(const std::filesystem::path& user_dir) {
    LeaderboardSettings settings;
    const auto file = user_dir / "leaderboard.json";
    if (std::ifstream in(file); in) {
        const auto json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
        if (json.is_object()) {
            settings.api_key = json.value("api_key", std::string());
            settings.game_id = json.value("game_id", std::string());
        } else {
            engine::log_warn("排行榜设置文件无法读取: {}", file.string());
        }
    }
    if (auto key = env("ASCEND_LEADERBOARD_API_KEY"); !key.empty()) settings.api_key = key;
    if (auto id = env("ASCEND_LEADERBOARD_GAME_ID"); !id.empty()) settings.game_id = id;
    if (!settings.api_key.empty() && !is_valid_api_key(settings.api_key))
        engine::log_warn("排行榜密钥格式不对（应为 40 位字母和数字）");
    return settings;
}

}  // namespace game
