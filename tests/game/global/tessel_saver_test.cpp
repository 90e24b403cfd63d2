/*
 * Checks the save store by writing real slot files in temporary folders and reading them back.
 * Values go into a saver's active set with set_data(), save() writes that set to a slot's SQLite
 * file, and a second saver built on the same folder loads it, so what it returns must have come
 * from disk. Other tests change or damage the files from outside, through SQLite or as raw bytes,
 * and check that the saver refuses them, leaves them and their backups as they were, and can
 * restore a good backup. The save signal is queued by save() and delivered by flush_signals(), so
 * tests that count it must flush first.
 */
#include "game/global/tessel_saver.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "support/damaged_saves.h"
#include "support/temp_dir.h"

using namespace engine;
using game::LoadResult;
using game::TesselSaver;
using test_support::TempDir;

namespace {

// A small record with a text, a number and a nested map, enough to check that a record and what it
// holds survive a save.
class Item : public RecordOf<Item> {
public:
    std::string name;
    std::int64_t count = 1;
    MapPtr affixes = make_map();
    // The description is built once, on the first call, by the lambda that initialises the static.
    // Each name is bound to a member pointer.
    static const ClassInfo& static_class_info() {
        static const ClassInfo info = [] {
            ClassInfo i("Item");
            i.field("name", &Item::name).field("count", &Item::count).field("affixes", &Item::affixes);
            return i;
        }();
        return info;
    }
};

// Shares one folder and one type registry among the savers of a test, so that several savers can
// look at the same files.
class TesselSaverTest : public ::testing::Test {
protected:
    // Item is registered before a test can make a saver, because the savers are given this
    // registry to work with.
    TesselSaverTest() {
        types.add<Item>();
        set_log_quiet(true);
    }
    ~TesselSaverTest() override { set_log_quiet(false); }

    // Nothing here creates this folder; the first save of a saver does.
    std::filesystem::path root() const { return dir / "saves"; }
    // A fresh store, as after restarting the game.
    TesselSaver fresh() const { return TesselSaver(root(), types); }

    TempDir dir;
    // The savers are locals of the tests, so they are gone before the registry and the folder are
    // destroyed.
    RecordTypes types;
};

}  // namespace

TEST_F(TesselSaverTest, EachKindComesBackFromASlotAsItWasSet) {
    auto sword = std::make_shared<Item>();
    sword->name = "青锋剑";
    sword->count = 2;
    sword->affixes->set(std::int64_t{1}, 0.5);
    // One map holds an integer key and a text key, so a save that turned 7 into "7" would fail the
    // comparison.
    auto int_keys = make_map();
    int_keys->set(std::int64_t{7}, "seven");
    int_keys->set("name", "text");
    const struct {
        const char* key;
        Variant value;
    } cases[] = {
        {"nothing", Variant()},
        {"flag", true},
        {"level", 12},
        {"speed", 2.0},
        {"title", "飞升"},
        {"spot", Vec2{1, 2}},
        {"days", make_list({1, 2, 3})},
        {"bag", make_list({sword}, "Item")},
        {"checked", int_keys},
    };
    TesselSaver saver = fresh();
    for (const auto& c : cases) saver.set_data(c.key, c.value);
    ASSERT_TRUE(saver.save(saver.save_path()));

    TesselSaver later = fresh();
    // Nothing is read until load_save(), so the values checked below cannot be left over from
    // memory.
    EXPECT_FALSE(later.has_key("level"));
    ASSERT_EQ(later.load_save("slot1"), LoadResult::OK);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // This matters for "nothing": its value reads as nil just as an unset key does, and only
        // has_key() tells the two apart.
        EXPECT_TRUE(later.has_key(c.key));
        const Variant v = later.get_data(c.key);
        // The kind is compared as well as the value, so 2.0 must not come back as an integer 2.
        EXPECT_EQ(v.kind(), c.value.kind());
        // Only "bag" has an element type. Its Item comes back as a new object, so its fields are
        // compared one by one after the loop.
        if (c.value.kind() != VariantKind::LIST || c.value.as_list()->element_type.empty()) {
            EXPECT_TRUE(v == c.value) << v.describe();
        }
    }
    const auto bag = later.get_data("bag").as_list();
    EXPECT_EQ(bag->element_type, "Item");
    const auto item = bag->items.at(0).as<Item>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, "青锋剑");
    EXPECT_EQ(item->count, 2);
    // The lookup is tested before it is dereferenced, so a lost key fails the check instead of
    // crashing the test.
    EXPECT_TRUE(item->affixes->find(std::int64_t{1}) && *item->affixes->find(std::int64_t{1}) == Variant(0.5));
}

