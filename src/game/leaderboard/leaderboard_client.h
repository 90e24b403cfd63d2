// The leaderboard client: saves a score under a player name and reads the top scores.
// An interface with two backends, the embedded table and the online service; one client lives in the registry.
// Answers arrive as requests that complete later, always on the main thread (at the end of a frame).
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
    std::string service_url;  // "http://host:port" of the online service; empty: the local table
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
    // `player_id` (random, kept by the slot) keeps one best entry per hero, so two heroes of one name stay apart.
    virtual LeaderboardRequestPtr save_score(const std::string& player_name, std::int64_t score,
                                             const std::string& player_id) = 0;
    virtual LeaderboardRequestPtr get_top_scores(int count) = 0;
    // The table on this machine, which answers without a network.
    virtual LeaderboardRequestPtr get_local_top_scores(int count) = 0;
    // True when scores go to the online service.
    virtual bool is_online() const = 0;
    // Hands finished answers to their requests; called once a frame on the main thread.
    virtual void poll() {}
};

}  // namespace game
