// The online leaderboard backend: talks to the leaderboard service over HTTP (libcurl) on a thread of its own, so
// a slow or dead service never holds up a frame. Score posts are signed with the account key (score_signature.h).
// Answers wait in a mailbox until poll(), which the main thread calls once a frame, completes their requests.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "game/leaderboard/leaderboard_client.h"

namespace game {

class HttpLeaderboard {
public:
    // `timeout` bounds each request, connection included.
    HttpLeaderboard(LeaderboardSettings settings, std::chrono::milliseconds timeout);
    // Abandons what is still on its way; no request completes after this.
    ~HttpLeaderboard();
    HttpLeaderboard(const HttpLeaderboard&) = delete;
    HttpLeaderboard& operator=(const HttpLeaderboard&) = delete;

    LeaderboardRequestPtr save_score(const std::string& player_name, std::int64_t score, const std::string& player_id);
    LeaderboardRequestPtr get_top_scores(int count);
    void poll();

    // What a finished request gets, filled in on the worker and handed over in poll().
    struct Answer {
        std::string error;
        std::string score_id;
        std::vector<LeaderboardEntry> scores;
    };

    struct Wire;  // the worker's connection

private:
    struct Job {
        LeaderboardRequestPtr request;
        std::function<Answer(Wire&)> work;
    };
    LeaderboardRequestPtr submit(std::function<Answer(Wire&)> work);
    void run_worker();

    LeaderboardSettings settings_;
    std::chrono::milliseconds timeout_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::pair<LeaderboardRequestPtr, Answer>> finished_;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};  // cuts a transfer short at shutdown
    std::thread worker_;
};

}  // namespace game
