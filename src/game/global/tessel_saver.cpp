/*
 * Keeps one set of key/value pairs in memory and moves it to and from slot files as rows of key
 * and JSON text. A save runs in three steps: prepare_write() checks the slot and encodes the
 * values, write() goes to the disk, and take_outcome() records the result. Two maps keyed by slot
 * name link one call to the next: verified_ remembers the file stamp at the last good load or
 * save, written_ the rows and stamp of the last save. Code that changes a slot file must drop or
 * renew both entries, or a later save would build on rows the file no longer holds.
 */
#include "game/global/tessel_saver.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/save/variant_json.h"

namespace game {

namespace {

const std::string SLOT1 = "slot1";
const std::string SLOT2 = "slot2";
const std::string SLOT3 = "slot3";
const std::string ROOT_SLOT = "root";

// The slot's name as it appears in files and logs.
const std::string& slot_name(const std::string& slot) {
    // The result refers to one of the constants above, never to the argument, so callers may keep
    // it by reference. "slot2" gives "slot2"; an unknown text such as "slot9" gives "root".
    for (const std::string* known : {&SLOT1, &SLOT2, &SLOT3})
        if (slot == *known) return *known;
    return ROOT_SLOT;
}

}  // namespace

TesselSaver::TesselSaver(std::filesystem::path root, const engine::RecordTypes& types)
    : root_(std::move(root)), types_(types) {}

const std::string& TesselSaver::save_path() const { return SLOT1; }
const std::string& TesselSaver::save_path2() const { return SLOT2; }
const std::string& TesselSaver::save_path3() const { return SLOT3; }

std::filesystem::path TesselSaver::slot_file(const std::string& slot) const {
    return root_ / (slot_name(slot) + ".db");
}

void TesselSaver::set_data(const std::string& key, engine::Variant value) {
    if (key.empty()) {
        engine::log_warn("存档键不能为空");
        return;
    }
    active_.set(key, std::move(value));
}

engine::Variant TesselSaver::get_data(const std::string& key, const std::string& /*slot*/) const {
    // Nil is returned both for an absent key and for a key whose stored value is nil; has_key()
    // tells the two apart.
    const engine::Variant* v = active_.find(key);
    return v ? *v : engine::Variant();
}

bool TesselSaver::has_key(const std::string& key) const { return active_.contains(key); }

bool TesselSaver::save(const std::string& slot) {
    // A refused job ends here with both bookkeeping maps untouched. A failed write still goes
    // through take_outcome(), which has to forget the rows it believed were in the file.
    std::optional<WriteJob> job = prepare_write(slot);
    if (!job) return false;
    const WriteOutcome outcome = write(*job);
    return take_outcome(std::move(*job), outcome);
}

std::optional<TesselSaver::WriteJob> TesselSaver::prepare_write(const std::string& slot) {
    const std::string& name = slot_name(slot);
    // The file checks its own soundness when written, but only decoding tells whether values written
    // by another build still load; such a slot must not be overwritten either.
    const std::filesystem::path file = slot_file(slot);
    // Decoding is skipped only while the file's stamp equals the remembered one. Otherwise the
    // slot is decoded into a scratch map that is then thrown away; OK and EMPTY both let the save
    // go on, so a missing file does not block a first save.
    if (const auto known = verified_.find(name); known == verified_.end() || known->second != engine::stamp_of(file)) {
        engine::Map existing;
        if (read_values(slot, &existing) == LoadResult::DAMAGED) {
            engine::log_warn("存档失败 {}: 存档已损坏，不会覆盖", name);
            return std::nullopt;
        }
    }
    WriteJob job;
    job.name = name;
    job.file = file;
    job.entries.reserve(active_.size());
    for (const auto& [key, value] : active_) {
        std::string error;
        // All values are encoded before the disk is touched, so one value that cannot be encoded
        // refuses the whole save and the file keeps its previous content.
        std::string text = engine::to_json_text(value, types_, &error);
        if (!error.empty()) {
            engine::log_error("存档失败 {}: 键 {} 无法保存 ({})", name, engine::map_key_text(key), error);
            return std::nullopt;
        }
        job.entries.emplace_back(engine::map_key_text(key), std::move(text));
    }
    const auto now = std::chrono::steady_clock::now();
    // Holds for a write that refreshes the backup. When no refresh is due, the earlier time is put
    // back below, so the interval counts from the last refresh and not from the last save: with a
    // backup at 0 s, a save at 30 s keeps 0, and one at 60 s refreshes and stores 60.
    job.backup_at = now;
    const auto last = written_.find(name);
    // The shortcuts apply only if the file is still the one this object wrote. Loading adds no
    // entry to written_, so the first save to a slot after start-up writes the whole set.
    if (last != written_.end() && last->second.stamp.valid && last->second.stamp == engine::stamp_of(file)) {
        job.options.known_sound = true;
        job.options.refresh_backup = now - last->second.backup_at >= BACKUP_INTERVAL;
        if (!job.options.refresh_backup) job.backup_at = last->second.backup_at;
        job.changes = changed_rows(last->second.rows, job.entries);
    }
    return job;
}

// Uses nothing but the job, no member of the saver, so the bookkeeping stays with the steps before
// and after it.
TesselSaver::WriteOutcome TesselSaver::write(const WriteJob& job) {
    WriteOutcome outcome;
    // A copy, because changes_only differs between the first attempt and the fallback.
    engine::SlotWriteOptions options = job.options;
    if (job.changes) {
        options.changes_only = true;
        outcome.write = engine::write_slot(job.file, *job.changes, options);
    }
    // Without a file known to hold the last rows, or when writing the changes failed, the whole set is written.
    if (!outcome.write) {
        options.changes_only = false;
        outcome.write = engine::write_slot(job.file, job.entries, options);
    }
    if (outcome.write) outcome.stamp = engine::stamp_of(job.file);
    return outcome;
}

bool TesselSaver::take_outcome(WriteJob job, const WriteOutcome& outcome) {
    if (!outcome.write) {
        // After a failure the remembered rows can't be relied on to match the file; without this
        // entry the next save writes the whole set.
        written_.erase(job.name);
        engine::log_warn("存档失败 {}: {}", job.name, outcome.write.error);
        return false;
    }
    // Keeps the full set even when only changes were written, since the next comparison needs
    // every row the file now holds. The job is taken by value so its rows can be moved here.
    written_[job.name] = Written{outcome.stamp, job.backup_at, std::move(job.entries)};
    verified_[job.name] = outcome.stamp;
    ++pending_save_ok_;
    engine::log_info("存档成功 {}", job.name);
    return true;
}

std::optional<engine::SlotEntries> TesselSaver::changed_rows(const engine::SlotEntries& last,
                                                             const engine::SlotEntries& entries) {
    // Fewer rows than before means a key is gone, which a list of changed rows cannot express, so
    // the caller writes everything. Example: last (a,1),(b,2) and entries (a,1),(b,3),(c,4) give
    // (b,3),(c,4), while entries (b,2),(a,1) give nothing because the order differs. Equal sets
    // give an empty list, which still counts as a usable change set.
    if (entries.size() < last.size()) return std::nullopt;
    engine::SlotEntries changes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i < last.size() && entries[i].first != last[i].first) return std::nullopt;
        if (i >= last.size() || entries[i].second != last[i].second) changes.push_back(entries[i]);
    }
    return changes;
}

