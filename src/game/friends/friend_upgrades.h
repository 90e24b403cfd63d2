// The three upgrades of an owned companion, as rules over Master's balances and the companion's record: what
// each costs, what the player holds of each cost, what is missing, the payment and the gain. Levelling with
// experience books is here too (the level-up panel previews and spends through it). No state of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/global/const.h"
#include "game/records/friend_data.h"

namespace game {

class Master;

struct UpgradeCost {
    Const::MONEY_TYPE type = Const::MONEY_TYPE::NONE;
    std::int64_t amount = 0;
};

// One memory token of the companion.
std::vector<UpgradeCost> memory_cost();
// With L the companion's level: 20000 × L coins, 2 × min(L, 8) books of its kind, min(8 L, 20) blue and white.
std::vector<UpgradeCost> specialisation_cost(const FriendData& companion);

// What the player holds of a cost (the companion's memory tokens for MEMORY); 0 for a type that is no cost.
std::int64_t held(const Master& master, Const::MONEY_TYPE type, const FriendData& companion);
// Coins must be more than the cost (a balance equal to it is not enough, as in every shop of the game); every
// other cost is covered by as much as it asks.
bool covers(Const::MONEY_TYPE type, std::int64_t have, std::int64_t amount);
// "金币", "斧之诗", "<companion>的记忆".
std::string cost_name(Const::MONEY_TYPE type, const FriendData& companion);
// The name of a currency, book or item kind as rewards name it ("金币", "普通经验书").
std::string money_name(Const::MONEY_TYPE type);
std::string cost_icon(Const::MONEY_TYPE type);
// The names of the costs not covered, in cost order; empty when all can be paid.
std::vector<std::string> missing_costs(const Master& master, const std::vector<UpgradeCost>& costs,
                                       const FriendData& companion);
// Pays every cost when all are covered (a memory token spent raises the companion's memory, and a record left
// with no token goes); false, with nothing paid, otherwise.
bool pay_costs(Master& master, const std::vector<UpgradeCost>& costs, FriendData& companion);

// The gains: two levels' worth of stats; max hp and magic half again, agility, strength and wisdom doubled (each
// at most 200) and one specialisation more (at most 3).
void restore_memory_gain(FriendData& companion);
void specialise_gain(FriendData& companion);

// --- levelling with experience books
// Experience of one book: 200, 400, 600, 800 for XP_BOOK_1..4, else 0.
double book_xp(Const::MONEY_TYPE book);
// The experience that takes a companion from level n to n + 1: (15 + (n + 1)^3) × 1.07^n.
double level_requirement(std::int64_t level);
// Experience books of kind `book` the player holds.
std::int64_t xp_books_held(const Master& master, Const::MONEY_TYPE book);
// The level `books` books of kind `book` take the companion's stats to: each next level is reached while its
// experience plus the whole total covers that level's requirement (the total is not used up).
std::int64_t level_reached(const CharacterData& stats, Const::MONEY_TYPE book, std::int64_t books);
// Spends `books` books of kind `book` from Master's experience books and levels the stats to level_reached (each
// level with its gains); the next requirement is then the panel's. The levels gained, or nothing, with nothing
// spent, for no book, a count below 1 or above what is held.
std::optional<std::int64_t> spend_xp_books(Master& master, CharacterData& stats, Const::MONEY_TYPE book,
                                           std::int64_t books);

}  // namespace game
