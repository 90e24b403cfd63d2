#include "game/field/hot_wheather.h"

#include "engine/scene/timer.h"
#include "game/characters/player.h"

namespace game {

const engine::ClassInfo& HotWheather::static_class_info() {
    static const engine::ClassInfo info("HotWheather", &WheatherScene::static_class_info());
    return info;
}

void HotWheather::arrive() {
    auto* timer = get_node_as<engine::Timer>("HeatTimer");
    if (!timer) return;
    timer->timeout.connect(*this, [this] { tick(); });
    timer->start();
}

void HotWheather::tick() {
    Player* player = hero();
    // A dead hero has nothing left to lose; another zero-health signal would start a second death.
    if (!player || player->get_die_sign()) return;
    if (const CharacterDataPtr& data = player->get_output_data()) data->set_hp(data->hp() - DAMAGE_PER_TICK);
}

}  // namespace game