TEST_F(TesselSaverTest, ChangesMadeInPlaceAfterSetDataAreSaved) {
    TesselSaver saver = fresh();
    auto list = make_list({1});
    auto map = make_map();
    auto item = std::make_shared<Item>();
    saver.set_data("list", list);
    saver.set_data("map", map);
    saver.set_data("item", item);
    // The saver is not told of these three changes. They reach the file because the active set
    // holds the same list, map and record as the test does.
    list->items.push_back(2);
    map->set(std::int64_t{5}, "five");
    item->count = 99;
    EXPECT_EQ(saver.get_data("item").as_record(), item);  // the object itself, not a copy
    ASSERT_TRUE(saver.save("slot2"));

    TesselSaver later = fresh();
    ASSERT_EQ(later.load_save("slot2"), LoadResult::OK);
    EXPECT_TRUE(later.get_data("list") == Variant(make_list({1, 2})));
    EXPECT_EQ(later.get_data("map").as_map()->find(std::int64_t{5})->to_text(), "five");
    EXPECT_EQ(later.get_data("item").as<Item>()->count, 99);
}

TEST_F(TesselSaverTest, LaterSavesOfTheSameSlotKeepEveryChangeAndTheOrderKeysWereFirstSet) {
    TesselSaver saver = fresh();
    auto item = std::make_shared<Item>();
    auto list = make_list({1});
    saver.set_data("coins", 1);
    saver.set_data("item", item);
    saver.set_data("list", list);
    ASSERT_TRUE(saver.save("slot1"));
    // Changed in place, by set_data, newly set, and nothing at all: each save must leave the file equal to the set.
    item->affixes->set("fire", 2);
    // Only a map inside the record has changed since the last save, and no set_data() call
    // announced it.
    ASSERT_TRUE(saver.save("slot1"));
    saver.set_data("coins", 2);
    saver.set_data("late", "new");
    list->items.push_back(2);
    ASSERT_TRUE(saver.save("slot1"));
    // A save with no change at all must also succeed and leave the rows as they are.
    ASSERT_TRUE(saver.save("slot1"));

    TesselSaver later = fresh();
    ASSERT_EQ(later.load_save("slot1"), LoadResult::OK);
    EXPECT_TRUE(later.get_data("coins") == Variant(2));
    EXPECT_TRUE(later.get_data("item").as<Item>()->affixes->find("fire")->to_int() == 2);
    EXPECT_TRUE(later.get_data("list") == Variant(make_list({1, 2})));
    EXPECT_TRUE(later.get_data("late") == Variant("new"));
    std::vector<std::string> keys;
    // The rows are read straight from the file to see their order. Setting "coins" a second time
    // keeps it first, and "late", first set after two saves, comes last.
    for (const auto& [key, text] : read_slot(saver.slot_file("slot1")).entries) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"coins", "item", "list", "late"}));
}

