// What the service answers, apart from HTTP: a score post checked field by field (signature, time, nonce, rate,
// name, bound) and stored, and the top of a board. Answers are JSON without any secret.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/ui/front/block_words.h"
#include "rankd/rankd_config.h"
#include "rankd/score_board.h"

namespace rankd {

struct ApiAnswer {
    int status = 200;
    std::string body;  // JSON
};

class ScoreApi {
public:
    static constexpr int CLOCK_SKEW_SECONDS = 300;
    static constexpr int MAX_TOP = 100;
    using Clock = std::function<std::int64_t()>;  // milliseconds since the epoch

    ScoreApi(const RankdConfig& config, ScoreBoard& board, game::BlockWords words, Clock clock);

    // POST /v1/games/{game}/scores with {"player_id", "player_name", "score", "timestamp", "nonce",
    // "signature"}; answers {"score_id", "best"}.
    ApiAnswer post_score(const std::string& game, const std::string& body);
    // GET /v1/games/{game}/top?n=50; answers {"scores": [{"player_name", "score"}, …]}.
    ApiAnswer top(const std::string& game, const std::string& count_text);

private:
    const RankdConfig& config_;
    ScoreBoard& board_;
    game::BlockWords words_;
    Clock clock_;
};

// The system clock in milliseconds.
std::int64_t system_now_ms();

}  // namespace rankd
