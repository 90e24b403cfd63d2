// The embedded leaderboard backend: scores kept in a local SQLite table ("leaderboard.db" in the user data
// folder), one best row per player id (a save without an id adds a row). Requests complete through `defer` (the scene
// tree's end of frame), so callers can wait after asking.
#pragma once

#include <filesystem>
#include <functional>

#include "game/leaderboard/leaderboard_client.h"

struct sqlite3;

namespace game {

class LocalLeaderboard final : public LeaderboardClient {
public:
    using Defer = std::function<void(std::function<void()>)>;
    LocalLeaderboard(std::filesystem::path file, Defer defer);
    ~LocalLeaderboard() override;
    LocalLeaderboard(const LocalLeaderboard&) = delete;
    LocalLeaderboard& operator=(const LocalLeaderboard&) = delete;

    void configure(const LeaderboardSettings& settings) override;
    LeaderboardRequestPtr save_score(const std::string& player_name, std::int64_t score,
                                     const std::string& player_id) override;
    LeaderboardRequestPtr get_top_scores(int count) override;
    LeaderboardRequestPtr get_local_top_scores(int count) override { return get_top_scores(count); }
    bool is_online() const override { return false; }

private:
    bool open();
    bool keep_best(const std::string& player_name, std::int64_t score, const std::string& player_id,
                   std::string& score_id);
    void finish(const LeaderboardRequestPtr& request);

    std::filesystem::path file_;
    Defer defer_;
    sqlite3* db_ = nullptr;
    LeaderboardSettings settings_;
};

}  // namespace game
