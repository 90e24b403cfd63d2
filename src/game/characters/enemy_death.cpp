// Enemy: death and its pay-outs, and where the dropped item appears on the screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/render/camera_2d.h"
#include "game/characters/enemy.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/items/item_generator.h"

namespace game {

// Each point of fly_count adds a tenth to a base of 4.5 per level. Level 10 with a fly_count of 5
// gives 3 × 10 × 1.5 = 45, times 1.5, so 67.5.
double Enemy::xp_for(std::int64_t level, std::int64_t fly_count) {
    return 3.0 * static_cast<double>(level) * 1.5 * (1 + static_cast<double>(fly_count) * 0.1);
}

// DEAD is set before anything is emitted, so a handler that leads back into die() returns at the
// first check and the rewards are paid once. The pay-outs come before queue_free() because they
// still read this enemy's position and generator.
void Enemy::die() {
    if (current_state_ == STATE::DEAD) return;
    set_current_state(STATE::DEAD);
    set_velocity({0, 0});
    const std::int64_t level = data_ ? data_->level() : 1;

    // Handlers may queue this enemy for removal, never free it outright; the guard keeps that a rule.
    engine::WeakRef<Enemy> self(this);
    engine::service<EventBus>().enemy_die.emit(xp_for(level, engine::service<Master>().fly_count()));
    // Checked after each emit that hands control to outside handlers, as the lines that follow
    // touch members again.
    if (!self) return;
    pay_coins(level);
    add_coin_stack();
    dead.emit();
    if (!self) return;
    maybe_drop_item();
    maybe_give_money();
    maybe_give_potion();
    queue_free();
}

// One roll is multiplied by the level, so the payment moves in steps of the level: at level 5 a
// roll of 3 pays 15 coins, and a roll of 0 pays none.
void Enemy::pay_coins(std::int64_t level) {
    Master& master = engine::service<Master>();
    master.coins.add(level * engine::service<engine::Random>().int_range(0, MAX_COINS_PER_LEVEL));
}

void Enemy::add_coin_stack() {
    engine::Node* world = engine::service<Master>().world.get();
    if (!world) return;
    std::unique_ptr<engine::Node> stack = engine::service<Builder>().build(prefabs::COIN_STACK);
    if (!stack) return;
    if (auto* placed = dynamic_cast<engine::Node2D*>(stack.get())) {
        const auto* world_2d = dynamic_cast<const engine::Node2D*>(world);
        const engine::Vec2 here = get_global_position();
        // The stack has no parent yet, so its position is written in the space of the node it will
        // join. A world that is not a Node2D has no transform to undo, and the global position
        // serves as it is.
        placed->set_position(world_2d ? world_2d->to_local(here) : here);
    }
    // Deaths happen inside overlap reports: new nodes join at the end of the frame.
    world->add_child_deferred(std::move(stack));
}

void Enemy::maybe_drop_item() {
    // The constant works as a percentage: if it were 20, a roll of 35 would end here and a roll of
    // 12 would go on to the drop.
    if (engine::service<engine::Random>().real_range(0, 100) > ITEM_CHANCE) return;
    ItemGenerator* generator = item_generator_.get();
    if (!generator) return;
    InventoryItemPtr item = generator->gen_a_item();
    engine::service<EventBus>().new_drop_item.emit(item, get_drop_item_position());
}

void Enemy::maybe_give_money() {
    auto& random = engine::service<engine::Random>();
    if (random.real_range(0, 100) > MONEY_CHANCE) return;
    const auto moneys = engine::service<Master>().moneys();
    // An empty table must stop here, because the result of pick() is dereferenced below.
    if (!moneys || moneys->empty()) return;
    std::vector<std::string> keys;
    for (const auto& [key, value] : *moneys) keys.push_back(engine::map_key_text(key));
    const std::string key = *random.pick(keys);
    engine::service<EventBus>().get_money.emit(key, random.int_range(1, MAX_MONEY));
}

void Enemy::maybe_give_potion() {
    auto& random = engine::service<engine::Random>();
    // The first roll decides whether there is a potion, the second which kind: 0 gives nothing, 1
    // then 0 gives one "hp", 1 then 1 gives one "mp".
    if (random.int_range(0, 1) == 0) return;
    const char* kind = random.int_range(0, 1) == 0 ? "hp" : "mp";
    engine::service<EventBus>().player_get_healing_potion.emit(kind, 1);
}

// Without a list of positions every spot counts as free. Entries that are not a VEC2 are skipped,
// and a spot exactly DROP_SPACING away is free because the comparison is strict.
bool Enemy::is_position_occupied(engine::Vec2 p) const {
    const auto occupied = engine::service<Master>().occupied_positions();
    if (!occupied) return false;
    for (const engine::Variant& position : occupied->items)
        if (position.kind() == engine::VariantKind::VEC2 && (position.to_vec2() - p).length() < DROP_SPACING)
            return true;
    return false;
}

// Starts from the enemy's place on the screen and returns it untouched when nothing lies near.
// Otherwise each random step is added to the last spot tried, not to the start, so the search can
// wander out of a crowd.
engine::Vec2 Enemy::get_drop_item_position() const {
    engine::Vec2 p = engine::screen_position(*this);
    auto& random = engine::service<engine::Random>();
    while (is_position_occupied(p)) {
        p = p + engine::Vec2{random.real_range(-DROP_SPACING, DROP_SPACING),
                             random.real_range(-DROP_SPACING, DROP_SPACING)};
        // Beyond the corner the first nudge is kept, free or not.
        if (p.x > DROP_SEARCH_LIMIT || p.y > DROP_SEARCH_LIMIT) break;
    }
    return p;
}

}  // namespace game
