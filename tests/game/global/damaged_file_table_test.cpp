// Every kind of file a slot may find in its place, with what the game does with it: a file it cannot trust (cut,
// corrupted, foreign, or holding a value no play reaches) is reported as damaged and left exactly as it was, and
// the backup is not touched; a file whose data is whole loads; stray leftovers without a database are no save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/damaged_saves.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::LoadResult;
using game::SlotUse;
using test_support::read_bytes;
using test_support::write_bytes;

// A two-minute game saved by the game itself: the bag, the hero's records and every key of a played slot.
const fs::path PLAYED_SLOT = fs::path(ASCEND_SOURCE_DIR) / "tests/fixtures/slots/slot_of_a_two_minute_game.db";

enum class Outcome { DAMAGED, EMPTY, LOADS };

struct FileCase {
    std::string name;
    std::function<void(const fs::path& slot_file)> make;
    Outcome outcome;
};

void copy_played_slot(const fs::path& file) { fs::copy_file(PLAYED_SLOT, file); }

std::string stored_text(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string text;
    if (sqlite3_step(s) == SQLITE_ROW) text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return text;
}

void store_text(const fs::path& file, const std::string& key, const std::string& text) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "UPDATE kv SET value = ?2 WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, text.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(db), 1) << key;
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// The played slot with one key's whole value replaced by `json`.
auto played_with(std::string key, std::string json) {
    return [key, json](const fs::path& file) {
        copy_played_slot(file);
        store_text(file, key, json);
    };
}

// The played slot with one change to one key's stored JSON.
auto played_edited(std::string key, std::function<void(nlohmann::json&)> edit) {
    return [key, edit](const fs::path& file) {
        copy_played_slot(file);
        nlohmann::json value = nlohmann::json::parse(stored_text(file, key));
        edit(value);
        store_text(file, key, value.dump());
    };
}

const nlohmann::json NAN_REAL = {{"$real", "nan"}};

// A -wal file of another database, left where the slot's database would be.
void orphan_wal(const fs::path& file) {
    const fs::path other = file.parent_path() / "other.db";
    sqlite3* db = nullptr;
    sqlite3_open(other.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                 "INSERT INTO kv VALUES('coins', '999999');",
                 nullptr, nullptr, nullptr);
    fs::copy_file(fs::path(other.string() + "-wal"), fs::path(file.string() + "-wal"));
    sqlite3_close(db);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(other.string() + suffix));
}

