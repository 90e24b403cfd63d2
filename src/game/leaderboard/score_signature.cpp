/*
 * Turns a score post into one fixed text and signs it with HMAC-SHA256, written as lowercase hex.
 * Checking a signature builds the same text and signs it again, so any change to the field order
 * or format invalidates signatures made before. Failures of OpenSSL come back as empty strings.
 */
#include "game/leaderboard/score_signature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <vector>

namespace game {

namespace {

// Writes the byte length before the value, so "ab" becomes "2:ab" and a newline. A name that
// itself contains a colon or newline therefore cannot pass for a field boundary.
void append_field(std::string& out, std::string_view value) {
    out += std::to_string(value.size());
    out += ':';
    out += value;
    out += '\n';
}

std::string to_hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half first, so the byte 0x3f becomes "3f".
        hex += DIGITS[bytes[i] >> 4];
        hex += DIGITS[bytes[i] & 0xF];
    }
    return hex;
}

}  // namespace

std::string score_signing_text(const ScorePost& post) {
    std::string text = "ascend-score-v1\n";
    append_field(text, post.game_id);
    append_field(text, post.player_id);
    append_field(text, post.player_name);
    append_field(text, std::to_string(post.score));
    append_field(text, std::to_string(post.timestamp));
    append_field(text, post.nonce);
    return text;
}

std::string sign_score_post(const ScorePost& post, std::string_view key) {
    const std::string text = score_signing_text(post);
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac.data(), &length))
        return {};
    // The buffer has room for the largest digest; only the `length` bytes written are used, 32 for
    // SHA-256, giving 64 hex digits.
    const std::string hex = to_hex(mac.data(), length);
    OPENSSL_cleanse(mac.data(), mac.size());
    return hex;
}

bool score_signature_matches(const ScorePost& post, std::string_view key, std::string_view signature) {
    const std::string expected = sign_score_post(post, key);
    // An empty result means signing failed and must not match an empty signature. Equal sizes are
    // also needed because the comparison reads that many bytes from both.
    if (expected.empty() || signature.size() != expected.size()) return false;
    // Takes the same time wherever the first difference lies, unlike an ordinary string
    // comparison.
    return CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

// Returns two digits per byte, so 16 gives 32 characters, or an empty string if the generator
// fails.
std::string random_hex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) return {};
    return to_hex(buffer.data(), buffer.size());
}

}  // namespace game
