// The roster's state: granting companions, the line-up saved and re-emitted by every load, and the world spawning
// it in the order the slots were filled; books won from a reward surviving a restart.
#include "game/friends/friends_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/characters/friend.h"
#include "game/characters/player.h"
#include "game/global/tessel_saver.h"
#include "game/records/friend_data.h"
#include "game/rewards/reward.h"
#include "game/world/world_fixture.h"
#include "support/game_fixture.h"

namespace {

using Type = game::Reward::REWARD_TYPE;

struct Emitted : engine::Object {
    explicit Emitted(game::EventBus& bus) {
        bus.changed_friends.connect(*this, [this](const engine::MapPtr& line_up) { line_ups.push_back(line_up); });
    }
    std::vector<engine::MapPtr> line_ups;
};

std::vector<std::pair<std::int64_t, std::int64_t>> entries(const engine::Map& line_up) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const auto& [slot, id] : line_up)
        out.emplace_back(std::get<std::int64_t>(slot), id.is_nil() ? -1 : id.to_int());
    return out;
}

class FriendsStateTest : public ::testing::Test, protected test_support::GameFixture {
protected:
    game::FriendsState& state = services.get<game::FriendsState>();
};

TEST_F(FriendsStateTest, GetFriendGrantsFromTheTableOnceAndAnOwnedIdChangesNothing) {
    bus->get_friend.emit(8005);
    const game::FriendDataPtr won = state.owned(8005);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->name, master->get_friend_data_by_id(8005)->name);
    won->character_data->set_level(9);
    won->set_memory(3);

    // Again through a reward, as the gacha and the check-in grant: the record and its upgrades stay.
    game::Reward(Type::FRIEND, 8005).get_reward(false);
    EXPECT_EQ(state.owned(8005), won);
    EXPECT_EQ(won->character_data->level(), 9);
    EXPECT_EQ(won->memory(), 3);
    EXPECT_EQ(master->friends_inventory()->size(), 1u);

    // An id the table lacks grants nothing; the roster is written either way.
    bus->get_friend.emit(9999);
    EXPECT_EQ(master->friends_inventory()->size(), 1u);
    const engine::MapPtr saved = saver->get_data("friends_inventory_inventory").as_map();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->find(8005)->as<game::FriendData>(), won);
    EXPECT_TRUE(saver->has_key(game::FriendsState::LINE_UP_KEY));
}

TEST_F(FriendsStateTest, DeployingChangesTheLineUpRaisesItAndRefusesWhatIsNotOwned) {
    Emitted emitted(*bus);
    bus->get_friend.emit(8001);
    bus->get_friend.emit(8002);
    state.deploy(3, 8002);
    state.deploy(1, 8001);
    // The same companion may stand in two slots.
    state.deploy(2, 8001);
    ASSERT_EQ(emitted.line_ups.size(), 3u);
    using Entries = std::vector<std::pair<std::int64_t, std::int64_t>>;
    EXPECT_EQ(entries(*emitted.line_ups.back()), (Entries{{3, 8002}, {1, 8001}, {2, 8001}}));
    EXPECT_EQ(state.deployed(2), state.owned(8001));

    state.deploy(3, std::nullopt);
    EXPECT_EQ(entries(*emitted.line_ups.back()), (Entries{{3, -1}, {1, 8001}, {2, 8001}}));
    EXPECT_EQ(state.deployed(3), nullptr);

    // Not owned, or no such slot: nothing changes and nothing is raised.
    state.deploy(1, 8010);
    state.deploy(4, 8001);
    state.deploy(0, 8001);
    EXPECT_EQ(emitted.line_ups.size(), 4u);
    EXPECT_EQ(entries(*saver->get_data(game::FriendsState::LINE_UP_KEY).as_map()),
              (Entries{{3, -1}, {1, 8001}, {2, 8001}}));
}

