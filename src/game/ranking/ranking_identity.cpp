#include "game/ranking/ranking_identity.h"

#include "game/global/event_bus.h"
#include "game/leaderboard/score_signature.h"

namespace game {

RankingIdentity::RankingIdentity(EventBus& bus, TesselSaver& saver) : fields_("RankingIdentity", saver) {
    bus.load_save.connect(*this, [this] { on_load_save(); });
}

bool RankingIdentity::is_player_id(const std::string& id) {
    if (id.empty()) return true;
    if (id.size() != 2 * ID_BYTES) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void RankingIdentity::on_load_save() {
    // Another slot's id must never carry over: a slot without one gets a new one.
    if (!fields_.restore(player_id) || player_id().empty()) player_id.set(random_hex(ID_BYTES));
}

}  // namespace game
