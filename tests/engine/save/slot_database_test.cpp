/*
 * Tests the slot store, which keeps an ordered set of key and value pairs in one SQLite file.
 * Writes, reads, restores and removals run on real files in a temporary folder, and the tests
 * compare entries, raw bytes and the names left on disk. Several files beside the slot take part:
 * the .bak copy of the previous state, SQLite's -wal journal and -shm index, and .damaged-N for
 * files set aside by a restore. The last test kills writing processes to show that a reader still
 * finds one whole state.
 */
#include "engine/save/slot_database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spdlog/fmt/fmt.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "support/damaged_saves.h"
#include "support/temp_dir.h"

using namespace engine;
using test_support::TempDir;

namespace {

// The keys are deliberately not in alphabetical order, so comparing entries also checks that the
// order written is the order read. SECOND shares only "coins" with it, with another value, which
// makes leftovers from one set easy to see in the other.
const SlotEntries FIRST = {{"hero", R"({"$type":"Hero"})"}, {"coins", "120"}, {"days", "[1,2,3]"}};
const SlotEntries SECOND = {{"coins", "999"}, {"quest", "\"打败魔王\""}};

}  // namespace

TEST(SlotDatabase, MissingFileIsMissingAndStaysMissing) {
    TempDir dir;
    const SlotRead r = read_slot(dir / "slot.db");
    EXPECT_EQ(r.status, SlotStatus::MISSING);
    // Reading must not create the file, which SQLite would do by default on opening a missing one.
    EXPECT_TRUE(dir.files().empty());
}

TEST(SlotDatabase, AWriteReplacesTheWholeKeySetAndKeepsTheLastOneAsBackup) {
    TempDir dir;
    const auto file = dir / "saves" / "slot.db";  // the folder is made on first write
    // The second write_slot in the message runs only if the assertion fails. On success there is a
    // single write, which is why no backup is expected below.
    ASSERT_TRUE(write_slot(file, FIRST)) << write_slot(file, FIRST).error;
    SlotRead r = read_slot(file);
    ASSERT_EQ(r.status, SlotStatus::OK) << r.error;
    EXPECT_EQ(r.entries, FIRST);  // in the order written
    // No journal and no backup: the first write has no earlier state to keep.
    EXPECT_EQ(dir.files(), (std::set<std::string>{"saves/slot.db"}));

    ASSERT_TRUE(write_slot(file, SECOND));
    r = read_slot(file);
    ASSERT_EQ(r.status, SlotStatus::OK) << r.error;
    EXPECT_EQ(r.entries, SECOND);  // "hero" and "days" are gone
    const SlotRead bak = read_slot(slot_sibling(file, ".bak"));
    ASSERT_EQ(bak.status, SlotStatus::OK) << bak.error;
    EXPECT_EQ(bak.entries, FIRST);
    EXPECT_EQ(dir.files(), (std::set<std::string>{"saves/slot.db", "saves/slot.db.bak"}));

    // An empty set is a valid state, not an error: it replaces the entries and pushes SECOND into
    // the backup, displacing FIRST. The backup is one write deep.
    ASSERT_TRUE(write_slot(file, {}));
    EXPECT_EQ(read_slot(file).entries, SlotEntries{});
    EXPECT_EQ(read_slot(slot_sibling(file, ".bak")).entries, SECOND);
}

TEST(SlotDatabase, ChangesReplaceTheirRowsInPlaceAndAppendNewKeysOnly) {
    TempDir dir;
    const auto file = dir / "slot.db";
    ASSERT_TRUE(write_slot(file, FIRST));
    SlotWriteOptions changes;
    // Needed for changes_only: the caller vouches that the file holds what it wrote last, so the
    // rows not passed in can stay as they are.
    changes.known_sound = true;
    changes.refresh_backup = false;
    changes.changes_only = true;
    // Although "quest" comes first here, it is new and lands at the end, while "coins" keeps its
    // second place with the new value. "hero" and "days" are not mentioned and survive.
    ASSERT_TRUE(write_slot(file, {{"quest", "1"}, {"coins", "121"}}, changes));
    const SlotRead r = read_slot(file);
    ASSERT_EQ(r.status, SlotStatus::OK) << r.error;
    EXPECT_EQ(r.entries,
              (SlotEntries{{"hero", R"({"$type":"Hero"})"}, {"coins", "121"}, {"days", "[1,2,3]"}, {"quest", "1"}}));
}

