// The boards in Redis: one sorted set per game with one member per player id (the best score so far), a hash of
// the players' names, the nonces seen in the last minutes and a counter of posts per player name and minute.
// Every key of a game carries the game in braces ("rankd:{ascend}:board"), so in a Redis Cluster all keys of one
// game share a slot and the scripts below stay on one node.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rankd/redis_pool.h"

namespace rankd {

struct BoardEntry {
    std::string player_name;
    std::int64_t score = 0;
};

struct SaveResult {
    std::string score_id;   // the player's entry on the board
    std::int64_t best = 0;  // the score the board keeps for the player
};

class ScoreBoard {
public:
    explicit ScoreBoard(RedisPool& redis) : redis_(redis) {}

    // Keeps `score` for `player_id` when it beats the player's best (an equal score keeps the older entry, which
    // ranks first among equals); the name is refreshed either way. `now_ms` orders ties. Nothing when Redis fails.
    std::optional<SaveResult> save(const std::string& game, const std::string& player_id,
                                   const std::string& player_name, std::int64_t score, std::int64_t now_ms);
    // Best first; among equal scores the one reached first.
    std::optional<std::vector<BoardEntry>> top(const std::string& game, int count);

    // True when the nonce was not seen within `keep_seconds` (and marks it seen).
    std::optional<bool> claim_nonce(const std::string& game, const std::string& nonce, int keep_seconds);
    // Counts one post for the name in the minute of `now_seconds`; the count so far, this one included.
    std::optional<long long> count_post(const std::string& game, const std::string& player_name,
                                        std::int64_t now_seconds);

private:
    RedisPool& redis_;
};

}  // namespace rankd
