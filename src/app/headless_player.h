// HeadlessPlayer: what a player does with the bag while the simulator plays, so that the figures of a simulated
// run are those of a played game. Once a second of game time it looks at the bag: every item that makes the
// hero stronger than what it wears of that kind is put on, through the same request as the tooltip's "装备"
// button, and the automatic recycling (all qualities the enemies drop) empties the bag of the rest, as the
// inventory page does when it opens on a nearly full bag. Only the simulator adds one; normal play never does.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/node.h"
#include "game/global/game_records.h"
#include "game/resources/character_data.h"
#include "game/tessel/tessel_base_buff.h"

namespace game {
class Player;
}

namespace app {

class HeadlessPlayer : public engine::Node {
public:
    static constexpr std::int64_t LOOK_EVERY_STEPS = 60;  // one second of game time

    HeadlessPlayer();

    void physics_process(double delta) override;
    // Puts on what is better, then recycles; nothing without a hero or a bag.
    void look_at_bag();

    // How strong a hero of base record `base` is wearing the items of `buffs`: the average hit of its swing
    // (the damage rule, its critical chance included) times its maximum health — how fast it kills and how long it
    // stands. This is the comparison by which the simulated player chooses what to wear.
    static double strength_of(const game::CharacterDataPtr& base, const std::vector<game::TesselBaseBuffPtr>& buffs);

private:
    // The buffs of every worn item, `item` taking the place of what the hero wears of its kind.
    static std::vector<game::TesselBaseBuffPtr> worn_buffs_with(const game::CharacterData& base,
                                                                const game::InventoryItemPtr& item);
    void put_on_what_is_better(game::Player& hero);
    void recycle();

    std::int64_t steps_ = 0;
    bool recycling_set_ = false;
    // Bag items already weighed against what the hero wore.
    std::set<std::weak_ptr<game::InventoryItem>, std::owner_less<>> judged_;
};

}  // namespace app
