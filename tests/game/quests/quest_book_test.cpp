// The quest book over a started game: the chain advancing through its button and locking at its end, the daily
// quests paying once and lighting the red dot, and their renewal decided at the load against the slot's leave time
// on the fake clock.
#include "game/quests/quest_book.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/random.h"
#include "game/records/dungeon_data.h"
#include "game/resources/time_resource.h"
#include "support/game_fixture.h"

namespace {

using game::QuestBook;
using game::QuestResource;
using QuestType = QuestResource::QUEST_TYPE;
constexpr std::int64_t QUEST_DAY = 86'400;
// Completing the quest with this id finishes the chain instead of showing a next quest.
constexpr std::int64_t LAST_CHAIN_QUEST = 5042;

class QuestBookTest : public ::testing::Test {
protected:
    QuestBookTest() {
        // The connection belongs to bus_listener, and each signal adds one, so red_dots counts how
        // often the dot was asked for and not whether it is lit.
        bus.show_every_day_quest_red_point.connect(*bus_listener, [this] { ++red_dots; });
        // Noon: a day's hours lie on both sides.
        f.clock->set(f.clock->unix_seconds() + 12 * 3600);
    }

    void load() { f.bus->load_save.emit(); }
    // The slot as saved at `at` (unix seconds): the game state's leave time.
    void leave_at(std::int64_t at) { f.master->last_leave_time.set(game::TimeResource::at(*f.clock, at)); }
    // Builds a quest that neither the saver nor the book knows yet; a test puts it into the slot
    // data under a key, and the next load hands it to the book. The reward is fixed at 300 coins,
    // which is where the coins + 300 in the tests comes from.
    std::shared_ptr<QuestResource> quest(std::int64_t id, QuestType type, std::int64_t need, std::int64_t count = 0) {
        auto q = std::make_shared<QuestResource>();
        q->id = id;
        q->name = "任务";
        q->type = type;
        q->need_value = need;
        q->reward = std::make_shared<game::Reward>(game::Reward::REWARD_TYPE::COINS, 300);
        q->set_current_value(count);
        return q;
    }
    void kill(int n) {
        for (int i = 0; i < n; ++i) f.bus->enemy_die.emit(1.0);
    }