TEST_F(TesselSaverTest, ARowAnotherProgramChangedIsWrittenAgain) {
    TesselSaver saver = fresh();
    saver.set_data("coins", 5);
    saver.set_data("name", "甲");
    ASSERT_TRUE(saver.save("slot1"));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(saver.slot_file("slot1").c_str(), &db), SQLITE_OK);
        // The saver still holds 5 for this key and has no part in this change, so the file and its
        // memory now disagree.
        ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET value = '999999' WHERE key = 'coins'", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Only "name" changes in memory. A save that wrote just the keys changed since its last one
    // would leave 999999 in the file, but the file must end up equal to the active set.
    saver.set_data("name", "乙");
    ASSERT_TRUE(saver.save("slot1"));
    EXPECT_TRUE(saver.get_data_but_load("coins", "slot1") == Variant(5));
    EXPECT_TRUE(saver.get_data_but_load("name", "slot1") == Variant("乙"));
}

TEST_F(TesselSaverTest, KeysNeverSetReadAsNil) {
    TesselSaver saver = fresh();
    EXPECT_TRUE(saver.get_data("tower_best_level").is_nil());
    EXPECT_TRUE(saver.get_data("tower_best_level", "slot1").is_nil());
    EXPECT_FALSE(saver.has_key("tower_best_level"));
    // A key set to nil is present, although get_data() gives the same answer as before; has_key()
    // is the way to tell.
    saver.set_data("tower_best_level", Variant());
    EXPECT_TRUE(saver.has_key("tower_best_level"));
}

TEST_F(TesselSaverTest, LoadingReplacesTheActiveSet) {
    TesselSaver saver = fresh();
    saver.set_data("a", 1);
    ASSERT_TRUE(saver.save("slot1"));
    // Set after the save, so it exists in memory only and the load has to drop it.
    saver.set_data("b", 2);
    ASSERT_EQ(saver.load_save("slot1"), LoadResult::OK);
    EXPECT_FALSE(saver.has_key("b"));
    // Loading a slot without a file also replaces the active set, with an empty one. A damaged
    // slot differs: there the set in memory is kept.
    EXPECT_EQ(saver.load_save("slot3"), LoadResult::EMPTY);
    EXPECT_FALSE(saver.has_key("a"));
}

TEST_F(TesselSaverTest, GetDataButLoadReadsTheSlotAndLeavesTheActiveSet) {
    TesselSaver saver = fresh();
    saver.set_data("coins", 2);
    ASSERT_TRUE(saver.save("slot2"));
    saver.set_data("coins", 1);
    EXPECT_TRUE(saver.get_data_but_load("coins", "slot2") == Variant(2));
    EXPECT_TRUE(saver.get_data("coins") == Variant(1));
    // A key missing from the slot and a slot missing altogether both read as nil.
    EXPECT_TRUE(saver.get_data_but_load("gems", "slot2").is_nil());
    EXPECT_TRUE(saver.get_data_but_load("coins", "slot3").is_nil());
    EXPECT_FALSE(saver.has_key("gems"));
}

TEST_F(TesselSaverTest, DeletedSlotsHoldNothing) {
    TesselSaver saver = fresh();
    saver.set_data("a", 1);
    ASSERT_TRUE(saver.save("slot1"));
    ASSERT_TRUE(saver.save("slot1"));  // leaves a backup too
    EXPECT_EQ(saver.slot_status("slot1"), SlotStatus::OK);
    EXPECT_TRUE(saver.del_save("slot1"));
    EXPECT_EQ(saver.slot_status("slot1"), SlotStatus::MISSING);
    EXPECT_TRUE(saver.get_data_but_load("a", "slot1").is_nil());
    // No file of any kind may remain, so the backup left by the second save has to go with the
    // slot.
    EXPECT_TRUE(dir.files().empty());
    EXPECT_TRUE(saver.has_key("a"));  // the active set stays
}

