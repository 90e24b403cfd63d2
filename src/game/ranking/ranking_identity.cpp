/*
 * Checks the slot's leaderboard id and draws a random one when there is none.
 */
#include "game/ranking/ranking_identity.h"

#include "game/leaderboard/score_signature.h"

namespace game {

RankingIdentity::RankingIdentity(TesselSaver& saver) : fields_("RankingIdentity", saver) {}

bool RankingIdentity::is_player_id(const std::string& id) {
    // Empty must pass, as it is the field's own start value.
    if (id.empty()) return true;
    if (id.size() != 2 * ID_BYTES) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

const std::string& RankingIdentity::id() {
    // Restoring comes first, so the test for empty sees the slot's value.
    if (!fields_.restore(player_id) || player_id().empty()) player_id.set(random_hex(ID_BYTES));
    return player_id();
}

}  // namespace game
