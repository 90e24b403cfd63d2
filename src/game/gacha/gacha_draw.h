// The gacha's pools and its draw, shared by the pull and the published odds so that both read the same weights:
// the pools the page offers, the chooser of a pool, one draw (an owned companion becomes its memory token) and
// each entry's chance. Also the quality a drawn card is framed in. No state of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/global/const.h"
#include "game/items/chooser.h"
#include "game/records/gacha_pool.h"

namespace game {

class Master;

// The page opens on this pool, with every entry of the base pool (1001) after its own.
inline constexpr std::int64_t START_POOL_ID = 1002;

// The pools the page offers, by id: the starting pool first, then the other pools of the table in id order.
std::vector<std::int64_t> offered_pool_ids(const Master& master);
// The pool drawn from for `id`: the starting pool with the base pool's entries, any other its own entries only.
GachaPoolPtr offered_pool(const Master& master, std::int64_t id);

// One (reward, weight) pair per entry, in pool order.
Chooser<RewardPtr> pool_chooser(const GachaPool& pool, engine::Random& random);
// The chance of each entry of the pool for one draw, in pool order (the chooser's own); they add up to 1.
std::vector<double> pool_odds(const GachaPool& pool);

// One line of the published odds: the prize's kind (its group), what it gives, its exact chance per draw and that
// chance in hundredths of a percent as shown, rounded so that the lines of a pool add up to exactly 100.00 %.
struct OddsLine {
    std::string kind;
    std::string text;
    Reward::REWARD_TYPE type = Reward::REWARD_TYPE::NONE;
    std::int64_t value = 0;
    double chance = 0;
    std::int64_t hundredths = 0;
};
// Every prize of the pool once (entries giving the same prize add up), grouped by kind (companions, equipment,
// books, experience books, currencies, stones, coins), in pool order within a group, from the same weights the
// draw uses.
std::vector<OddsLine> published_odds(const Master& master, const GachaPool& pool);
// "12.34%".
std::string percent_text(std::int64_t hundredths);

struct Draw {
    RewardPtr reward;        // what was granted: for an owned companion, its memory token
    bool duplicate = false;  // an owned companion turned into its memory token
};
// Picks one entry; a companion already in the roster becomes a memory token of that companion. Grants nothing.
Draw pick_draw(const Master& master, const GachaPool& pool, engine::Random& random);

// What a draw gave, as its card and the history say it: the companion's name, "<companion>的记忆", or
// "<amount> <name>".
std::string draw_text(Reward::REWARD_TYPE type, std::int64_t value);

// The quality a card of this reward is framed in: a companion's (also of its memory token) by the companion
// table, other rewards by how rare the game makes them (legendary equipment SSR, ...).
Const::FRIEND_QUALITY card_quality(const Master& master, const Reward& reward);

}  // namespace game