TEST_F(TesselSaverTest, SlotTextsMapToTheirFilesAndAnythingElseToTheRootSlot) {
    TesselSaver saver = fresh();
    EXPECT_EQ(saver.save_path(), "slot1");
    EXPECT_EQ(saver.save_path2(), "slot2");
    EXPECT_EQ(saver.save_path3(), "slot3");
    // Only the three exact texts have files of their own. Case counts, and a text that looks like
    // a path, such as "slot1/../slot2", is not followed but falls to root.db like any other.
    const struct {
        std::string slot;
        const char* file;
    } cases[] = {
        {"slot1", "slot1.db"}, {"slot2", "slot2.db"},
        {"slot3", "slot3.db"}, {"slot4", "root.db"},
        {"4", "root.db"},      {"", "root.db"},
        {"SLOT1", "root.db"},  {"../../etc/passwd", "root.db"},
        {"/tmp/x", "root.db"}, {"slot1/../slot2", "root.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(saver.slot_file(c.slot), root() / c.file);
        if (std::string(c.file) != "root.db") continue;
        // A folder of its own for each case, so the listing below shows what this one save
        // created.
        TempDir other;
        TesselSaver s(other / "saves", types);
        s.set_data("a", 1);
        ASSERT_TRUE(s.save(c.slot));
        // Exactly one file: nothing is written elsewhere in the folder, and a first save has no
        // earlier one to back up.
        EXPECT_EQ(other.files(), (std::set<std::string>{"saves/root.db"}));
    }
}

TEST_F(TesselSaverTest, SaveOkIsEmittedOncePerSaveAfterSaveReturns) {
    TesselSaver saver = fresh();
    Object listener;
    int emitted = 0;
    saver.save_ok.connect(listener, [&] { ++emitted; });
    saver.set_data("a", 1);
    ASSERT_TRUE(saver.save("slot1"));
    // save() has only queued the signal; the listener runs during flush_signals().
    EXPECT_EQ(emitted, 0);
    // Connecting after save() returned, as a caller that saves and then waits does, still hears it.
    int late = 0;
    saver.save_ok.connect(listener, [&] { ++late; });
    saver.flush_signals();
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(late, 1);
    // The queue was emptied by the first flush, so a second one emits nothing.
    saver.flush_signals();
    EXPECT_EQ(emitted, 1);

    ASSERT_TRUE(saver.save("slot1"));
    ASSERT_TRUE(saver.save("slot2"));
    saver.flush_signals();
    // Two saves before one flush count as two signals, not one merged: 1 + 2 = 3.
    EXPECT_EQ(emitted, 3);
}

TEST_F(TesselSaverTest, AFailedSaveEmitsNothing) {
    TesselSaver saver = fresh();
    int emitted = 0;
    Object listener;
    saver.save_ok.connect(listener, [&] { ++emitted; });
    auto cycle = make_list();
    // A list that contains itself has no finite text form, so the save has to fail.
    cycle->items.push_back(cycle);
    saver.set_data("broken", cycle);
    EXPECT_FALSE(saver.save("slot1"));
    saver.flush_signals();
    EXPECT_EQ(emitted, 0);
    // The failure must not leave a new or half-written slot file behind.
    EXPECT_EQ(saver.slot_status("slot1"), SlotStatus::MISSING);
    // Breaks the loop; a list that holds a counted reference to itself would never be freed.
    cycle->items.clear();
}

TEST_F(TesselSaverTest, TheBackupIsALoadableCopyOfThePreviousSave) {
    TesselSaver saver = fresh();
    saver.set_data("coins", 1);
    ASSERT_TRUE(saver.save("slot1"));
    saver.set_data("coins", 2);
    ASSERT_TRUE(saver.save("slot1"));
    // Copied to slot2's file, the backup can be read through the ordinary slot calls. copy_file()
    // fails if its target exists, so slot2 must not have been saved before.
    std::filesystem::copy_file(slot_sibling(saver.slot_file("slot1"), ".bak"), saver.slot_file("slot2"));
    EXPECT_TRUE(saver.get_data_but_load("coins", "slot1") == Variant(2));
    EXPECT_TRUE(saver.get_data_but_load("coins", "slot2") == Variant(1));
}

TEST_F(TesselSaverTest, DamagedSlotsAreReportedAndNeverTouched) {
    auto cases = test_support::damaged_saves();
    // Sound files whose values this build cannot decode.
    const auto kv_with = [](const char* value) {
        // Returns a maker that captures just the pointer to the text, which is fine for the string
        // literals passed below, as they last for the whole program.
        return [value](const std::filesystem::path& f) {
            std::filesystem::create_directories(f.parent_path());
            sqlite3* db = nullptr;
            sqlite3_open(f.c_str(), &db);
            sqlite3_exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)", nullptr, nullptr, nullptr);
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "INSERT INTO kv VALUES('hero', ?1)", -1, &s, nullptr);
            // Binding the text avoids quoting it inside the SQL. SQLITE_STATIC tells SQLite not to
            // copy it, so it must stay valid until the statement is done.
            sqlite3_bind_text(s, 1, value, -1, SQLITE_STATIC);
            sqlite3_step(s);
            sqlite3_finalize(s);
            sqlite3_close(db);
        };
    };
    // Both files open as good SQLite databases; it is the decoding of their one value that fails,
    // either for a record type not registered or for an object that is no save value.
    cases.push_back({"unknown record type", kv_with(R"({"$type":"RemovedRecord","x":1})")});
    cases.push_back({"JSON that is no save value", kv_with(R"({"name":"hero"})")});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        TesselSaver saver(here / "saves", types);
        const auto file = saver.slot_file("slot1");
        std::filesystem::create_directories(file.parent_path());
        c.make(file);
        // Taken before the saver looks at the file, so that status, load, lookup and save are all
        // covered by the comparison below.
        const std::string before = test_support::read_bytes(file);
        int emitted = 0;
        Object listener;
        saver.save_ok.connect(listener, [&] { ++emitted; });
        saver.set_data("progress", 7);

        EXPECT_EQ(saver.slot_status("slot1"), SlotStatus::DAMAGED);
        EXPECT_EQ(saver.load_save("slot1"), LoadResult::DAMAGED);
        EXPECT_TRUE(saver.get_data("progress") == Variant(7));  // the progress in memory survives
        EXPECT_TRUE(saver.get_data_but_load("hero", "slot1").is_nil());
        // Refusing is what protects the file: saving the good set in memory would overwrite data
        // that might still be recovered.
        EXPECT_FALSE(saver.save("slot1"));
        saver.flush_signals();
        EXPECT_EQ(emitted, 0);

        EXPECT_EQ(test_support::read_bytes(file), before);
        // No backup, journal or set-aside copy may appear either.
        EXPECT_EQ(here.files(), (std::set<std::string>{"saves/slot1.db"}));
        // The player deletes it; then the slot saves again.
        EXPECT_TRUE(saver.del_save("slot1"));
        EXPECT_TRUE(saver.save("slot1"));
    }
}

