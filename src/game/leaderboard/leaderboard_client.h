// The leaderboard client: saves a score under a player name and reads the top scores.
// An interface so that an online backend can replace the embedded one; one client lives in the registry.
// Answers arrive as requests that complete later (at the end of the frame for the embedded backend).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace game {

// Secrets stay out of logs: nothing here is ever written to the log.
struct LeaderboardSettings {
    std::string api_key;  // 40 letters and digits for the online service
    std::string game_id;
    int log_level = 1;
    std::string return_scene;  // where the service's own score screen would lead back to
};

struct LeaderboardEntry {
    std::string player_name;
    std::int64_t score = 0;
};

class LeaderboardRequest : public engine::Object {
public:
    bool done = false;
    std::string error;                     // empty on success
    std::string score_id;                  // save_score
    std::vector<LeaderboardEntry> scores;  // get_top_scores, best first
    engine::Signal<LeaderboardRequest> completed;

    // A backend calls this once the answer is filled in.
    void complete() {
        done = true;
        completed.emit();
    }
};
using LeaderboardRequestPtr = std::shared_ptr<LeaderboardRequest>;

class LeaderboardClient {
public:
    virtual ~LeaderboardClient() = default;
    virtual void configure(const LeaderboardSettings& settings) = 0;
    virtual LeaderboardRequestPtr save_score(const std::string& player_name, std::int64_t score) = 0;
    virtual LeaderboardRequestPtr get_top_scores(int count) = 0;
};

}  // namespace game