bool TesselSaver::declare_key(const std::string& key, ValueCheck check) {
    // The first declaration wins: for a key already present, emplace leaves the existing check in
    // place and the result is false.
    return declared_.emplace(key, std::move(check)).second;
}

std::set<std::string> TesselSaver::declared_keys() const {
    std::set<std::string> keys;
    for (const auto& [key, check] : declared_) keys.insert(key);
    return keys;
}

// Erases whatever is held under the key without asking who declared it, so only the owner whose
// declare_key() returned true may call this.
void TesselSaver::withdraw_key(const std::string& key) { declared_.erase(key); }

LoadResult TesselSaver::read_values(const std::string& slot, engine::Map* out) const {
    return read_file_values(slot_file(slot), slot_name(slot), out);
}

LoadResult TesselSaver::read_file_values(const std::filesystem::path& file, const std::string& name,
                                         engine::Map* out) const {
    const engine::SlotRead read = engine::read_slot(file);
    if (read.status == engine::SlotStatus::MISSING) return LoadResult::EMPTY;
    if (read.status == engine::SlotStatus::DAMAGED) {
        engine::log_warn("存档已损坏 {}: {}", name, read.error);
        return LoadResult::DAMAGED;
    }
    return check_rows(read.entries, name, out);
}

// `out` must arrive empty: it is not cleared here, and the final OK or EMPTY is judged from it. On
// DAMAGED it already holds the rows before the bad one, so callers must discard it.
LoadResult TesselSaver::check_rows(const engine::SlotEntries& rows, const std::string& name, engine::Map* out) const {
    for (const auto& [key, text] : rows) {
        std::string error;
        engine::Variant value = engine::from_json_text(text, types_, &error);
        if (!error.empty()) {
            engine::log_warn("存档已损坏 {}: 键 {} 无法读取 ({})", name, key, error);
            return LoadResult::DAMAGED;
        }
        // A value no play can reach was written by hand or by a fault: never taken on trust, never "fixed".
        if (!engine::holds_only_finite_numbers(value)) {
            engine::log_warn("存档已损坏 {}: 键 {} 含有不是数的数值 (NaN 或无穷大)", name, key);
            return LoadResult::DAMAGED;
        }
        // A key nobody declared, or one declared with an empty check, passes. The emptiness test
        // must precede the call, because calling an empty std::function throws.
        if (const auto declared = declared_.find(key);
            declared != declared_.end() && declared->second && !declared->second(value)) {
            engine::log_warn("存档已损坏 {}: 键 {} 的值 {} 不在允许的范围内", name, key, value.describe());
            return LoadResult::DAMAGED;
        }
        out->set(key, std::move(value));
    }
    return out->empty() ? LoadResult::EMPTY : LoadResult::OK;
}

