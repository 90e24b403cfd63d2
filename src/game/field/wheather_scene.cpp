/*
 * Ties a weather's life to its hold on the hero: arrive() runs once the node is ready, and
 * disappear() settles the debt before the node goes. take_from_hero() records whose stat was
 * lowered, through which accessors and by how much, and give_back() undoes exactly that.
 */
#include "game/field/wheather_scene.h"

#include "engine/core/services.h"
#include "game/characters/player.h"
#include "game/global/master.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

const engine::ClassInfo& WheatherScene::static_class_info() {
    using W = WheatherScene;
    static const engine::ClassInfo info =
        std::move(engine::ClassInfo("WheatherScene", &engine::Node::static_class_info())
                      .field("wheather_info", &W::wheather_info));
    return info;
}

void WheatherScene::ready() { arrive(); }

void WheatherScene::disappear() {
    give_back();
    queue_free();
}

Player* WheatherScene::hero() { return dynamic_cast<Player*>(engine::service<Master>().player.get()); }

CharacterDataPtr WheatherScene::hero_base_record() {
    const Player* player = hero();
    if (!player) return nullptr;
    if (const TesselBuffManager* manager = player->get_buff_manager()) return manager->compute_data();
    return player->get_compute_data();
}

void WheatherScene::take_from_hero(const char* property, StatGetter get, StatSetter set, double amount) {
    const CharacterDataPtr record = hero_base_record();
    if (!record) return;
    const double before = ((*record).*get)();
    ((*record).*set)(before - amount);
    // The drop is read back from the record instead of assumed. With a stat of 10, an amount of 15
    // and a setter that stops at 0, taken_ is 10, not 15. Only one drop is remembered, so
    // give_back() must come before another take.
    taken_ = before - ((*record).*get)();
    taken_from_ = record;
    taken_get_ = get;
    taken_set_ = set;
    if (Player* player = hero()) player->add_temporary_change(this, property, -taken_);
}

void WheatherScene::give_back() {
    // Only the record the drop came from is owed; a record that is gone owes nothing.
    if (const CharacterDataPtr record = taken_from_.lock()) ((*record).*taken_set_)(((*record).*taken_get_)() + taken_);
    // With the record forgotten, a second call adds nothing.
    taken_from_.reset();
    taken_ = 0;
    if (Player* player = hero()) player->remove_temporary_change(this);
}

}  // namespace game