TEST_F(FriendsStateTest, ALoadRestoresTheRosterAndLineUpOnlyFromASlotThatHasALineUp) {
    // Saved before any companion was won: a slot without a line-up.
    bus->save.emit();
    ASSERT_TRUE(saver->save("slot2"));
    bus->get_friend.emit(8003);
    state.deploy(1, 8003);
    ASSERT_TRUE(saver->save("slot1"));

    // A slot with a line-up replaces both, and the line-up is raised again.
    bus->get_friend.emit(8004);
    state.deploy(1, 8004);
    Emitted emitted(*bus);
    ASSERT_EQ(saver->load_save("slot1"), game::LoadResult::OK);
    bus->load_save.emit();
    EXPECT_EQ(master->friends_inventory()->size(), 1u);
    ASSERT_NE(state.deployed(1), nullptr);
    EXPECT_EQ(state.deployed(1)->id, 8003);
    ASSERT_EQ(emitted.line_ups.size(), 1u);
    EXPECT_EQ(emitted.line_ups[0]->find(1)->to_int(), 8003);

    // A slot without one leaves what is held as it was.
    bus->get_friend.emit(8006);
    ASSERT_EQ(saver->load_save("slot2"), game::LoadResult::OK);
    ASSERT_FALSE(saver->has_key(game::FriendsState::LINE_UP_KEY));
    bus->load_save.emit();
    EXPECT_NE(state.owned(8006), nullptr);
    EXPECT_NE(state.owned(8003), nullptr);
    EXPECT_EQ(emitted.line_ups.size(), 1u);
}

TEST_F(FriendsStateTest, BooksWonFromARewardSurviveARestart) {
    game::Reward(Type::XP_BOOK_2, 4).get_reward(false);
    game::Reward(Type::BOOK_SPEAR, 3).get_reward(false);
    bus->save.emit();
    ASSERT_TRUE(saver->save("slot1"));

    // What memory held is gone, as after a restart; the load reads the slot's file.
    master->xp_book_inventory.reset_to_start();
    master->pole_inventory.reset_to_start();
    ASSERT_EQ(saver->load_save("slot1"), game::LoadResult::OK);
    bus->load_save.emit();
    EXPECT_EQ(master->xp_book_inventory()->find(20)->to_int(), 4);
    EXPECT_EQ(master->pole_inventory()->find(16)->to_int(), 3);
}

// The line-up a slot holds comes back when the world loads it, spawned at the hero's follow points in the order the
// slots were first filled.
class LineUpLoadTest : public world_test::WorldTest {};

TEST_F(LineUpLoadTest, TheWorldSpawnsTheSavedLineUpInInsertionOrderAfterALoad) {
    auto& state = services.get<game::FriendsState>();
    bus->get_friend.emit(8007);
    bus->get_friend.emit(8002);
    state.deploy(2, 8007);
    state.deploy(1, 8002);
    ASSERT_TRUE(saver->save("slot1"));
    // Changed in memory only: the load must bring the slot's line-up back.
    state.deploy(2, std::nullopt);

    master->current_save_slot.set("slot1");
    master->should_load.set(true);
    start_world({});
    frames(2);
    const auto* player = dynamic_cast<game::Player*>(master->player.get());
    ASSERT_NE(player, nullptr);
    std::vector<game::Friend*> field;
    for (engine::Node* child : world->get_children())
        if (auto* f = dynamic_cast<game::Friend*>(child); f && !f->is_queued_for_deletion()) field.push_back(f);
    ASSERT_EQ(field.size(), 2u);
    EXPECT_EQ(field[0]->get_seted_data(), state.owned(8007)->character_data);
    EXPECT_EQ(field[0]->get_target_player_point(), player->get_friend_pos(0));
    EXPECT_EQ(field[1]->get_seted_data(), state.owned(8002)->character_data);
    EXPECT_EQ(field[1]->get_target_player_point(), player->get_friend_pos(1));
}

}  // namespace
