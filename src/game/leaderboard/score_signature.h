// Signing of a score post: HMAC-SHA256 with the game's account key over every field the service stores or checks,
// so a changed byte, an old post replayed or a score raised on the way is refused. Shared by the game's online
// backend and the leaderboard service; neither writes the key or the signature's input anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct ScorePost {
    std::string game_id;
    std::string player_id;  // random, kept by the slot: one best entry per hero
    std::string player_name;
    std::int64_t score = 0;
    std::int64_t timestamp = 0;  // seconds since the epoch
    std::string nonce;           // random, used once
};

// The signed text: each field with its length in front, so no two posts share one.
std::string score_signing_text(const ScorePost& post);
// Lower-case hex of HMAC-SHA256(key, score_signing_text(post)).
std::string sign_score_post(const ScorePost& post, std::string_view key);
// Compares in constant time; a signature of the wrong length or not hex is simply refused.
bool score_signature_matches(const ScorePost& post, std::string_view key, std::string_view signature);
// `bytes` random bytes from the system's generator as lower-case hex (nonces, player ids).
std::string random_hex(std::size_t bytes);

}  // namespace game
