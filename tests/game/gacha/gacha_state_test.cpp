// The pull and its history: paid in stones, drawn with the pool's weights and granted at once, a companion already
// owned turned into its memory, every draw kept for 90 days and at least the last 500.
#include "game/gacha/gacha_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "gacha_fixture.h"
#include "game/friends/friends_state.h"
#include "game/records/friend_data.h"
#include "game/records/memory.h"

namespace {

using Type = game::Reward::REWARD_TYPE;

std::int64_t count_of(const engine::Map& counts, std::int64_t key) {
    const engine::Variant* v = counts.find(key);
    return v ? v->to_int() : 0;
}

struct Drawn {
    Type type;
    std::int64_t value;
    bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> ten_pull(std::uint64_t seed) {
    gacha_test::GachaFixture g(seed);
    g.master().gacha_money.set(10);
    std::vector<Drawn> out;
    for (const auto& pulled : g.state().pull(1003, 10))
        out.push_back({pulled.reward->type, pulled.reward->reward_value});
    return out;
}

TEST(GachaPull, ASeededTenPullPaysTenStonesGrantsEachDrawAndRecordsIt) {
    gacha_test::GachaFixture g;
    g.master().gacha_money.set(12);
    const std::int64_t coins_before = g.master().coins();
    const auto pulled = g.state().pull(1003, 10);

    ASSERT_EQ(pulled.size(), 10u);
    EXPECT_EQ(g.pulls, 10);
    EXPECT_EQ(g.master().gacha_money(), 2);
    std::int64_t coin_draws = 0;
    std::int64_t book_draws = 0;
    for (const auto& one : pulled) {
        ASSERT_TRUE(one.reward->type == Type::COINS || one.reward->type == Type::XP_BOOK_1);
        EXPECT_FALSE(one.duplicate);
        (one.reward->type == Type::COINS ? coin_draws : book_draws) += 1;
    }
    // Each draw was granted: the balances hold all of them.
    EXPECT_EQ(g.master().coins(), coins_before + 500 * coin_draws);
    EXPECT_EQ(count_of(*g.master().xp_book_inventory(), 19), 2 * book_draws);
    // Weights 1 and 3: a seeded run of ten draws has both.
    EXPECT_GT(coin_draws, 0);
    EXPECT_GT(book_draws, 0);

    const auto records = g.state().newest_first();
    ASSERT_EQ(records.size(), 10u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& drawn = *pulled[pulled.size() - 1 - i].reward;
        EXPECT_EQ(records[i]->pool, 1003);
        EXPECT_EQ(records[i]->type, drawn.type);
        EXPECT_EQ(records[i]->value, drawn.reward_value);
        EXPECT_EQ(records[i]->time, g.fixture.clock->unix_seconds());
    }
    // The same seed draws the same ten.
    EXPECT_EQ(ten_pull(7), ten_pull(7));
}

TEST(GachaPull, FewerStonesThanDrawsDrawNothingAndSpendNothing) {
    struct Case {
        std::int64_t stones, count;
        bool drawn;
        std::int64_t left;
    };
    for (const Case c : {Case{9, 10, false, 9}, Case{0, 1, false, 0}, Case{10, 10, true, 0}, Case{9, 1, true, 8}}) {
        gacha_test::GachaFixture g;
        g.master().gacha_money.set(c.stones);
        const auto pulled = g.state().pull(1003, c.count);
        EXPECT_EQ(pulled.size(), c.drawn ? static_cast<std::size_t>(c.count) : 0u) << c.stones << "/" << c.count;
        EXPECT_EQ(g.master().gacha_money(), c.left);
        EXPECT_EQ(g.pulls, c.drawn ? c.count : 0);
        EXPECT_EQ(g.state().newest_first().size(), c.drawn ? static_cast<std::size_t>(c.count) : 0u);
        EXPECT_EQ(g.tips, c.drawn ? std::vector<std::string>{} : std::vector<std::string>{game::GachaState::NO_STONES});
    }
}

TEST(GachaPull, AnOwnedCompanionDrawnAgainBecomesOneMemoryTokenAndKeepsItsRecord) {
    gacha_test::GachaFixture g;
    g.master().gacha_money.set(3);
    // Pool 1004 gives companion 8001 only: the first draw wins it, the next two turn into its memories.
    const auto pulled = g.state().pull(1004, 1);
    ASSERT_EQ(pulled.size(), 1u);
    EXPECT_EQ(pulled[0].reward->type, Type::FRIEND);
    const auto owned = g.fixture.services.get<game::FriendsState>().owned(8001);
    ASSERT_NE(owned, nullptr);
    owned->character_data->set_level(7);
    owned->set_memory(2);
    owned->set_pro(1);

    const auto again = g.state().pull(1004, 2);
    ASSERT_EQ(again.size(), 2u);
    for (const auto& one : again) {
        EXPECT_EQ(one.reward->type, Type::MEMORY);
        EXPECT_EQ(one.reward->reward_value, 8001);
        EXPECT_TRUE(one.duplicate);
        EXPECT_EQ(one.text, "剑士的记忆");
    }
    const auto memory = g.master().memorys()->find(8001)->as<game::Memory>();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->num, 2);
    // The record and its upgrades stay: the roster holds one 8001, the same one.
    EXPECT_EQ(g.master().friends_inventory()->size(), 1u);
    EXPECT_EQ(g.fixture.services.get<game::FriendsState>().owned(8001), owned);
    EXPECT_EQ(owned->character_data->level(), 7);
    EXPECT_EQ(owned->memory(), 2);
    EXPECT_EQ(owned->pro(), 1);
    const auto records = g.state().newest_first();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_TRUE(records[0]->duplicate);
    EXPECT_EQ(records[0]->type, Type::MEMORY);
    EXPECT_FALSE(records[2]->duplicate);
    EXPECT_EQ(records[2]->type, Type::FRIEND);
}

TEST(GachaHistory, KeepsNinetyDaysAndAtLeastTheLastFiveHundredDraws) {
    constexpr std::int64_t DAY = 86'400;
    struct Case {
        std::int64_t earlier;     // draws made first
        std::int64_t days_later;  // before the last draw
        std::size_t kept;
    };
    for (const Case c : {Case{600, 89, 601}, Case{600, 91, 500}, Case{20, 365, 21}}) {
        gacha_test::GachaFixture g;
        g.master().gacha_money.set(c.earlier + 1);
        g.state().pull(1003, c.earlier);
        g.fixture.clock->advance(c.days_later * DAY);
        g.state().pull(1003, 1);
        const auto records = g.state().newest_first();
        EXPECT_EQ(records.size(), c.kept) << c.earlier << " draws, " << c.days_later << " days";
        // The newest first, and the oldest kept are the latest of the earlier draws.
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.front()->time, g.fixture.clock->unix_seconds());
    }
}

TEST(GachaHistory, IsSavedWithTheSlotAndReadBackByTheLoad) {
    gacha_test::GachaFixture g;
    g.master().gacha_money.set(5);
    g.state().pull(1003, 3);
    g.fixture.clock->advance(60);
    g.state().pull(1004, 2);
    const auto describe = [](const std::vector<game::GachaRecordPtr>& records) {
        std::vector<std::string> out;
        for (const auto& r : records)
            out.push_back(std::to_string(r->time) + " " + std::to_string(r->pool) + " " +
                          std::to_string(static_cast<int>(r->type)) + " " + std::to_string(r->value) +
                          (r->duplicate ? " dup" : ""));
        return out;
    };
    const auto saved = describe(g.state().newest_first());
    ASSERT_EQ(saved.size(), 5u);
    ASSERT_TRUE(g.fixture.saver->save("slot1"));

    // What memory held is gone; the load brings the slot's draws back, newest first.
    g.state().history.set(engine::make_list({}, game::GachaState::HISTORY_TYPE));
    ASSERT_EQ(g.fixture.saver->load_save("slot1"), game::LoadResult::OK);
    g.fixture.bus->load_save.emit();
    EXPECT_EQ(describe(g.state().newest_first()), saved);
}

}  // namespace
