/*
 * Keeps each game's board in Redis, reaching it through connections leased from the pool. save and
 * top run as Lua scripts, which Redis executes without other commands in between, so the board and
 * its hashes are read and changed together. claim_nonce and count_post use plain commands on keys
 * that expire. Failed leases, broken connections and unexpected replies all come back as an empty
 * optional.
 */
#include "rankd/score_board.h"

#include <charconv>

namespace rankd {

namespace {

// Members are "<tie>:<player id>": the tie part falls as time goes on, and Redis orders equal scores by member,
// so in a reverse range the earlier entry comes first. The player's current member lives in the entries hash.
constexpr const char* SAVE_SCRIPT = R"lua(
local board, entries, names = KEYS[1], KEYS[2], KEYS[3]
local pid, name, score, tie = ARGV[1], ARGV[2], tonumber(ARGV[3]), ARGV[4]
redis.call('HSET', names, pid, name)
local old = redis.call('HGET', entries, pid)
if old then
  local best = tonumber(redis.call('ZSCORE', board, old))
  if best and best >= score then return {old, string.format('%.0f', best)} end
  redis.call('ZREM', board, old)
end
local member = tie .. ':' .. pid
redis.call('ZADD', board, score, member)
redis.call('HSET', entries, pid, member)
return {member, ARGV[3]}
)lua";

// A count of 50 asks for ranks 0 to 49. The reply is a flat list of name and score in turn, and a
// player without a stored name still fills a place, so the pairs stay aligned.
constexpr const char* TOP_SCRIPT = R"lua(
local ranked = redis.call('ZREVRANGE', KEYS[1], 0, tonumber(ARGV[1]) - 1, 'WITHSCORES')
local out = {}
for i = 1, #ranked, 2 do
  local member = ranked[i]
  local pid = string.sub(member, string.find(member, ':', 1, true) + 1)
  out[#out + 1] = redis.call('HGET', KEYS[2], pid) or ''
  out[#out + 1] = ranked[i + 1]
end
return out
)lua";

// Ten thousand years of milliseconds: the tie part stays positive and of one width, so text order is time order.
constexpr std::int64_t TIE_BASE = 999999999999999;

// At 1700000000000 the part is 998299999999999; one millisecond later it ends in 998, sorts lower
// and so ranks behind in the reverse range. Zeros on the left keep the width at 15 digits.
std::string tie_part(std::int64_t now_ms) {
    std::string digits = std::to_string(TIE_BASE - now_ms);
    return std::string(15 - std::min<std::size_t>(15, digits.size()), '0') + digits;
}

std::optional<std::int64_t> to_int(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// For game "ascend" and "board" this gives "rankd:{ascend}:board".
std::string key(const std::string& game, const char* what) { return "rankd:{" + game + "}:" + what; }

}  // namespace

// With a best of 500, posting 500 or less returns the old member and 500. Posting 700 removes the
// old member before adding the new one: the member text changes with the time, so the player would
// otherwise stand on the board twice.
std::optional<SaveResult> ScoreBoard::save(const std::string& game, const std::string& player_id,
                                           const std::string& player_name, std::int64_t score, std::int64_t now_ms) {
    const auto reply = redis_.with<std::optional<RedisReply>>([&](RedisConnection& redis) {
        return redis.command({"EVAL", SAVE_SCRIPT, "3", key(game, "board"), key(game, "entries"), key(game, "names"),
                              player_id, player_name, std::to_string(score), tie_part(now_ms)});
    });
    // There are two layers of optional: the outer is empty when no connection could be made, the
    // inner when the command broke it. A script error fails the ARRAY test.
    if (!reply || !*reply || (*reply)->kind != RedisReply::Kind::ARRAY || (*reply)->elements.size() != 2)
        return std::nullopt;
    const auto& e = (*reply)->elements;
    const auto best = to_int(e[1].text);
    if (!best) return std::nullopt;
    return SaveResult{e[0].text, *best};
}

std::optional<std::vector<BoardEntry>> ScoreBoard::top(const std::string& game, int count) {
    const auto reply = redis_.with<std::optional<RedisReply>>([&](RedisConnection& redis) {
        return redis.command({"EVAL", TOP_SCRIPT, "2", key(game, "board"), key(game, "names"), std::to_string(count)});
    });
    if (!reply || !*reply || (*reply)->kind != RedisReply::Kind::ARRAY) return std::nullopt;
    std::vector<BoardEntry> entries;
    const auto& e = (*reply)->elements;
    for (std::size_t i = 0; i + 1 < e.size(); i += 2) {
        const auto score = to_int(e[i + 1].text);
        // One score that is not a whole number fails the whole request, so no partial board is
        // returned.
        if (!score) return std::nullopt;
        entries.push_back({e[i].text, *score});
    }
    return entries;
}

// SET with NX tests and marks in a single command, so of two simultaneous posts with the same
// nonce only one gets true. EX lets Redis forget the nonce by itself.
std::optional<bool> ScoreBoard::claim_nonce(const std::string& game, const std::string& nonce, int keep_seconds) {
    const auto reply = redis_.with<std::optional<RedisReply>>([&](RedisConnection& redis) {
        return redis.command({"SET", key(game, "nonce:") + nonce, "1", "NX", "EX", std::to_string(keep_seconds)});
    });
    if (!reply || !*reply || (*reply)->is_error()) return std::nullopt;
    return (*reply)->kind == RedisReply::Kind::SIMPLE;  // OK when set, nil when the nonce was there
}

std::optional<long long> ScoreBoard::count_post(const std::string& game, const std::string& player_name,
                                                std::int64_t now_seconds) {
    // Minutes are fixed slices of the clock: seconds 120 to 179 share slice 2, and at 180 a new
    // counter starts from nothing.
    const std::string counter = key(game, "posts:") + std::to_string(now_seconds / 60) + ":" + player_name;
    const auto reply = redis_.with<std::optional<RedisReply>>([&](RedisConnection& redis) -> std::optional<RedisReply> {
        auto count = redis.command({"INCR", counter});
        // Only the post that creates the counter sets its expiry. The 120 seconds outlast the
        // minute being counted, after which the key is no longer used.
        if (count && count->kind == RedisReply::Kind::INTEGER && count->integer == 1)
            redis.command({"EXPIRE", counter, "120"});
        return count;
    });
    if (!reply || !*reply || (*reply)->kind != RedisReply::Kind::INTEGER) return std::nullopt;
    return (*reply)->integer;
}

}  // namespace rankd