std::vector<FileCase> file_cases() {
    std::vector<FileCase> cases;
    for (auto& damaged : test_support::damaged_saves())
        cases.push_back({damaged.name, std::move(damaged.make), Outcome::DAMAGED});
    const auto more = std::vector<FileCase>{
        {"a played slot", copy_played_slot, Outcome::LOADS},
        {"a zeroed page",
         [](const fs::path& f) {
             copy_played_slot(f);
             std::string bytes = read_bytes(f);
             std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\0');
             write_bytes(f, bytes);
         },
         Outcome::DAMAGED},
        {"a few garbage bytes appended",
         [](const fs::path& f) {
             copy_played_slot(f);
             write_bytes(f, read_bytes(f) + "garbage");
         },
         Outcome::DAMAGED},
        // SQLite reads the pages its header counts: the data is whole, nothing is lost by loading it.
        {"a garbage page appended",
         [](const fs::path& f) {
             copy_played_slot(f);
             write_bytes(f, read_bytes(f) + std::string(4096, '\x5a'));
         },
         Outcome::LOADS},
        {"a -wal without its database", orphan_wal, Outcome::EMPTY},
        // Values no play can reach.
        {"experience not a number", played_edited("player_compute_data", [](auto& j) { j["now_xp"] = NAN_REAL; }),
         Outcome::DAMAGED},
        {"infinite damage on the computed record",
         played_edited("player_output_data",
                       [](auto& j) {
                           j["damage"] = {{"$real", "inf"}};
                       }),
         Outcome::DAMAGED},
        {"a negative hero level", played_edited("player_output_data", [](auto& j) { j["level"] = -3; }),
         Outcome::DAMAGED},
        {"a two-billion hero level", played_edited("player_compute_data", [](auto& j) { j["level"] = 2'000'000'000; }),
         Outcome::DAMAGED},
        {"negative experience", played_edited("player_compute_data", [](auto& j) { j["now_xp"] = -5.0; }),
         Outcome::DAMAGED},
        {"a negative stage", played_with("current_level", "-1"), Outcome::DAMAGED},
        {"a two-billion stage", played_with("current_level", "2000000000"), Outcome::DAMAGED},
        {"coins near the largest integer", played_with("coins", "9223372036854775000"), Outcome::DAMAGED},
        {"a negative currency count",
         played_with("moneys", R"({"$map":[["white",-4],["blue",9],["purple",21],["yellow",11]]})"), Outcome::DAMAGED},
        {"a billion enemies at once", played_with("enemy_home_min_enemy_count", "1000000000"), Outcome::DAMAGED},
        {"not a number inside a bag item",
         played_edited("inventory", [](auto& j) { j["items"]["items"][0]["main_buffs"]["offset"] = NAN_REAL; }),
         Outcome::DAMAGED},
        // Values of the wrong kind.
        {"the hero record a number", played_with("player_output_data", "5"), Outcome::DAMAGED},
        {"the hero record another record",
         played_with("player_compute_data", R"({"$type":"TimeResource","date":0,"second_of_day":0,"unix_seconds":0})"),
         Outcome::DAMAGED},
        {"the bag a text", played_with("inventory", R"("背包")"), Outcome::DAMAGED},
        {"the skill loadout a list", played_with("config_skills", "[1,2]"), Outcome::DAMAGED},
        {"coins a text", played_with("coins", R"("很多")"), Outcome::DAMAGED},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

TEST(DamagedFileTable, EveryFileKindHasItsOutcome) {
    for (const FileCase& c : file_cases()) {
        SCOPED_TRACE(c.name);
        test_support::GameFixture game;
        game::TesselSaver& saver = *game.saver;
        const fs::path file = saver.slot_file("slot1");
        fs::create_directories(file.parent_path());
        c.make(file);
        const auto files_before = game.saves.files();
        const std::string bytes_before = read_bytes(file);

        switch (c.outcome) {
            case Outcome::DAMAGED: {
                EXPECT_EQ(saver.slot_use("slot1"), SlotUse::DAMAGED);
                saver.set_data("coins", 1);
                EXPECT_EQ(saver.load_save("slot1"), LoadResult::DAMAGED);
                EXPECT_TRUE(saver.get_data("coins") == engine::Variant(1));  // what is in memory stays
                EXPECT_FALSE(saver.save("slot1"));
                EXPECT_EQ(read_bytes(file), bytes_before);
                EXPECT_EQ(game.saves.files(), files_before);  // no backup made of it, nothing beside it
                break;
            }
            case Outcome::LOADS: {
                EXPECT_EQ(saver.slot_use("slot1"), SlotUse::USED);
                ASSERT_EQ(saver.load_save("slot1"), LoadResult::OK);
                EXPECT_EQ(saver.get_data("player_name").to_text(), "测试");
                EXPECT_TRUE(saver.get_data("player_output_data").as<game::CharacterData>());
                EXPECT_TRUE(saver.save("slot1"));
                break;
            }
            case Outcome::EMPTY: {
                EXPECT_EQ(saver.slot_use("slot1"), SlotUse::EMPTY);
                EXPECT_EQ(saver.load_save("slot1"), LoadResult::EMPTY);
                // A new hero there saves and reads back its own values, never the leftover's.
                saver.set_data("coins", 5);
                ASSERT_TRUE(saver.save("slot1"));
                EXPECT_TRUE(saver.get_data_but_load("coins", "slot1") == engine::Variant(5));
                break;
            }
        }
    }
}

}  // namespace
