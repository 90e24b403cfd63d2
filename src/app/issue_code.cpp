/*
 * Makes a gift code in three steps, loading the alphabet, reading the payload as a reward and
 * encoding it; the first to fail ends the call, and `out` is written only when all have passed.
 */
#include "app/issue_code.h"

#include "game/gift_codes/gift_code.h"
#include "game/gift_codes/gift_payload.h"

namespace app {

int issue_code(const std::string& payload, const std::filesystem::path& data_dir, std::ostream& out,
               std::ostream& err) {
    std::string error;
    const std::optional<game::GiftCodeAlphabet> alphabet = game::GiftCodeAlphabet::load(data_dir, error);
    if (!alphabet) {
        err << "ascend: " << error << "\n";
        return 1;
    }
    // A code the game would refuse is of no use to anyone: the same reading decides.
    if (const game::GiftReward reward = game::read_gift_reward(payload); !reward.ok()) {
        err << "ascend: --issue-code " << reward.error << "，例如 \"[11][100]\" 为 100 神恩石\n";
        return 2;
    }
    // The alphabet is dereferenced only from here on, after the absent case has returned.
    const game::EncodedCode encoded = game::encode_str(payload, *alphabet);
    if (!encoded.ok()) {
        err << "ascend: --issue-code " << encoded.error << "\n";
        return 2;
    }
    out << encoded.code << "\n";
    return 0;
}

}  // namespace app