TEST(SlotDatabase, ChangesAreRefusedWhereTheRowsTheyCompleteAreNotKnownToBe) {
    // A partial write only makes sense on top of a complete state. Either condition failing alone
    // must refuse it: a file that nobody vouches for, or a caller's word with no file behind it.
    const struct {
        const char* name;
        bool file_there;
        bool known_sound;
    } cases[] = {
        {"the caller did not write the file last", true, false},
        {"the file is gone", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "slot.db";
        if (c.file_there) {
            ASSERT_TRUE(write_slot(file, FIRST));
        }
        SlotWriteOptions changes;
        changes.known_sound = c.known_sound;
        changes.changes_only = true;
        EXPECT_FALSE(write_slot(file, {{"coins", "1"}}, changes));
        const SlotRead r = read_slot(file);
        // The refusal must leave things as they were, so no file may appear holding just the one
        // changed row.
        EXPECT_EQ(r.status, c.file_there ? SlotStatus::OK : SlotStatus::MISSING);
        EXPECT_EQ(r.entries, c.file_there ? FIRST : SlotEntries{});
    }
}

TEST(SlotDatabase, FolderNamesWithUriCharactersWork) {
    TempDir dir;
    // In an SQLite URI, # starts a fragment, ? starts the parameters and %20 stands for a space.
    // Unescaped, such a path would be cut short or altered and point to another file.
    const auto file = dir / "存档 #1 ?a=%20&b" / "slot.db";
    ASSERT_TRUE(write_slot(file, FIRST));
    ASSERT_TRUE(write_slot(file, SECOND));
    EXPECT_EQ(read_slot(file).entries, SECOND);
    EXPECT_EQ(read_slot(slot_sibling(file, ".bak")).entries, FIRST);
    EXPECT_EQ(dir.files().size(), 2u);  // nothing landed beside the folder
}

TEST(SlotDatabase, AFailedWriteKeepsThePreviousState) {
    TempDir dir;
    const auto file = dir / "slot.db";
    ASSERT_TRUE(write_slot(file, FIRST));
    // The same key twice makes the write fail part-way through the set. The first of the two rows
    // must not stay behind either, so the read below has to give FIRST unchanged.
    const SlotWrite w = write_slot(file, {{"a", "1"}, {"a", "2"}});
    EXPECT_FALSE(w);
    EXPECT_NE(w.error, "");
    EXPECT_EQ(read_slot(file).entries, FIRST);
}

TEST(SlotDatabase, ReadsTransactionsStillInTheJournal) {
    TempDir dir;
    const auto file = dir / "slot.db";
    ASSERT_TRUE(write_slot(file, FIRST));
    // A writer that has committed but not yet folded its journal into the file (as after a crash).
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET value = '121' WHERE key = 'coins'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Proves the setup: the update is still in the journal, so a reader that looked at the main
    // file alone would see 120.
    ASSERT_GT(std::filesystem::file_size(slot_sibling(file, "-wal")), 0u);
    // Has to come before sqlite3_close, because closing the last connection folds the journal into
    // the file and the case under test would be gone.
    const SlotRead r = read_slot(file);
    sqlite3_close(db);
    ASSERT_EQ(r.status, SlotStatus::OK) << r.error;
    // "coins" is the second entry of FIRST, and the update leaves the row in its place.
    EXPECT_EQ(r.entries[1], (std::pair<std::string, std::string>{"coins", "121"}));
}

TEST(SlotDatabase, AJournalLeftByADeletedSlotIsNotReplayedIntoANewOne) {
    TempDir dir;
    const auto file = dir / "slot.db";
    const auto wal = slot_sibling(file, "-wal");
    ASSERT_TRUE(write_slot(file, FIRST));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET value = '0'", nullptr, nullptr, nullptr), SQLITE_OK);
    // Copied while the connection is open, since closing it removes the journal. The copy is put
    // back after the main file is deleted, leaving a journal without its database.
    const std::string journal = test_support::read_bytes(wal);
    sqlite3_close(db);
    std::filesystem::remove(file);
    test_support::write_bytes(wal, journal);

    // If the old journal were applied to the new file, the values set to '0' could come back; the
    // read must give exactly SECOND.
    ASSERT_TRUE(write_slot(file, SECOND));
    const SlotRead r = read_slot(file);
    ASSERT_EQ(r.status, SlotStatus::OK) << r.error;
    EXPECT_EQ(r.entries, SECOND);
}

TEST(SlotDatabase, DamagedFilesAreReportedAndNeverTouched) {
    // For each kind of damage the read must report it with a reason and no entries, and a write
    // must refuse instead of replacing the file. Comparing bytes and file names shows that neither
    // call changed anything on disk.
    for (const auto& c : test_support::damaged_saves()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "slot.db";
        c.make(file);
        const std::string before = test_support::read_bytes(file);

        const SlotRead r = read_slot(file);
        EXPECT_EQ(r.status, SlotStatus::DAMAGED);
        EXPECT_NE(r.error, "");
        EXPECT_TRUE(r.entries.empty());
        const SlotWrite w = write_slot(file, FIRST);
        EXPECT_FALSE(w);
        EXPECT_NE(w.error, "");

        EXPECT_EQ(test_support::read_bytes(file), before);
        EXPECT_EQ(dir.files(), (std::set<std::string>{"slot.db"}));  // no journal, no backup, no temp file
    }
}

// After a crash the file's newest state may sit in its journal; inspecting must not fold it in.
TEST(SlotDatabase, ADamagedFileWithAPendingJournalIsNotCheckpointed) {
    TempDir dir;
    const auto source = dir / "source.db";
    const auto file = dir / "slot.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
    // A sound SQLite database, but with a table of another kind, so it does not count as a slot.
    // WAL mode keeps the inserted row in the journal for now.
    ASSERT_EQ(
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE players(name TEXT); INSERT INTO players VALUES('a');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Both files are copied while the source connection is open. Closing it first would fold the
    // journal in, and there would be nothing pending to copy.
    test_support::write_bytes(file, test_support::read_bytes(source));
    test_support::write_bytes(slot_sibling(file, "-wal"), test_support::read_bytes(slot_sibling(source, "-wal")));
    sqlite3_close(db);
    const std::string main_before = test_support::read_bytes(file);
    const std::string journal_before = test_support::read_bytes(slot_sibling(file, "-wal"));
    // Guards the setup: with an empty journal the comparison at the end would prove nothing.
    ASSERT_GT(journal_before.size(), 0u);

    EXPECT_EQ(read_slot(file).status, SlotStatus::DAMAGED);
    EXPECT_FALSE(write_slot(file, FIRST));
    EXPECT_EQ(test_support::read_bytes(file), main_before);
    // Opening the pair for writing could make SQLite fold the journal into the main file on close,
    // changing both. Equal bytes show that neither the read nor the refused write did so.
    EXPECT_EQ(test_support::read_bytes(slot_sibling(file, "-wal")), journal_before);
}

TEST(SlotDatabase, RemoveDeletesTheSlotAndEverythingBesideIt) {
    TempDir dir;
    const auto file = dir / "slot.db";
    ASSERT_TRUE(write_slot(file, FIRST));
    ASSERT_TRUE(write_slot(file, SECOND));
    // Stand for what interrupted work can leave beside the slot. The two writes above have already
    // made a real .bak, so removal has to cover that too, but not other.db, whose name does not
    // derive from the slot's.
    for (const char* leftover : {"-wal", "-shm", ".new", ".bak.tmp"})
        test_support::write_bytes(slot_sibling(file, leftover), "x");
    test_support::write_bytes(dir / "other.db", "kept");
    EXPECT_TRUE(remove_slot(file));
    EXPECT_EQ(dir.files(), (std::set<std::string>{"other.db"}));
    EXPECT_EQ(read_slot(file).status, SlotStatus::MISSING);
    EXPECT_TRUE(remove_slot(file));  // nothing left to remove is not a failure
}

TEST(SlotDatabase, AFileThatDoesNotReadIsNeverCopiedIntoTheBackup) {
    for (const auto& c : test_support::damaged_saves()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "slot.db";
        ASSERT_TRUE(write_slot(file, FIRST));
        ASSERT_TRUE(write_slot(file, SECOND));
        const std::string backup = test_support::read_bytes(slot_sibling(file, ".bak"));
        // Damaged behind the back of a writer that believes it wrote the file last.
        c.make(dir / "damaged.db");
        const std::string damaged = test_support::read_bytes(dir / "damaged.db");
        test_support::write_bytes(file, damaged);
        // Refreshing the backup would copy the current file over .bak. known_sound says the file
        // is fine, but it is not; .bak now holds the last readable state, FIRST, and must survive
        // the caller's mistaken claim.
        EXPECT_FALSE(write_slot(file, FIRST, {.known_sound = true, .refresh_backup = true}));
        EXPECT_EQ(test_support::read_bytes(slot_sibling(file, ".bak")), backup);
        EXPECT_EQ(test_support::read_bytes(file), damaged);
    }
}

TEST(SlotDatabase, RestoringTheBackupKeepsTheReplacedFileAsideWithItsJournal) {
    TempDir dir;
    const auto file = dir / "slot.db";
    const auto bak = slot_sibling(file, ".bak");
    // The second round runs in the same folder, where .damaged-1 still exists. The restore must
    // pick the next free number instead of overwriting what was kept earlier.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        // Two writes are needed for a backup: the second moves FIRST into .bak, and that is the
        // state the restore brings back.
        ASSERT_TRUE(write_slot(file, FIRST));
        ASSERT_TRUE(write_slot(file, SECOND));
        test_support::write_bytes(file, "damaged " + std::to_string(n));
        // A journal beside the damaged file must not be replayed into the restored one.
        test_support::write_bytes(slot_sibling(file, "-wal"), "journal " + std::to_string(n));
        test_support::write_bytes(slot_sibling(file, "-shm"), "index");

        const SlotRestore restored = restore_backup(file);
        ASSERT_TRUE(restored) << restored.error;
        const auto aside = slot_sibling(file, (".damaged-" + std::to_string(n)).c_str());
        EXPECT_EQ(restored.kept_as, aside);
        EXPECT_EQ(test_support::read_bytes(aside), "damaged " + std::to_string(n));
        // The journal moves along under the kept file's name, so the pair stays together and the
        // damaged state can still be examined with its last transactions.
        EXPECT_EQ(test_support::read_bytes(slot_sibling(aside, "-wal")), "journal " + std::to_string(n));
        const SlotRead r = read_slot(file);
        ASSERT_EQ(r.status, SlotStatus::OK) << r.error;
        EXPECT_EQ(r.entries, FIRST);
        // The restore uses the backup up. The next ordinary write creates a new one from the
        // restored file.
        EXPECT_FALSE(std::filesystem::exists(bak));
        EXPECT_FALSE(std::filesystem::exists(slot_sibling(file, "-wal")));
        EXPECT_FALSE(std::filesystem::exists(slot_sibling(file, "-shm")));
        ASSERT_TRUE(write_slot(file, SECOND)) << "the restored slot is written as any other";
        // Removing the slot also lets the next round begin without a main file or backup.
        ASSERT_TRUE(remove_slot(file));
        EXPECT_TRUE(std::filesystem::exists(aside)) << "deleting the slot keeps what was set aside";
    }
}

TEST(SlotDatabase, RestoringIsRefusedWithoutASoundBackup) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make_backup;  // nothing: no backup
    };
    // Kept in a variable because the cases below hold pointers into its name strings, which must
    // outlive the loop.
    const auto damaged_saves = test_support::damaged_saves();
    // An empty function stands for having no backup at all; the check before the call is needed
    // because calling an empty std::function throws.
    std::vector<Case> cases = {{"no backup", {}}};
    for (const auto& damaged : damaged_saves) cases.push_back({damaged.name.c_str(), damaged.make});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir / "slot.db";
        test_support::write_bytes(file, "damaged");
        if (c.make_backup) c.make_backup(slot_sibling(file, ".bak"));
        const std::set<std::string> before = dir.files();
        const SlotRestore restored = restore_backup(file);
        EXPECT_FALSE(restored);
        EXPECT_NE(restored.error, "");
        EXPECT_EQ(test_support::read_bytes(file), "damaged");
        // A refused restore must not have set the damaged file aside already: the same names are
        // there as before, and the slot still has its bytes.
        EXPECT_EQ(dir.files(), before);
    }
}

