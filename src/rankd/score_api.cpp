/*
 * Checks score posts and board requests and turns the outcome into a status with a JSON body.
 * post_score goes from checks that need no storage (game, fields, signature, time, name) to those
 * that write to Redis (nonce, rate), and saves last. A refused post therefore touches Redis only
 * if it got as far as the nonce. Storage failures answer 503, apart from the refusals that blame
 * the request.
 */
#include "rankd/score_api.h"

#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>

#include "game/leaderboard/score_signature.h"
#include "game/ui/front/name_validator.h"

namespace rankd {

namespace {

ApiAnswer refuse(int status, const char* code) { return {status, nlohmann::json{{"error", code}}.dump()}; }

bool is_plain_text(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    return it != json.end() && it->is_string();
}

bool is_whole_number(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    return it != json.end() && (it->is_number_integer() || it->is_number_unsigned());
}

// Random ids and nonces: hex, of a sane length.
bool is_token(const std::string& text) {
    // Only lowercase hex passes, so an id or nonce cannot bring a colon or brace into the Redis
    // keys and members built from it.
    if (text.size() < 16 || text.size() > 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::int64_t system_now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// `config` and `board` are held by reference and must outlive this object. The clock is passed in,
// so the time checks can run on a time other than the system's.
ScoreApi::ScoreApi(const RankdConfig& config, ScoreBoard& board, game::BlockWords words, Clock clock)
    : config_(config), board_(board), words_(std::move(words)), clock_(std::move(clock)) {}

ApiAnswer ScoreApi::post_score(const std::string& game, const std::string& body) {
    const auto account = config_.games.find(game);
    if (account == config_.games.end()) return refuse(404, "unknown_game");
    const auto json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a parse failure gives a discarded value, which is not an object and so
    // is refused here too.
    if (!json.is_object()) return refuse(400, "bad_json");
    for (const char* field : {"player_id", "player_name", "nonce", "signature"})
        if (!is_plain_text(json, field)) return refuse(400, "bad_fields");
    if (!is_whole_number(json, "timestamp")) return refuse(400, "bad_fields");
    // A negative or fractional score, or one past what an integer holds, is no score.
    if (!is_whole_number(json, "score") || (json["score"].is_number_integer() && json["score"].get<std::int64_t>() < 0))
        return refuse(400, "bad_score");

    game::ScorePost post{.game_id = game,
                         .player_id = json["player_id"].get<std::string>(),
                         .player_name = json["player_name"].get<std::string>(),
                         .score = 0,
                         .timestamp = json["timestamp"].get<std::int64_t>(),
                         .nonce = json["nonce"].get<std::string>()};
    const auto raw_score = json["score"].get<std::uint64_t>();
    // Negative scores are already refused, so the unsigned read is exact. The bound is inclusive:
    // a score equal to max_score passes.
    if (raw_score > static_cast<std::uint64_t>(config_.max_score)) return refuse(400, "bad_score");
    post.score = static_cast<std::int64_t>(raw_score);

    if (!game::score_signature_matches(post, account->second, json["signature"].get<std::string>()))
        return refuse(401, "bad_signature");
    const std::int64_t now_ms = clock_();
    const std::int64_t now = now_ms / 1000;
    // The window is inclusive on both sides: at 1000 seconds, stamps from 700 to 1300 pass.
    if (post.timestamp < now - CLOCK_SKEW_SECONDS || post.timestamp > now + CLOCK_SKEW_SECONDS)
        return refuse(401, "stale_timestamp");
    if (!is_token(post.player_id) || !is_token(post.nonce)) return refuse(400, "bad_fields");
    // The same rules as character creation, so a name the game accepts is a name the board accepts.
    const auto verdict = game::name_validator::check(post.player_name, words_);
    // A name that the check hands back altered is refused, not stored in the altered form.
    if (!verdict.ok() || verdict.name != post.player_name) return refuse(400, "bad_name");

    // A post stamped 300 seconds ahead stays acceptable for about 600 seconds, hence twice the
    // skew. The nonce is used up from here on: a retry after a later 429 or 503 needs a new one,
    // or it gets 409.
    const auto fresh = board_.claim_nonce(game, post.nonce, 2 * CLOCK_SKEW_SECONDS);
    if (!fresh) return refuse(503, "storage_unavailable");
    if (!*fresh) return refuse(409, "replayed_nonce");
    const auto posts = board_.count_post(game, post.player_name, now);
    if (!posts) return refuse(503, "storage_unavailable");
    // The count includes this post, so with the default of 6 the seventh in a minute is refused.
    // Refused posts have been counted as well.
    if (*posts > config_.posts_per_minute) return refuse(429, "too_many_posts");

    const auto saved = board_.save(game, post.player_id, post.player_name, post.score, now_ms);
    if (!saved) return refuse(503, "storage_unavailable");
    return {200, nlohmann::json{{"score_id", saved->score_id}, {"best", saved->best}}.dump()};
}

ApiAnswer ScoreApi::top(const std::string& game, const std::string& count_text) {
    if (!config_.games.contains(game)) return refuse(404, "unknown_game");
    int count = 50;
    if (!count_text.empty()) {
        const auto [end, ec] = std::from_chars(count_text.data(), count_text.data() + count_text.size(), count);
        // A missing count means 50; "10x", "0" and "101" are all refused, not clamped.
        if (ec != std::errc() || end != count_text.data() + count_text.size() || count < 1 || count > MAX_TOP)
            return refuse(400, "bad_count");
    }
    const auto entries = board_.top(game, count);
    if (!entries) return refuse(503, "storage_unavailable");
    // Bytes in a name that are not valid UTF-8 are replaced when dumped, where the default handler
    // would throw.
    auto scores = nlohmann::json::array();
    for (const auto& e : *entries) scores.push_back({{"player_name", e.player_name}, {"score", e.score}});
    // Names go out as the player typed them; the game shows them as plain text.
    return {200, nlohmann::json{{"scores", scores}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

}  // namespace rankd
