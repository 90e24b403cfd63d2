/*
 * Forwards each leaderboard call to one of two backends, picked in configure() by whether an HTTP
 * client exists. Until configure() has built one, and after it drops one, saves and reads go to
 * the local table. poll() matters only online, since local requests complete without it.
 */
#include "game/leaderboard/configured_leaderboard.h"

#include "engine/core/log.h"
#include "game/leaderboard/leaderboard_settings.h"

namespace game {

bool names_online_account(const LeaderboardSettings& settings) {
    return !settings.service_url.empty() && !settings.game_id.empty() && is_valid_api_key(settings.api_key);
}

ConfiguredLeaderboard::ConfiguredLeaderboard(std::filesystem::path local_file, LocalLeaderboard::Defer defer)
    : local_(std::move(local_file), std::move(defer)) {}

void ConfiguredLeaderboard::configure(const LeaderboardSettings& settings) {
    // Dropping the old client first joins its thread and abandons its requests, and leaves the
    // local table in charge if the new settings are incomplete.
    online_.reset();
    if (names_online_account(settings)) {
        online_ = std::make_unique<HttpLeaderboard>(settings, REQUEST_TIMEOUT);
        // The address only: the key stays out of the log.
        engine::log_info("排行榜已配置（在线）: {}", settings.service_url);
        return;
    }
    if (!settings.service_url.empty()) engine::log_warn("排行榜账号不完整（需要游戏 ID 和 40 位密钥）, 使用本地排行榜");
    local_.configure(settings);
}

LeaderboardRequestPtr ConfiguredLeaderboard::save_score(const std::string& player_name, std::int64_t score,
                                                        const std::string& player_id) {
    // The local save runs in both modes; online its request is dropped and the caller follows the
    // service's one.
    auto local = local_.save_score(player_name, score, player_id);
    return online_ ? online_->save_score(player_name, score, player_id) : local;
}

LeaderboardRequestPtr ConfiguredLeaderboard::get_top_scores(int count) {
    return online_ ? online_->get_top_scores(count) : local_.get_top_scores(count);
}

void ConfiguredLeaderboard::poll() {
    if (online_) online_->poll();
}

}  // namespace game