TEST_F(TesselSaverTest, FrequentSavesKeepAnEarlierSaveAsBackupAndStillRefuseAFileDamagedMeanwhile) {
    TesselSaver saver = fresh();
    const auto file = saver.slot_file("slot1");
    const auto backup = slot_sibling(file, ".bak");
    for (int coins = 1; coins <= 3; ++coins) {
        saver.set_data("coins", coins);
        ASSERT_TRUE(saver.save("slot1")) << coins;
    }
    // Saved seconds apart: the backup is a whole earlier save, not necessarily the one just before.
    TesselSaver reader = fresh();
    std::filesystem::copy_file(backup, reader.slot_file("slot2"));
    // The first save had nothing to back up, the second kept coins = 1, and the third, following
    // at once, left that backup in place.
    EXPECT_TRUE(reader.get_data_but_load("coins", "slot2") == Variant(1));
    EXPECT_TRUE(saver.get_data_but_load("coins", "slot1") == Variant(3));

    // Someone else damages the file between two saves: the next save checks it again and leaves it alone.
    test_support::write_bytes(file, "not a save at all");
    saver.set_data("coins", 4);
    // Two successful saves earlier do not let the saver skip the check: the file's present content
    // decides.
    EXPECT_FALSE(saver.save("slot1"));
    EXPECT_EQ(test_support::read_bytes(file), "not a save at all");
}

