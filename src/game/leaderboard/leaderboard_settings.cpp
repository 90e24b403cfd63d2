/*
 * Builds the account settings in two layers: the JSON file gives the base, then each non-empty
 * environment variable replaces its one field. File problems are logged and end in default
 * settings, not in an error for the caller. The result may be incomplete; choosing a backend for
 * it is left to whoever receives it.
 */
#include "game/leaderboard/leaderboard_settings.h"

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/read_file.h"

namespace game {

namespace {
// An unset variable and an empty one look the same, so the environment can replace a value from
// the file but cannot blank it.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The account from the file, or nothing when there is none or it cannot be used (then the game plays on without
// one, on the local table): a settings file never stops the start.
std::optional<LeaderboardSettings> read_account_file(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file is the normal case and gives no warning. With the error code overload, a
    // failed check also counts as missing instead of throwing.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::string text;
    const auto json = engine::read_file(file, text) ? nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false)
                                                    : nlohmann::json();
    if (!json.is_object()) {
        engine::log_warn("排行榜设置文件无法读取, 已忽略: {}", file.string());
        return std::nullopt;
    }
    LeaderboardSettings settings;
    for (auto [key, into] : {std::pair{"api_key", &settings.api_key}, std::pair{"game_id", &settings.game_id},
                             std::pair{"service_url", &settings.service_url}}) {
        const auto it = json.find(key);
        // An absent key leaves its field empty, so the environment can still supply it.
        if (it == json.end()) continue;
        if (!it->is_string()) {
            engine::log_warn("排行榜设置文件中 {} 不是文字, 整个文件已忽略: {}", key, file.string());
            return std::nullopt;
        }
        *into = it->get<std::string>();
    }
    return settings;
}

}  // namespace

bool is_valid_api_key(const std::string& key) {
    if (key.size() != 40) return false;
    // The unsigned type matters: isalnum is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (unsigned char c : key)
        if (!std::isalnum(c)) return false;
    return true;
}

LeaderboardSettings read_leaderboard_settings(const std::filesystem::path& user_dir) {
    LeaderboardSettings settings = read_account_file(user_dir / "leaderboard.json").value_or(LeaderboardSettings{});
    if (auto key = env("ASCEND_LEADERBOARD_API_KEY"); !key.empty()) settings.api_key = key;
    if (auto id = env("ASCEND_LEADERBOARD_GAME_ID"); !id.empty()) settings.game_id = id;
    if (auto url = env("ASCEND_LEADERBOARD_URL"); !url.empty()) settings.service_url = url;
    // A malformed key only causes a warning and stays in the settings; names_online_account()
    // tests it again and then falls back to the local table.
    if (!settings.api_key.empty() && !is_valid_api_key(settings.api_key))
        engine::log_warn("排行榜密钥格式不对（应为 40 位字母和数字）");
    return settings;
}

}  // namespace game
