// TesselSaver: the game's save store, the key set of the active slot and the slot files behind it.
// One instance lives in the service registry; it holds the values it is given (shared lists, maps and
// records), so in-place changes reach the next save. Slot files live under the root folder it is given.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/object.h"
#include "engine/core/record_types.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/save/slot_database.h"

namespace game {

enum class LoadResult { OK, EMPTY, DAMAGED };

// What a slot holds, as the slot screen and the command line both judge it: EMPTY (no file, or a file without
// rows) takes a new hero; USED holds progress of some kind, even without a hero record, and is continued, never
// overwritten; DAMAGED cannot be read or decoded and is neither.
enum class SlotUse { EMPTY, USED, DAMAGED };

class TesselSaver : public engine::Object {
public:
    // `types` must outlive the saver; it builds the records found in saves.
    TesselSaver(std::filesystem::path root, const engine::RecordTypes& types);

    // Emitted once per successful save, from flush_signals(), never inside save() itself:
    // a caller may call save() and only then start waiting for this.
    engine::Signal<TesselSaver> save_ok;

    // The value object itself is kept, not a copy.
    void set_data(const std::string& key, engine::Variant value);
    // The value as set or loaded; nil for a key never set. `slot` is accepted for the callers that pass
    // the current slot and is ignored: the active set always is the current slot's data.
    engine::Variant get_data(const std::string& key, const std::string& slot = {}) const;
    bool has_key(const std::string& key) const;

    // Every save key has one owner: field tables declare theirs at construction, with the test a stored value
    // must pass (its kind and range); a slot holding a value that fails it is damaged, as an unreadable one is.
    // False when another field already holds `key`; withdraw_key() gives it back when the table goes.
    using ValueCheck = std::function<bool(const engine::Variant&)>;
    // Checks of a key that holds one kind of value or one record type (or nothing, as an unset key is written).
    static ValueCheck holds_kind(engine::VariantKind kind) {
        return [kind](const engine::Variant& v) { return v.is_nil() || v.kind() == kind; };
    }
    template <class R>
    static ValueCheck holds_record() {
        return [](const engine::Variant& v) { return v.is_nil() || v.as<R>() != nullptr; };
    }
    bool declare_key(const std::string& key, ValueCheck check = {});
    void withdraw_key(const std::string& key);
    std::set<std::string> declared_keys() const;

    // Writes the active set in one transaction (only the rows whose text changed, when this saver wrote the file
    // last). False (logged, no save_ok) when the write fails, when the slot is damaged (also when its values do not
    // decode), or when a value could not be read back (a cycle, an unregistered record type): the slot then keeps
    // its previous save.
    bool save(const std::string& slot);
    // OK: the slot's saved set is now the active one. EMPTY: nothing saved there; the active set is empty.
    // DAMAGED: logged; the active set and the file are left exactly as they were.
    LoadResult load_save(const std::string& slot);
    // One key of a slot's saved data, the active set untouched; nil when the slot is missing or its file
    // damaged, when the key is absent, or when its value does not decode. Only that key is decoded.
    engine::Variant get_data_but_load(const std::string& key, const std::string& slot) const;
    // For the save-slot screen; DAMAGED also when a value cannot be decoded.
    engine::SlotStatus slot_status(const std::string& slot) const;
    // The one test of whether a slot is free for a new hero or holds one to continue.
    SlotUse slot_use(const std::string& slot) const;
    // The slot's backup ("<file>.bak") reads, decodes and holds progress: restoring it would give a usable slot.
    bool has_good_backup(const std::string& slot) const;
    // For a damaged slot with a good backup: the backup becomes the slot, the damaged file is kept aside as
    // "<file>.damaged-<n>". False (logged) otherwise; the active set is untouched.
    bool restore_backup(const std::string& slot);
    // Removes the slot's file and its siblings; the active set is untouched.
    bool del_save(const std::string& slot);

    // Moving a slot between machines as rows (key, JSON text): the saved rows of a sound slot, exactly as its file
    // holds them (nothing for a missing, empty or damaged one); rows checked as a slot file's are (every value
    // decodes and passes its key's check; `name` goes to the log); and rows written as a new slot, only into an
    // empty one (false, logged, when it holds anything, or when the write fails). The active set is untouched.
    std::optional<engine::SlotEntries> saved_rows(const std::string& slot) const;
    LoadResult check_rows(const engine::SlotEntries& rows, const std::string& name, engine::Map* out) const;
    bool write_new_slot(const std::string& slot, const engine::SlotEntries& rows);

    // Emits save_ok for every save that succeeded since the last call; the main loop calls it each frame.
    void flush_signals();

    // The slot texts of slots 1, 2 and 3.
    const std::string& save_path() const;
    const std::string& save_path2() const;
    const std::string& save_path3() const;
    // slot1..slot3 map to their own files; any other text to the root slot "root.db", so outside text
    // never chooses a path.
    std::filesystem::path slot_file(const std::string& slot) const;

private:
    // One save as it goes to the disk: everything the write needs, encoded.
    struct WriteJob {
        std::string name;
        std::filesystem::path file;
        engine::SlotEntries entries;
        std::optional<engine::SlotEntries> changes;  // set when the file can take only the changed rows
        engine::SlotWriteOptions options;
        std::chrono::steady_clock::time_point backup_at;  // when the backup was last refreshed, once this is written
    };
    struct WriteOutcome {
        engine::SlotWrite write;
        engine::FileStamp stamp;
    };
    // Checks the slot and encodes the active set; nothing when the save is refused (logged).
    std::optional<WriteJob> prepare_write(const std::string& slot);
    static WriteOutcome write(const WriteJob& job);
    bool take_outcome(WriteJob job, const WriteOutcome& outcome);

    // Reads and decodes a whole slot into `out`, logging why when it is damaged.
    LoadResult read_values(const std::string& slot, engine::Map* out) const;
    LoadResult read_file_values(const std::filesystem::path& file, const std::string& name, engine::Map* out) const;

    std::filesystem::path root_;
    const engine::RecordTypes& types_;
    engine::Map active_;  // text keys, in the order first set
    std::map<std::string, ValueCheck> declared_;
    // Slots whose saved values this saver loaded or wrote, with the file's stamp then: while the file is unchanged
    // it needs no decoding check before a save (whose backup copy must only ever receive a slot that loads).
    std::map<std::string, engine::FileStamp> verified_;
    // The periodic save writes the same file every few seconds: while nobody else touched it since this saver
    // wrote it, it is not checked again, only the rows whose text changed are written, and its backup is refreshed
    // at most once a BACKUP_INTERVAL.
    static constexpr std::chrono::seconds BACKUP_INTERVAL{60};
    struct Written {
        engine::FileStamp stamp;
        std::chrono::steady_clock::time_point backup_at;
        engine::SlotEntries rows;  // what the file holds, in its order
    };
    // The rows of `entries` that differ from `last`, when the file can take them as changes: the same keys in the
    // same order, new keys only after them.
    static std::optional<engine::SlotEntries> changed_rows(const engine::SlotEntries& last,
                                                           const engine::SlotEntries& entries);
    std::map<std::string, Written> written_;
    int pending_save_ok_ = 0;
};

}  // namespace game
