/*
 * Checks that the signer and the checker agree: the same post and key give the same 64-character
 * signature, and a change to the key, to a field or to the signature itself is refused. One sample
 * post is signed once, and the refusals are measured against that one signature. A second test
 * looks at the length, the alphabet and the difference of random hex tokens.
 */
#include "game/leaderboard/score_signature.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const std::string KEY = "aB3dE6gH9jK2mN5pQ8sT1vW4yZ7bC0eF3hJ6kL9n";

game::ScorePost sample() {
    return {.game_id = "ascend",
            .player_id = "0123456789abcdef0123456789abcdef",
            .player_name = "苔灵",
            .score = 4242,
            .timestamp = 1767139200,
            .nonce = "fedcba9876543210fedcba9876543210"};
}

TEST(ScoreSignature, TheSignerAndTheCheckerAgreeOnlyOnTheSamePostAndKey) {
    const auto post = sample();
    const std::string signature = game::sign_score_post(post, KEY);
    EXPECT_EQ(signature.size(), 64u);
    EXPECT_TRUE(game::score_signature_matches(post, KEY, signature));
    EXPECT_EQ(signature, game::sign_score_post(post, KEY)) << "the same post signs the same";

    std::string other_key = KEY;
    other_key[0] = 'c';
    EXPECT_FALSE(game::score_signature_matches(post, other_key, signature));

    // Every field is signed: one changed byte anywhere is refused.
    const std::pair<const char*, std::function<void(game::ScorePost&)>> changes[] = {
        {"game", [](auto& p) { p.game_id = "ascenD"; }},
        {"player id", [](auto& p) { p.player_id[31] = 'e'; }},
        {"name", [](auto& p) { p.player_name = "苔灵 "; }},
        {"score", [](auto& p) { p.score = 4243; }},
        {"timestamp", [](auto& p) { p.timestamp += 1; }},
        {"nonce", [](auto& p) { p.nonce[0] = 'e'; }},
        // Field borders are part of the text: moving a character from one field to the next is no same post.
        {"border",
         [](auto& p) {
             // Without a border both posts would read "ascend0123..." when joined, so this case is
             // refused only if the signed text marks where the game id ends.
             p.game_id = "ascen";
             p.player_id = "d" + p.player_id;
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // A fresh copy each round keeps the changes from adding up, so a refusal belongs to the
        // one change named in the trace.
        auto changed = post;
        change(changed);
        EXPECT_FALSE(game::score_signature_matches(changed, KEY, signature));
    }

    std::string flipped = signature;
    // The new digit depends on the old one, so the text differs whatever the signer produced; a
    // fixed '0' would change nothing where a '0' already stood.
    flipped[10] = flipped[10] == '0' ? '1' : '0';
    // Besides the flipped digit these are wrong in length (63, 65 and 0 characters) or, with 64
    // times 'z', right in length but not hex.
    for (const std::string& bad :
         {flipped, signature.substr(0, 63), signature + "0", std::string(), std::string(64, 'z')}) {
        EXPECT_FALSE(game::score_signature_matches(post, KEY, bad)) << bad;
    }
}

TEST(ScoreSignature, RandomTokensAreHexOfTheAskedLengthAndDiffer) {
    // The argument is half the length of the text: 16 gives 32 hex digits.
    const std::string a = game::random_hex(16);
    const std::string b = game::random_hex(16);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
