/*
 * Reads the hero afresh on each call and falls back to a plain answer where a record or marker is
 * absent.
 */
#include "game/characters/enemy_hero.h"

#include "engine/core/services.h"
#include "engine/scene/node2d.h"
#include "game/characters/player.h"
#include "game/global/master.h"
#include "game/resources/character_data.h"

namespace game::enemy_hero {

// A dynamic_cast of null gives null, so an absent hero and one that is not a Node2D look alike to
// callers.
engine::Node2D* node() { return dynamic_cast<engine::Node2D*>(engine::service<Master>().player.get()); }

std::int64_t level(const engine::Node2D& hero) {
    const CharacterDataPtr record = hero.get("output_data").as<CharacterData>();
    return record ? record->level() : 1;
}

engine::Vec2 marker_position(const engine::Node2D& hero) {
    const auto* marker = hero.get_node_as<engine::Node2D>("marker");
    return marker ? marker->get_global_position() : hero.get_global_position();
}

void set_idle(engine::Node2D& hero) {
    if (auto* player = dynamic_cast<Player*>(&hero)) player->set_current_state(Player::STATE::IDLE);
}

}  // namespace game::enemy_hero
