// Gift codes: any typed text is decoded or refused without fault, and what the panel remembers for it (the
// canonical form) is stable and decodes as the text does; payloads that can be issued come back unchanged; a
// reward read from any payload gives something or names why not.
#include <string>

#include "fuzz_check.h"
#include "game/gift_codes/gift_code.h"
#include "game/gift_codes/gift_payload.h"

namespace {

game::GiftCodeAlphabet alphabet_of(const char* text) {
    std::string error;
    return *game::GiftCodeAlphabet::parse(text, error);
}

// Two orders, so that no property holds only because values and characters happen to line up.
const game::GiftCodeAlphabet ALPHABETS[] = {
    alphabet_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    alphabet_of("Q7ZK2M9XWA0RTB4N1VCE8HJ5DLY3GSFP6UIO"),
};

void check_reward(const std::string& payload) {
    const game::GiftReward reward = game::read_gift_reward(payload);
    if (!reward.ok()) return;
    FUZZ_CHECK(reward.type != game::Reward::REWARD_TYPE::NONE);
    FUZZ_CHECK(reward.amount > 0 && reward.amount <= game::MAX_GIFT_AMOUNT);
    FUZZ_CHECK(!reward.empty);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string canonical = game::canonical_code(text);
    FUZZ_CHECK(game::canonical_code(canonical) == canonical);
    for (const game::GiftCodeAlphabet& alphabet : ALPHABETS) {
        // As typed into the panel: the characters beyond the last whole group never count.
        const auto payload = game::decode_str(canonical, alphabet);
        FUZZ_CHECK(payload == game::decode_str(game::normalise_code(text), alphabet));
        if (payload) {
            FUZZ_CHECK(canonical.size() % 3 == 0);
            FUZZ_CHECK(game::encode_str(*payload, alphabet).code == canonical);
            check_reward(*payload);
        }
        // As a payload to issue.
        const game::EncodedCode encoded = game::encode_str(text, alphabet);
        if (encoded.ok()) {
            FUZZ_CHECK(game::decode_str(encoded.code, alphabet) == text);
            FUZZ_CHECK(game::canonical_code(encoded.code) == encoded.code);
        } else {
            FUZZ_CHECK(encoded.code.empty());
        }
        check_reward(text);
        // Written in code characters: always decodes, and issuing the payload gives the whole groups back.
        std::string code(size, '0');
        for (std::size_t i = 0; i < size; ++i) code[i] = alphabet.at(data[i] % game::GiftCodeAlphabet::SIZE);
        const auto decoded = game::decode_str(code, alphabet);
        FUZZ_CHECK(decoded.has_value());
        FUZZ_CHECK(game::encode_str(*decoded, alphabet).code == game::canonical_code(code));
    }
    return 0;
}