// A writer killed at random moments, again and again: the slot must always read back whole, holding
// one generation (every key equal) that is never older than one seen before.
TEST(SlotDatabaseCrash, AKilledWriteLeavesThePreviousOrALaterCompleteState) {
    TempDir dir;
    const auto file = dir / "slot.db";
    constexpr int KEYS = 30;
    const std::string padding(5000, 'x');  // about 150 KB per state
    // Each value starts with its generation, such as "[7," followed by the padding. Thirty large
    // rows make one write long enough to be interrupted, and a mix of two states shows up as
    // differing numbers.
    const auto state = [&](long generation) {
        SlotEntries e;
        for (int k = 0; k < KEYS; ++k)
            e.emplace_back(fmt::format("key_{}", k), fmt::format("[{},\"{}\"]", generation, padding));
        return e;
    };
    ASSERT_TRUE(write_slot(file, state(0)));
    // Kill moments scale with how long one write takes here, so they land before, inside and between writes.
    const auto start = std::chrono::steady_clock::now();
    // Timed on the second write because, like those in the loop, it replaces an existing file and
    // has a previous state to back up.
    ASSERT_TRUE(write_slot(file, state(1)));
    const auto write_us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    std::mt19937 rng(2024);
    // From a fifth of a write to three writes: if one takes 10 ms, the kill comes after 2 to 30
    // ms. The fixed seed repeats the random sequence, but the moments still vary with the measured
    // time.
    std::uniform_int_distribution<long> delay_us(write_us.count() / 5, write_us.count() * 3);
    long last_seen = 1;
    int advanced = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each round starts a million higher and writes at most 10 000 generations, so the
            // numbers keep growing from round to round. A smaller number on reading can only mean
            // that an older state came back.
            const long first = (round + 1) * 1'000'000L;
            for (long g = first; g < first + 10'000; ++g) write_slot(file, state(g));
            // Leaves without running destructors or exit handlers; otherwise the child would
            // delete the shared temporary folder and run the test framework's own shutdown.
            _exit(0);
        }
        usleep(static_cast<useconds_t>(delay_us(rng)));
        // SIGKILL cannot be caught, so the writer gets no chance to finish or tidy up. waitpid
        // then makes sure it is gone before the file is read.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const SlotRead r = read_slot(file);
        ASSERT_EQ(r.status, SlotStatus::OK) << "round " << round << ": " << r.error;
        ASSERT_EQ(r.entries.size(), static_cast<std::size_t>(KEYS));
        // substr skips the opening bracket and stol stops at the comma, which leaves the
        // generation. The loop below requires the same number in each of the thirty rows.
        const long generation = std::stol(r.entries[0].second.substr(1));
        for (const auto& [key, value] : r.entries) ASSERT_EQ(std::stol(value.substr(1)), generation) << key;
        ASSERT_GE(generation, last_seen);
        // Counts the rounds in which at least one new state became visible; a kill before the
        // first finished write leaves the generation unchanged and is allowed.
        advanced += generation > last_seen;
        last_seen = generation;
        // The backup may be missing at this moment, but a half-copied one must never be found
        // under the .bak name.
        EXPECT_NE(read_slot(slot_sibling(file, ".bak")).status, SlotStatus::DAMAGED);
    }
    // Some kills must land after a finished write, or the test proves nothing.
    EXPECT_GE(advanced, 5);
}
