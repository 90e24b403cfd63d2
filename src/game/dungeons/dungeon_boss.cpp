/*
 * Finds the dungeon's boss by enemy_id in the Master's table and puts its skin_name into the
 * portrait path.
 */
#include "game/dungeons/dungeon_boss.h"

#include "engine/core/services.h"
#include "engine/text/utf8.h"
#include "game/global/master.h"
#include "game/records/dungeon_data.h"

namespace game {

DungeonBoss boss_of(const DungeonData& dungeon) {
    const auto& bosses = engine::service<Master>().dungeon_enemys();
    const auto found = bosses.find(dungeon.enemy_id);
    // An unknown id or a null row gives two empty strings.
    if (found == bosses.end() || !found->second) return {};
    std::string portrait = DungeonBoss::PORTRAIT;
    engine::replace_all(portrait, "%s", found->second->skin_name);
    return {.name = found->second->name, .portrait = std::move(portrait)};
}

}  // namespace game