LoadResult TesselSaver::load_save(const std::string& slot) {
    engine::Map loaded;
    // Taken before the read: a change made while reading then makes the next save check again.
    const engine::FileStamp stamp = engine::stamp_of(slot_file(slot));
    const LoadResult result = read_values(slot, &loaded);
    // A damaged slot changes nothing: the progress in memory is all the player may have left.
    if (result == LoadResult::DAMAGED) {
        // With the stamp forgotten, the next save decodes the file again and is refused for as
        // long as it stays damaged.
        verified_.erase(slot_name(slot));
        return result;
    }
    // Also reached for EMPTY, where the active set is replaced by an empty one, so a new game does
    // not inherit values from the slot played before.
    verified_[slot_name(slot)] = stamp;
    active_ = std::move(loaded);
    if (result == LoadResult::OK)
        engine::log_info("读档成功 {}", slot_name(slot));
    else
        engine::log_info("存档 {} 没有数据，从头开始", slot_name(slot));
    return result;
}

engine::Variant TesselSaver::get_data_but_load(const std::string& key, const std::string& slot) const {
    const engine::SlotRead read = engine::read_slot(slot_file(slot));
    if (read.status != engine::SlotStatus::OK) return {};
    // Stops at the first row with the key, so damage in another row does not matter here. Declared
    // checks are not applied either; only load_save() and the other whole-slot readers run them.
    for (const auto& [k, text] : read.entries) {
        if (k != key) continue;
        std::string error;
        engine::Variant value = engine::from_json_text(text, types_, &error);
        if (!error.empty()) engine::log_warn("存档 {} 的键 {} 无法读取 ({})", slot_name(slot), key, error);
        return value;
    }
    return {};
}

engine::SlotStatus TesselSaver::slot_status(const std::string& slot) const {
    engine::Map values;
    // read_values() answers EMPTY both for a missing file and for one without rows, which is why
    // the file's existence is looked up afterwards.
    switch (read_values(slot, &values)) {
        case LoadResult::OK:
            return engine::SlotStatus::OK;
        case LoadResult::DAMAGED:
            return engine::SlotStatus::DAMAGED;
        case LoadResult::EMPTY:
            break;
    }
    // A slot file with no rows still is a sound save.
    return std::filesystem::exists(slot_file(slot)) ? engine::SlotStatus::OK : engine::SlotStatus::MISSING;
}