    // Must stay above bus and book, which are initialised from it in the order of declaration.
    // Destruction runs the other way round, so the listener goes before the bus it is connected
    // to.
    test_support::GameFixture f;
    game::EventBus& bus = *f.bus;
    QuestBook& book = f.services.get<QuestBook>();
    std::unique_ptr<engine::Object> bus_listener = std::make_unique<engine::Object>();
    int red_dots = 0;
};

TEST_F(QuestBookTest, ALoadedChainQuestCountsTheSignalOfItsKind) {
    using Raise = std::function<void(game::EventBus&)>;
    const struct {
        QuestType type;
        Raise raise;
        int counted;
    } cases[] = {
        {QuestType::KILL_ENEMY, [](game::EventBus& b) { b.enemy_die.emit(3.0); }, 1},
        {QuestType::ENHANCE_QUIPMENT, [](game::EventBus& b) { b.enhance_a_equipment.emit(); }, 1},
        {QuestType::LEVEL_UP, [](game::EventBus& b) { b.player_level_up.emit(); }, 1},
        {QuestType::BATTLE_DUNGEON,
         [](game::EventBus& b) { b.enter_dungeon.emit(std::make_shared<game::DungeonData>()); }, 1},
        {QuestType::BATTLE_DUNGEON_AND_SUCCESS, [](game::EventBus& b) { b.enter_dungeon_and_success.emit(); }, 1},
        {QuestType::GACHA, [](game::EventBus& b) { b.gacha_pull_1.emit(); }, 1},
        // A start and two floors.
        {QuestType::CLIMB_TOWER,
         [](game::EventBus& b) {
             b.start_climb_tower.emit();
             b.go_to_next_tower_level.emit();
             b.go_to_next_tower_level.emit();
         },
         3},
        {QuestType::RECYCLE_EQUIPMENT, [](game::EventBus& b) { b.recycle_equipment.emit(); }, 1},
        {QuestType::GET_GOLD_EQUIPMENT, [](game::EventBus& b) { b.player_getd_gold_equipment.emit(); }, 1},
        {QuestType::USE_HP_POTION, [](game::EventBus& b) { b.use_hp_potion.emit(); }, 1},
        {QuestType::USE_MP_POTION, [](game::EventBus& b) { b.use_mp_potion.emit(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new quest and a load per case start each count from zero. The target of 50 lies far
        // above the counts of 1 and 3, so reaching the target plays no part here.
        f.saver->set_data(QuestBook::CURRENT_QUEST_KEY, quest(5003, c.type, 50));
        load();
        c.raise(bus);
        // Another kind's signal leaves it alone.
        if (c.type != QuestType::USE_MP_POTION) bus.use_mp_potion.emit();
        // Each guard leaves out only the quest's own signal, so a potion quest still meets the
        // other potion's. Without this one the USE_HP_POTION case would count 2 instead of 1.
        if (c.type != QuestType::USE_HP_POTION) bus.use_hp_potion.emit();
        EXPECT_EQ(book.current_quest()->current_value(), c.counted);
    }
}

TEST_F(QuestBookTest, TheChainPaysOnlyAtItsTargetThenShowsTheNextQuestFromZero) {
    load();  // a new slot
    ASSERT_TRUE(book.current_quest());
    EXPECT_EQ(book.current_quest()->id, QuestBook::FIRST_QUEST_ID);
    const std::int64_t need = book.current_quest()->need_value;
    const std::int64_t coins = f.master->coins();
    // One kill short of the target: with a target of 10 this is nine kills, and the two further
    // ones below make eleven.
    kill(static_cast<int>(need) - 1);
    EXPECT_FALSE(book.complete_current());
    EXPECT_EQ(f.master->coins(), coins);
    kill(2);  // past the target it stays completable
    EXPECT_EQ(book.current_quest()->current_value(), need + 1);
    EXPECT_TRUE(book.complete_current());
    EXPECT_EQ(f.master->coins(), coins + 300);
    EXPECT_EQ(book.current_quest()->id, QuestBook::FIRST_QUEST_ID + 1);
    EXPECT_EQ(book.current_quest()->current_value(), 0);
    // The next quest is already in the slot data, and it is the same object the book holds, so
    // counts made from now on are in the data without another set_data.
    EXPECT_EQ(f.saver->get_data(QuestBook::CURRENT_QUEST_KEY).as<QuestResource>(), book.current_quest());
}

TEST_F(QuestBookTest, TheLastQuestOfTheChainPaysOnceAndStaysLockedAcrossALoad) {
    // Stored at 5 of 5, so it can be completed straight after the load without a kill.
    f.saver->set_data(QuestBook::CURRENT_QUEST_KEY, quest(LAST_CHAIN_QUEST, QuestType::KILL_ENEMY, 5, 5));
    load();
    EXPECT_FALSE(book.chain_finished());
    const std::int64_t coins = f.master->coins();
    EXPECT_TRUE(book.complete_current());
    EXPECT_EQ(f.master->coins(), coins + 300);
    EXPECT_TRUE(book.chain_finished());
    // Four times the target of 5, so a finished chain that could still be completed by counting
    // would pay a second time here.
    kill(20);
    EXPECT_FALSE(book.complete_current());
    // The finished state has to come back from the slot data; if it lived only in the book's
    // memory, this load would open the last quest again.
    load();
    EXPECT_TRUE(book.chain_finished());
    EXPECT_FALSE(book.complete_current());
    EXPECT_EQ(f.master->coins(), coins + 300);
}

TEST_F(QuestBookTest, AnAscensionStartsTheChainAgainAndKeepsTheDailyQuests) {
    load();
    book.ensure_daily_quests();
    const auto daily = book.daily_quest("1");
    f.saver->set_data(QuestBook::CURRENT_QUEST_KEY, quest(5010, QuestType::KILL_ENEMY, 5, 3));
    // Sets the ascension flag in the slot data directly, as a load would find it. The load then
    // starts the chain at its first quest, although quest 5010 is stored with 3 of 5.
    f.saver->set_data(std::string(f.master->flyed_just_now.key()), true);
    load();
    EXPECT_EQ(book.current_quest()->id, QuestBook::FIRST_QUEST_ID);
    EXPECT_EQ(book.current_quest()->current_value(), 0);
    // Compares the objects and not their contents: a daily quest drawn anew would fail even if it
    // looked the same.
    EXPECT_EQ(book.daily_quest("1"), daily);
}

TEST_F(QuestBookTest, ADailyQuestPaysOnceAndLightsTheDotUntilItIsTaken) {
    f.saver->set_data(QuestBook::daily_key("2"), quest(1, QuestType::KILL_ENEMY, 3));
    load();
    // Cleared after the load, so that only signals raised by the kills below are counted.
    red_dots = 0;
    kill(2);
    EXPECT_EQ(red_dots, 0);
    EXPECT_FALSE(book.complete_daily("2"));
    kill(1);
    EXPECT_EQ(red_dots, 1);
    kill(1);
    EXPECT_EQ(red_dots, 2);  // again on every further count, as long as it waits
    const std::int64_t coins = f.master->coins();
    EXPECT_TRUE(book.complete_daily("2"));
    EXPECT_FALSE(book.complete_daily("2"));
    EXPECT_EQ(f.master->coins(), coins + 300);
    // Once the reward is taken, further kills ask for no dot, so the tally stays at the 2 reached
    // while the reward was waiting.
    kill(5);
    EXPECT_EQ(red_dots, 2);
    load();  // the done state came back with it
    EXPECT_TRUE(book.daily_quest("2")->done);
    EXPECT_FALSE(book.complete_daily("2"));
    EXPECT_EQ(f.master->coins(), coins + 300);
}

TEST_F(QuestBookTest, ASecondLoadOfTheSameSlotLightsTheDotOnceACount) {
    f.saver->set_data(QuestBook::daily_key("1"), quest(1, QuestType::KILL_ENEMY, 1));
    load();
    load();  // the store hands back the very quest the book holds
    red_dots = 0;
    // With a target of 1 the first kill already lights the dot. If the second load had connected
    // the same quest once more, this one kill would count 2 or ask for the dot twice.
    kill(1);
    EXPECT_EQ(red_dots, 1);
    EXPECT_EQ(book.daily_quest("1")->current_value(), 1);
}

TEST_F(QuestBookTest, AWorldsStartAndASlotWithoutDailyQuestsDrawNothingUntilThePageAsks) {
    engine::Random& random = f.services.get<engine::Random>();
    // The copy tells the number the shared generator will give next without moving the generator
    // itself. A single draw by begin_world() or load() would make the comparison below fail.
    engine::Random untouched = random;
    const double next = untouched.unit();
    book.begin_world();
    load();
    EXPECT_EQ(book.current_quest()->id, QuestBook::FIRST_QUEST_ID);
    EXPECT_FALSE(book.daily_quest("1"));
    EXPECT_EQ(random.unit(), next);  // the seeded sequence is the same as without quests
    // Only this call draws; after it each of the daily ids has a quest.
    book.ensure_daily_quests();
    for (std::string_view id : QuestBook::DAILY_IDS) EXPECT_TRUE(book.daily_quest(id)) << id;
}

TEST_F(QuestBookTest, DailyQuestsRenewOnTheFirstLoadOfALaterDayOnly) {
    // It is noon, so six hours back is 06:00 of the same day and fourteen hours back is 22:00 of
    // the day before. The second is less than 24 hours ago and still renews: the change of date
    // decides, not the time passed.
    const std::int64_t now = f.clock->unix_seconds();
    const struct {
        const char* name;
        std::optional<std::int64_t> left;  // the slot's leave time; none for a slot never left
        bool renewed;
    } cases[] = {
        {"never left", std::nullopt, false},
        {"left this morning", now - 6 * 3600, false},
        {"left yesterday evening", now - 14 * 3600, true},
        {"left days ago", now - 3 * QUEST_DAY, true},
        {"left tomorrow: the clock was set back", now + QUEST_DAY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own game, so the leave time and the quests of one case cannot reach
        // the next.
        test_support::GameFixture g;
        g.clock->set(now);
        QuestBook& b = g.services.get<QuestBook>();
        g.bus->load_save.emit();
        b.ensure_daily_quests();
        const auto before = b.daily_quest("1");
        ASSERT_TRUE(before);
        // Written after the quests are drawn and before the second load, because that load is
        // where the leave time is compared with the clock.
        if (c.left) g.master->last_leave_time.set(game::TimeResource::at(*g.clock, *c.left));
        g.bus->load_save.emit();
        // A renewal replaces the quest objects, so unequal pointers mean renewed, even if the same
        // kind of quest were drawn again.
        EXPECT_EQ(b.daily_quest("1") != before, c.renewed);
        for (std::string_view id : QuestBook::DAILY_IDS) EXPECT_TRUE(b.daily_quest(id)) << id;
        // Nothing is drawn for a world that a slot's load then fills.
        if (!c.renewed) {
            EXPECT_EQ(b.daily_quest("1"), before);
        }
    }
}

TEST_F(QuestBookTest, AClockSetForwardRenewsOnceAndSetBackAgainRenewsNothing) {
    leave_at(f.clock->unix_seconds());
    load();
    book.ensure_daily_quests();
    const auto today = book.daily_quest("3");
    // The slot was left on the first day, so the next load falls on a later day and renews once.
    f.clock->advance(QUEST_DAY);
    load();
    const auto tomorrow = book.daily_quest("3");
    EXPECT_NE(tomorrow, today);
    f.bus->save.emit();  // the periodic save writes the leave time
    load();
    EXPECT_EQ(book.daily_quest("3"), tomorrow);
    // Back on the first day, a save is made with the earlier time before the load. Neither that
    // load nor the one after the clock moves on may renew, as the quests of the later day were
    // already handed out; otherwise moving the clock to and fro would give new rewards each time.
    f.clock->advance(-QUEST_DAY);
    f.bus->save.emit();
    load();
    EXPECT_EQ(book.daily_quest("3"), tomorrow);
    f.clock->advance(QUEST_DAY);  // the real day reaches the one already played
    load();
    EXPECT_EQ(book.daily_quest("3"), tomorrow);
}

}  // namespace
