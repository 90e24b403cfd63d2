// One save slot on disk: a SQLite file with table kv(key TEXT PRIMARY KEY, value TEXT NOT NULL), one JSON
// value per row. Plain functions; every SQLite handle they open is closed before they return.
// A write replaces the whole key set in one transaction and keeps the previous save as "<file>.bak";
// a damaged file is only ever opened read-only and is never written over.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using SlotEntries = std::vector<std::pair<std::string, std::string>>;  // key, JSON text

enum class SlotStatus { MISSING, OK, DAMAGED };
const char* slot_status_name(SlotStatus status);

struct SlotRead {
    SlotStatus status = SlotStatus::MISSING;
    SlotEntries entries;  // in the order they were written
    std::string error;    // why the file is damaged
};

struct SlotWrite {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Checks the file (header, size, integrity, table shape, every value JSON) and reads every row.
// The file is opened read-only and, unless an unfinished journal must be read, immutable, so
// nothing at all is written next to it.
SlotRead read_slot(const std::filesystem::path& file);

// What a writer that saves often already knows about the file.
struct SlotWriteOptions {
    // The caller wrote this very file last (its size and time are unchanged since): it need not be read and
    // checked again before it is written over.
    bool known_sound = false;
    // Copy the current save to "<file>.bak" first. A writer saving every few seconds refreshes the backup
    // less often: it stays a complete earlier save either way. The file is always checked in full before it is
    // copied, known_sound or not: a file that does not read is never made the backup.
    bool refresh_backup = true;
    // With known_sound: the file holds exactly the rows the caller wrote last, and `entries` are only the rows that
    // differ from them, each replacing its key's row in place or, for a new key, appended after the others.
    // Refused when the file is not there to take them.
    bool changes_only = false;
};

// Replaces every row with `entries` (or, with changes_only, only the rows given) in one transaction (WAL journal,
// synchronous=FULL), first copying
// the current save to "<file>.bak". A new slot is built beside the target and renamed into place, so
// a crash at any moment leaves either the old or the new complete state. Refused for a damaged file.
SlotWrite write_slot(const std::filesystem::path& file, const SlotEntries& entries,
                     const SlotWriteOptions& options = {});

// The size and modification time of a file, to tell later whether anyone else changed it; empty when it
// cannot be read.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool valid = false;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp stamp_of(const std::filesystem::path& file);

// Deletes the slot file with its journal, backup and leftover temporary files; true when none remain.
// Files set aside by restore_backup() stay.
bool remove_slot(const std::filesystem::path& file);

struct SlotRestore {
    bool ok = false;
    std::string error;
    std::filesystem::path kept_as;  // where the replaced file now is; empty when there was none
    explicit operator bool() const { return ok; }
};

// Makes "<file>.bak" the slot again. The file it replaces is kept, with its journal, as "<file>.damaged-<n>"
// (the first free n), never deleted. Refused when the backup does not read as sound.
SlotRestore restore_backup(const std::filesystem::path& file);

// The file beside `file` with `suffix` appended to its name ("-wal", ".bak").
std::filesystem::path slot_sibling(const std::filesystem::path& file, const char* suffix);

}  // namespace engine