SlotUse TesselSaver::slot_use(const std::string& slot) const {
    engine::Map values;
    switch (read_values(slot, &values)) {
        case LoadResult::OK:
            return SlotUse::USED;
        case LoadResult::DAMAGED:
            return SlotUse::DAMAGED;
        case LoadResult::EMPTY:
            break;
    }
    return SlotUse::EMPTY;
}

bool TesselSaver::has_good_backup(const std::string& slot) const {
    engine::Map values;
    const std::filesystem::path bak = engine::slot_sibling(slot_file(slot), ".bak");
    // A backup without rows yields EMPTY and so does not count as good. The values must pass the
    // checks declared at this moment, just as a slot's own values do.
    return read_file_values(bak, slot_name(slot) + " 的备份", &values) == LoadResult::OK;
}

bool TesselSaver::restore_backup(const std::string& slot) {
    const std::string& name = slot_name(slot);
    // A sound slot is never swapped for an older save, and a backup that would not load is no rescue.
    if (slot_use(slot) != SlotUse::DAMAGED || !has_good_backup(slot)) {
        engine::log_warn("存档 {} 不能恢复备份：存档未损坏或备份不可用", name);
        return false;
    }
    // Forgotten before the file is swapped, so that even a failed restore leaves no stale stamp or
    // rows behind for the next save.
    verified_.erase(name);
    written_.erase(name);
    const engine::SlotRestore restored = engine::restore_backup(slot_file(slot));
    if (!restored) {
        engine::log_warn("存档 {} 恢复备份失败: {}", name, restored.error);
        return false;
    }
    engine::log_info("存档 {} 已恢复备份，损坏的文件保留为 {}", name, restored.kept_as.filename().string());
    return true;
}

std::optional<engine::SlotEntries> TesselSaver::saved_rows(const std::string& slot) const {
    engine::SlotRead read = engine::read_slot(slot_file(slot));
    if (read.status != engine::SlotStatus::OK || read.entries.empty()) return std::nullopt;
    engine::Map values;
    if (check_rows(read.entries, slot_name(slot), &values) != LoadResult::OK) return std::nullopt;
    // The rows returned are the very ones just checked; the file is not read a second time. The
    // explicit move avoids a copy, since a member of a local is not moved on return by itself.
    return std::move(read.entries);
}

bool TesselSaver::write_new_slot(const std::string& slot, const engine::SlotEntries& rows) {
    const std::string& name = slot_name(slot);
    if (slot_use(slot) != SlotUse::EMPTY) {
        engine::log_warn("存档 {} 不是空的，不写入", name);
        return false;
    }
    // Dropped rather than renewed: the next save to this slot decodes the file first and then
    // writes its whole set. The rows are written as given; check_rows() is the separate call that
    // tests them.
    verified_.erase(name);
    written_.erase(name);
    const engine::SlotWrite write = engine::write_slot(slot_file(slot), rows);
    if (!write) {
        engine::log_warn("写入存档 {} 失败: {}", name, write.error);
        return false;
    }
    engine::log_info("写入存档 {}：{} 个键", name, rows.size());
    return true;
}

bool TesselSaver::del_save(const std::string& slot) {
    const bool removed = engine::remove_slot(slot_file(slot));
    // Done whether or not the removal succeeded, so the next save looks at the disk afresh.
    verified_.erase(slot_name(slot));
    written_.erase(slot_name(slot));
    if (removed)
        engine::log_info("删除存档 {}", slot_name(slot));
    else
        engine::log_warn("删除存档 {} 失败", slot_name(slot));
    return removed;
}

void TesselSaver::flush_signals() {
    // Taken first: a handler that saves again is announced on the next flush.
    for (int n = std::exchange(pending_save_ok_, 0); n > 0; --n) save_ok.emit();
}

}  // namespace game
