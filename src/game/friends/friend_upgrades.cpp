/*
 * Routes each cost type to the store in Master that holds it: coins, memory records by companion
 * id, skill books, experience books or named currencies. held reads through this routing and
 * pay_costs writes through it, so a new cost type needs a branch in both. Payment and gain are
 * separate calls for memories and specialisation, and the caller must pay first; spend_xp_books
 * does both itself.
 */
#include "game/friends/friend_upgrades.h"

#include <algorithm>
#include <cmath>

#include "game/global/master.h"
#include "game/records/memory.h"
#include "game/rewards/reward.h"

namespace game {

namespace {

using CostType = Const::MONEY_TYPE;

// Holds only while the two enums number their kinds alike; names and icons both depend on it.
Reward::REWARD_TYPE reward_type(CostType type) { return static_cast<Reward::REWARD_TYPE>(static_cast<int>(type)); }

// The currency store is keyed by text, not by enum value. Null means the type is not one of these
// currencies, and callers use that as their test.
const char* money_key(CostType type) {
    switch (type) {
        case CostType::MONEY_WHITE:
            return "white";
        case CostType::MONEY_BLUE:
            return "blue";
        case CostType::MONEY_PURPLE:
            return "purple";
        case CostType::MONEY_YELLOW:
            return "yellow";
        default:
            return nullptr;
    }
}

// Both range tests depend on the enum declaring each group of books in one unbroken run.
bool is_weapon_book(CostType type) { return type >= CostType::BOOK_SWORD && type <= CostType::BOOK_BOW; }
bool is_xp_book(CostType type) { return type >= CostType::XP_BOOK_1 && type <= CostType::XP_BOOK_4; }

// A missing key counts as 0, so a kind never owned needs no entry.
std::int64_t count_in(const engine::Map& counts, const engine::MapKey& key) {
    const engine::Variant* v = counts.find(key);
    return v ? v->to_int() : 0;
}

MemoryPtr memory_of(const Master& master, std::int64_t friend_id) {
    const engine::Variant* held = master.memorys()->find(friend_id);
    return held ? held->as<Memory>() : nullptr;
}

// Does not stop at zero: callers must have compared the holding with the amount first.
void take(Field<engine::MapPtr>& counts, const engine::MapKey& key, std::int64_t amount) {
    counts.modify([&](engine::Map& m) { m[key] = count_in(m, key) - amount; });
}

// Without a token record nothing changes, the memory count included. The count rises by one per
// payment, matching the single token memory_cost asks.
void spend_memory(Master& master, FriendData& companion, std::int64_t amount) {
    const MemoryPtr memory = memory_of(master, companion.id);
    if (!memory) return;
    master.memorys.modify([&](engine::Map& memorys) {
        memory->num -= amount;
        if (memory->num <= 0) memorys.erase(companion.id);
    });
    companion.set_memory(companion.memory() + 1);
}

}  // namespace

std::vector<UpgradeCost> memory_cost() { return {{CostType::MEMORY, 1}}; }

// Without stats the level counts as 1: 20000 coins, 2 books and 8 of each currency. The currencies
// reach their cap of 20 at level 3 and the books theirs of 16 at level 8, while coins keep
// growing: level 10 asks 200000, 16 and 20.
std::vector<UpgradeCost> specialisation_cost(const FriendData& companion) {
    const std::int64_t level = companion.character_data ? companion.character_data->level() : 1;
    const std::int64_t currency = std::min<std::int64_t>(level * 8, 20);
    return {{CostType::COIN, 20000 * level},
            {companion.need_pole, 2 * std::min<std::int64_t>(level, 8)},
            {CostType::MONEY_BLUE, currency},
            {CostType::MONEY_WHITE, currency}};
}

std::int64_t held(const Master& master, CostType type, const FriendData& companion) {
    if (type == CostType::COIN) return master.coins();
    if (type == CostType::MEMORY) {
        const MemoryPtr memory = memory_of(master, companion.id);
        return memory ? memory->num : 0;
    }
    if (is_weapon_book(type)) return count_in(*master.pole_inventory(), static_cast<std::int64_t>(type));
    if (is_xp_book(type)) return xp_books_held(master, type);
    if (const char* key = money_key(type)) return count_in(*master.moneys(), std::string(key));
    return 0;
}

// 20000 coins do not cover a cost of 20000, but 20001 do; 2 books cover a cost of 2.
bool covers(CostType type, std::int64_t have, std::int64_t amount) {
    return type == CostType::COIN ? have > amount : have >= amount;
}

std::string cost_name(CostType type, const FriendData& companion) {
    if (type == CostType::MEMORY) return companion.name + "的记忆";
    return money_name(type);
}

std::string money_name(CostType type) { return Reward::get_string(reward_type(type)); }

std::string cost_icon(CostType type) { return Reward::get_reward_icon_path(reward_type(type)); }

// Each cost is compared with the full holding on its own, so a list should name a type no more
// than once.
std::vector<std::string> missing_costs(const Master& master, const std::vector<UpgradeCost>& costs,
                                       const FriendData& companion) {
    std::vector<std::string> out;
    for (const UpgradeCost& cost : costs)
        if (!covers(cost.type, held(master, cost.type, companion), cost.amount))
            out.push_back(cost_name(cost.type, companion));
    return out;
}

// All costs are checked before the first is taken, so a refusal leaves every balance as it was. A
// type with no store is held as 0, so a positive amount of it stops here.
bool pay_costs(Master& master, const std::vector<UpgradeCost>& costs, FriendData& companion) {
    if (!missing_costs(master, costs, companion).empty()) return false;
    for (const UpgradeCost& cost : costs) {
        if (cost.type == CostType::COIN) {
            master.coins.add(-cost.amount);
        } else if (cost.type == CostType::MEMORY) {
            spend_memory(master, companion, cost.amount);
        } else if (is_weapon_book(cost.type)) {
            take(master.pole_inventory, static_cast<std::int64_t>(cost.type), cost.amount);
        } else if (is_xp_book(cost.type)) {
            take(master.xp_book_inventory, static_cast<std::int64_t>(cost.type), cost.amount);
        } else if (const char* key = money_key(cost.type)) {
            take(master.moneys, std::string(key), cost.amount);
        }
    }
    return true;
}

// Changes stats only: the memory count has already been raised by spend_memory during payment.
void restore_memory_gain(FriendData& companion) {
    if (companion.character_data) companion.character_data->set_property_from_const_level(2);
}

// The specialisation count rises even when there are no stats to improve. With them, a max hp of
// 100 becomes 150 and a strength of 30 becomes 60.
void specialise_gain(FriendData& companion) {
    companion.set_pro(companion.pro() + 1);
    CharacterData* stats = companion.character_data.get();
    if (!stats) return;
    stats->set_max_hp(stats->max_hp() * 1.5);
    stats->set_max_magic(stats->max_magic() * 1.5);
    stats->set_agility(stats->agility() * 2);
    stats->set_strength(stats->strength() * 2);
    stats->set_wisdom(stats->wisdom() * 2);
}

double book_xp(CostType book) {
    switch (book) {
        case CostType::XP_BOOK_1:
            return 200;
        case CostType::XP_BOOK_2:
            return 400;
        case CostType::XP_BOOK_3:
            return 600;
        case CostType::XP_BOOK_4:
            return 800;
        default:
            return 0;
    }
}

// Level 1 gives (15 + 8) × 1.07 = 24.61 and level 2 gives (15 + 27) × 1.1449, about 48.09.
double level_requirement(std::int64_t level) {
    const double n = static_cast<double>(level);
    return (15 + std::pow(n + 1, 3)) * std::pow(1.07, n);
}

std::int64_t xp_books_held(const Master& master, CostType book) {
    return is_xp_book(book) ? count_in(*master.xp_book_inventory(), static_cast<std::int64_t>(book)) : 0;
}

// One XP_BOOK_1 at level 1 with no experience makes a total of 200. That covers 24.61, 48.09,
// 96.78 and 183.51 but not the 323.99 of level 5, so the result is 5. A negative count adds
// nothing. Changes no stats, so it also serves as a preview.
std::int64_t level_reached(const CharacterData& stats, CostType book, std::int64_t books) {
    const double total = stats.now_xp() + book_xp(book) * static_cast<double>(std::max<std::int64_t>(books, 0));
    std::int64_t level = stats.level();
    // The requirement grows past any total.
    while (total >= level_requirement(level)) ++level;
    return level;
}

std::optional<std::int64_t> spend_xp_books(Master& master, CharacterData& stats, CostType book, std::int64_t books) {
    if (!is_xp_book(book) || books < 1 || xp_books_held(master, book) < books) return std::nullopt;
    const std::int64_t from = stats.level();
    // Fixed before the first level_up, so nothing that call does to the stats can move the target.
    const std::int64_t target = level_reached(stats, book, books);
    take(master.xp_book_inventory, static_cast<std::int64_t>(book), books);
    while (stats.level() < target) stats.level_up();
    // Written after the last level_up, so the stored requirement is the one for the final level,
    // for example 323.99 at level 5.
    stats.set_next_level_xp(level_requirement(stats.level()));
    return stats.level() - from;
}

}  // namespace game
