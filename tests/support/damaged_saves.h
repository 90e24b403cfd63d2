// Files a save slot may find in its place that it must report as damaged and leave alone:
// foreign files, cut-off or corrupted saves, SQLite files that are not ours.
// Plain makers; each writes one file at the path it is given and keeps nothing open.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/save/slot_database.h"
#include "support/temp_dir.h"

namespace test_support {

// A real save of a few hundred rows, spread over many pages.
inline void write_real_save(const std::filesystem::path& file) {
    engine::SlotEntries entries;
    for (int i = 0; i < 300; ++i) entries.emplace_back("key_" + std::to_string(i), "\"" + std::string(300, 'a') + "\"");
    engine::write_slot(file, entries);
}

// Runs SQL on a fresh SQLite file in the default rollback journal mode, so no siblings remain.
inline void write_sqlite(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

struct DamagedSave {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
};

inline std::vector<DamagedSave> damaged_saves() {
    return {
        {"text file", [](const auto& f) { write_bytes(f, "这不是存档\nnot a save\n"); }},
        {"empty file", [](const auto& f) { write_bytes(f, ""); }},
        {"random bytes",
         [](const auto& f) {
             std::mt19937 rng(42);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(rng());
             write_bytes(f, bytes);
         }},
        {"header only",
         [](const auto& f) {
             write_real_save(f);
             write_bytes(f, read_bytes(f).substr(0, 100));
         }},
        {"truncated save",
         [](const auto& f) {
             write_real_save(f);
             std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
         }},
        {"corrupt page",
         [](const auto& f) {
             write_real_save(f);
             std::string bytes = read_bytes(f);
             const std::size_t page = 4096;  // the table's root page follows the schema page
             for (std::size_t i = page; i < page + 64; ++i) bytes[i] = '\xff';
             write_bytes(f, bytes);
         }},
        {"other table",
         [](const auto& f) {
             write_sqlite(f, "CREATE TABLE players(name TEXT); INSERT INTO players VALUES('hero');");
         }},
        {"kv with other columns",
         [](const auto& f) {
             write_sqlite(f, "CREATE TABLE kv(key TEXT PRIMARY KEY, data INTEGER); INSERT INTO kv VALUES('a', 1);");
         }},
        {"kv value not JSON",
         [](const auto& f) {
             write_sqlite(f,
                          "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                          "INSERT INTO kv VALUES('good', '1'); INSERT INTO kv VALUES('hero', 'not json {');");
         }},
        {"kv value a blob",
         [](const auto& f) {
             write_sqlite(f,
                          "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                          "INSERT INTO kv VALUES('hero', x'00ff10');");
         }},
    };
}

}  // namespace test_support
