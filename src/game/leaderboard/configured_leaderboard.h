// The leaderboard client the registry holds: the online service when the settings name a service URL and an
// account (a game id and a valid key), the local table otherwise. Online, every score is also kept in the local
// table, so the page has the hero's own scores to show while the service cannot be reached.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "game/leaderboard/http_leaderboard.h"
#include "game/leaderboard/local_leaderboard.h"

namespace game {

class ConfiguredLeaderboard final : public LeaderboardClient {
public:
    static constexpr std::chrono::milliseconds REQUEST_TIMEOUT{5000};

    ConfiguredLeaderboard(std::filesystem::path local_file, LocalLeaderboard::Defer defer);

    void configure(const LeaderboardSettings& settings) override;
    LeaderboardRequestPtr save_score(const std::string& player_name, std::int64_t score,
                                     const std::string& player_id) override;
    LeaderboardRequestPtr get_top_scores(int count) override;
    LeaderboardRequestPtr get_local_top_scores(int count) override { return local_.get_top_scores(count); }
    bool is_online() const override { return online_ != nullptr; }
    void poll() override;

private:
    LocalLeaderboard local_;
    std::unique_ptr<HttpLeaderboard> online_;
};

// True when the settings are enough to reach the service.
bool names_online_account(const LeaderboardSettings& settings);

}  // namespace game