namespace {

// A sound slot file whose one row holds `value` as written, bypassing the saver's checks.
void write_raw_slot(const std::filesystem::path& file, const std::string& value) {
    std::filesystem::create_directories(file.parent_path());
    // Starts from no file, so the result holds the one row given and nothing of an earlier slot.
    std::filesystem::remove(file);
    // ASSERT_TRUE needs a function that returns void, and a failure leaves this helper, not the
    // test that called it.
    ASSERT_TRUE(engine::write_slot(file, {{"hero", value}}));
}

}  // namespace

TEST_F(TesselSaverTest, ASlotIsUsedWhenItHoldsAnyRow) {
    // Each maker gets both the saver and the slot's path, so a case can either save normally or
    // write the file directly.
    struct Case {
        const char* what;
        std::function<void(TesselSaver&, const std::filesystem::path&)> make;
        game::SlotUse use;
    };
    // Any row makes a slot used, even a lone setting or name. A good file without rows counts as
    // empty, just like a missing one, and a row that cannot be decoded makes the slot damaged, not
    // used.
    const Case cases[] = {
        {"missing", [](TesselSaver&, const auto&) {}, game::SlotUse::EMPTY},
        {"no rows",
         [](TesselSaver&, const auto& f) {
             std::filesystem::create_directories(f.parent_path());
             ASSERT_TRUE(engine::write_slot(f, {}));
         },
         game::SlotUse::EMPTY},
        {"only a setting",
         [](TesselSaver& s, const auto&) {
             s.set_data("setting_main_sound", 0.25);
             ASSERT_TRUE(s.save("slot1"));
         },
         game::SlotUse::USED},
        {"only a name",
         [](TesselSaver& s, const auto&) {
             s.set_data("player_name", "无名");
             ASSERT_TRUE(s.save("slot1"));
         },
         game::SlotUse::USED},
        {"a cut-off file", [](TesselSaver&, const auto& f) { test_support::write_bytes(f, "SQLite format 3"); },
         game::SlotUse::DAMAGED},
        {"a value this build cannot decode",
         [](TesselSaver&, const auto& f) { write_raw_slot(f, R"({"$type":"RemovedRecord"})"); },
         game::SlotUse::DAMAGED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir here;
        TesselSaver writer(here / "saves", types);
        std::filesystem::create_directories(here / "saves");
        c.make(writer, writer.slot_file("slot1"));
        // A second saver does the reading, so the answer comes from the file and not from what the
        // writer holds in memory.
        const TesselSaver reader(here / "saves", types);
        EXPECT_EQ(reader.slot_use("slot1"), c.use);
        EXPECT_EQ(reader.slot_use("slot2"), game::SlotUse::EMPTY) << "other slots are their own";
    }
}

TEST_F(TesselSaverTest, TheBackupNeverReceivesASlotThatWouldNotLoad) {
    struct Case {
        const char* what;
        const char* value;
    };
    // Sound SQLite files written by someone else after this saver loaded the slot.
    const Case cases[] = {
        {"an unknown record type", R"({"$type":"RemovedRecord","x":1})"},
        {"a value outside its declared range", "-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir here;
        TesselSaver saver(here / "saves", types);
        // The rule rejects integers below 0 and accepts every other kind. So -5 is refused by this
        // rule, while the record case has to fail in decoding.
        saver.declare_key("hero", [](const Variant& v) { return v.kind() != VariantKind::INT || v.to_int() >= 0; });
        const auto file = saver.slot_file("slot1");
        const auto backup = slot_sibling(file, ".bak");
        saver.set_data("hero", 1);
        ASSERT_TRUE(saver.save("slot1"));
        saver.set_data("hero", 2);
        ASSERT_TRUE(saver.save("slot1"));
        // The saver has now loaded this slot successfully, so it must notice by itself that the
        // file is replaced afterwards.
        ASSERT_EQ(saver.load_save("slot1"), LoadResult::OK);
        // This backup holds the first save, hero = 1, and has to stay byte for byte the same.
        const std::string good_backup = test_support::read_bytes(backup);

        write_raw_slot(file, c.value);
        const std::string replaced = test_support::read_bytes(file);
        // Saving would normally turn the present file into the backup. Here that would replace the
        // last loadable copy with one that does not load, so the save stops before touching either
        // file.
        EXPECT_FALSE(saver.save("slot1"));
        EXPECT_EQ(test_support::read_bytes(backup), good_backup);
        EXPECT_EQ(test_support::read_bytes(file), replaced);
        EXPECT_EQ(saver.slot_use("slot1"), game::SlotUse::DAMAGED);
    }
}

TEST_F(TesselSaverTest, ADamagedSlotGetsItsGoodBackupBackAndKeepsTheDamagedFileAside) {
    TesselSaver saver = fresh();
    const auto file = saver.slot_file("slot1");
    saver.set_data("coins", 1);
    ASSERT_TRUE(saver.save("slot1"));
    saver.set_data("coins", 2);
    ASSERT_TRUE(saver.save("slot1"));
    // Restoring here would go back from coins = 2 to coins = 1, so it is refused while the slot
    // itself still loads.
    EXPECT_FALSE(saver.restore_backup("slot1")) << "a sound slot keeps its newer save";
    EXPECT_TRUE(saver.get_data_but_load("coins", "slot1") == Variant(2));

    test_support::write_bytes(file, "damaged");
    EXPECT_TRUE(saver.has_good_backup("slot1"));
    ASSERT_TRUE(saver.restore_backup("slot1"));
    EXPECT_EQ(saver.slot_use("slot1"), game::SlotUse::USED);
    EXPECT_TRUE(saver.get_data_but_load("coins", "slot1") == Variant(1));
    // The damaged bytes are kept under a numbered name beside the slot rather than overwritten by
    // the backup.
    EXPECT_EQ(test_support::read_bytes(slot_sibling(file, ".damaged-1")), "damaged");
    EXPECT_FALSE(saver.has_good_backup("slot1")) << "the backup is the slot now";
    // The restored slot saves as any other.
    saver.set_data("coins", 3);
    EXPECT_TRUE(saver.save("slot1"));
    EXPECT_EQ(saver.load_save("slot1"), LoadResult::OK);

    struct Refused {
        const char* what;
        // Puts the backup into the state under test; the slot file itself is damaged anew by the
        // loop.
        std::function<void(const std::filesystem::path& backup)> make_backup;
    };
    const Refused refused[] = {
        {"no backup", [](const auto& bak) { std::filesystem::remove(bak); }},
        {"a damaged backup", [](const auto& bak) { test_support::write_bytes(bak, "also damaged"); }},
        {"a backup that does not decode", [](const auto& bak) { write_raw_slot(bak, R"({"$type":"Gone"})"); }},
        {"a backup without rows",
         [](const auto& bak) {
             // The case before left a backup with a row in it, so it is removed first to get a
             // file that has none.
             std::filesystem::remove(bak);
             ASSERT_TRUE(engine::write_slot(bak, {}));
         }},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        test_support::write_bytes(file, "damaged again");
        c.make_backup(slot_sibling(file, ".bak"));
        // The query and the restore must agree, so a backup reported as not good is also refused.
        EXPECT_FALSE(saver.has_good_backup("slot1"));
        EXPECT_FALSE(saver.restore_backup("slot1"));
        // A refused restore leaves the damaged file in its place instead of moving it aside and
        // leaving the slot without one.
        EXPECT_EQ(test_support::read_bytes(file), "damaged again");
    }
}
