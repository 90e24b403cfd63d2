/*
 * Reads, writes, backs up and restores a key/value save held in one SQLite file. A write normally
 * reads the current file first, refuses it when damaged, then either updates it in place or builds
 * a new file beside it and renames that over the name. The state lives on disk: the slot and its
 * siblings with suffixes for journals, backup and unfinished work. The order of renames, closes
 * and deletions is what keeps a save whole, because a SQLite journal belongs to whichever database
 * file has the matching name.
 */
#include "engine/save/slot_database.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

// sqlite3_close refuses a connection that still has live statements, so each Stmt must be
// destroyed before the Db it was prepared on.
struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

constexpr char SQLITE_MAGIC[] = "SQLite format 3";  // 16 bytes with its terminating zero

// SQLite owns the message and may replace it on the next call, so it is copied out here. The
// handle is null when SQLite could not even allocate one.
std::string db_error(sqlite3* db) { return db ? sqlite3_errmsg(db) : "无法打开数据库"; }

// Every open goes through a URI (for "immutable"), so the characters with meaning there are escaped.
std::string file_uri(const fs::path& file, const char* query) {
    std::error_code ec;
    fs::path abs = fs::absolute(file, ec);
    // Without an absolute path the given one is still usable, relative to the current folder.
    if (ec) abs = file;
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (char ch : abs.string()) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '.' || c == '_' || c == '-' || c == '~';
        // Every other byte is escaped, among them '?', '#' and '%' and each byte of a non-ASCII
        // name. A space (0x20) becomes "%20", a '?' becomes "%3F", so neither can start the query
        // part.
        if (plain) {
            uri.push_back(ch);
        } else {
            uri.push_back('%');
            uri.push_back(hex[c >> 4]);
            uri.push_back(hex[c & 15]);
        }
    }
    return uri + query;
}

// `query` adds URI parameters ("?immutable=1").
Db open_db(const fs::path& file, const char* query, int flags, std::string* error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_uri(file, query).c_str(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    Db db(raw);  // closed even when the open failed
    if (rc != SQLITE_OK) {
        *error = db_error(raw);
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    // A lock held by another connection is waited for up to two seconds before a call fails as
    // busy.
    sqlite3_busy_timeout(raw, 2000);
    return db;
}

// Returns null with `error` set when the SQL does not compile, which also happens when a table or
// column it names does not exist. read_rows relies on that to detect a wrong table shape.
Stmt prepare(sqlite3* db, const char* sql, std::string* error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        *error = db_error(db);
        return nullptr;
    }
    return Stmt(raw);
}

bool exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    *error = message ? message : db_error(db);
    // The message is allocated by SQLite and has to go back through its own free, which accepts
    // null.
    sqlite3_free(message);
    return false;
}

// The single text a one-row pragma answers; empty when it fails.
std::string pragma_text(sqlite3* db, const char* sql, std::string* error) {
    Stmt s = prepare(db, sql, error);
    if (!s) return {};
    // Only the first row is looked at, so a check that lists many problems yields just the first
    // answer.
    if (sqlite3_step(s.get()) != SQLITE_ROW) {
        *error = db_error(db);
        return {};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    // The text belongs to the statement, which is finalized on return; the string result is built
    // before that. A NULL column gives an empty text without setting `error`.
    return text ? text : "";
}

// Reads a big-endian number, the byte order of the SQLite header: 00 00 10 00 gives 4096. The
// bytes are widened before shifting because a first byte of 0x80 or more would not fit a signed
// int.
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Callers only ask whether a journal holds anything, so an absent file and an empty one count the
// same.
std::uintmax_t size_or_zero(const fs::path& p) {
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    return ec ? 0 : size;
}

// Removing a file that does not exist is no error to the library, so an absent file counts as
// success.
bool remove_file(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
    return !ec;
}

bool remove_with_journals(const fs::path& p) {
    bool ok = remove_file(p);
    // The removal stands left of && so that it still runs for the remaining suffixes after one has
    // failed.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) ok = remove_file(slot_sibling(p, suffix)) && ok;
    return ok;
}

// A rename is only durable once the folder that holds it is flushed.
void sync_dir(const fs::path& dir) {
#if defined(__unix__) || defined(__APPLE__)
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)dir;
#endif
}

bool rename_into_place(const fs::path& from, const fs::path& to, std::string* error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        *error = "无法重命名 " + from.filename().string() + ": " + ec.message();
        return false;
    }
    sync_dir(to.parent_path());
    return true;
}

// Starts from a fresh result, so rows read before the damage was met are not handed to the caller.
SlotRead damaged(std::string why) {
    SlotRead r;
    r.status = SlotStatus::DAMAGED;
    r.error = std::move(why);
    return r;
}

// What the first 100 bytes and the size tell, before SQLite sees the file; empty when it looks sound.
std::string check_header(const fs::path& file, std::uintmax_t size, bool journal_pending) {
    if (size == 0) return "文件为空";
    std::array<unsigned char, 100> header{};
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) return "无法读取文件";
        in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
        // A file shorter than 100 bytes is still judged here, with the rest of the buffer left
        // zero; 16 bytes are the least needed to compare the magic.
        if (in.gcount() < 16) return "不是存档数据库";
    }
    if (std::memcmp(header.data(), SQLITE_MAGIC, sizeof SQLITE_MAGIC) != 0) return "不是存档数据库";
    if (size < 512) return "文件被截断";
    // The page size is a big-endian 16-bit number: bytes 10 00 mean 4096. 65536 does not fit in 16
    // bits, so the format stores it as 1.
    std::uint32_t page_size = (std::uint32_t{header[16]} << 8) | header[17];
    if (page_size == 1) page_size = 65536;
    // A power of two has no bit in common with the number below it: 4096 & 4095 is 0, while 3000 &
    // 2999 is not.
    if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0) return "文件头损坏";
    // These are the write and read format versions: 1 for a rollback journal, 2 for WAL.
    if (header[18] < 1 || header[18] > 2 || header[19] < 1 || header[19] > 2) return "文件头损坏";
    // With an unfinished journal beside it, the file may be mid-checkpoint and SQLite completes it.
    if (journal_pending) return {};
    if (size % page_size != 0) return "文件被截断";
    const std::uint32_t pages = be32(&header[28]);
    // The stored page count counts only when the change counter at 24 matches the copy at 92. A
    // writer that did not maintain the count leaves them different, and the size test below is
    // then skipped.
    const bool pages_valid = pages != 0 && be32(&header[24]) == be32(&header[92]);
    // Catches a cut that falls on a page border: 10 pages of 4096 need 40960 bytes, and a file of
    // 36864 passes the remainder test above but fails here.
    if (pages_valid && size < std::uintmax_t{pages} * page_size) return "文件被截断";
    return {};
}

bool is_text_type(const unsigned char* type) {
    return type && sqlite3_stricmp(reinterpret_cast<const char*>(type), "TEXT") == 0;
}

// Table shape, every row, every value; `error` says what is wrong.
bool read_rows(sqlite3* db, SlotEntries* entries, std::string* error) {
    std::string sql_error;
    // A sound database answers with the single row "ok". If the check itself cannot run, the
    // answer is empty and sql_error holds the reason.
    const std::string check = pragma_text(db, "PRAGMA quick_check", &sql_error);
    if (check != "ok") {
        // The first problem is enough for one log line.
        std::string first = check.empty() ? sql_error : check;
        // The report may open with a "*** in database main ***" line that says nothing about the
        // problem, so it is cut. Without a line break, npos + 1 is 0 and nothing is erased.
        if (first.starts_with("*** ")) first.erase(0, first.find('\n') + 1);
        first = first.substr(0, first.find('\n'));
        *error = "完整性检查失败: " + first;
        return false;
    }
    // A view named kv answers "view" here and is refused too.
    if (pragma_text(db, "SELECT type FROM sqlite_master WHERE name = 'kv'", &sql_error) != "table") {
        *error = "没有 kv 表";
        return false;
    }
    {
        Stmt cols = prepare(db, "PRAGMA table_info(kv)", &sql_error);
        if (!cols) {
            *error = sql_error;
            return false;
        }
        int count = 0;
        bool key_ok = false;
        bool value_ok = false;
        // One row comes back per column: field 1 is the name, 2 the declared type, 3 the NOT NULL
        // flag, 5 the position within the primary key, with 0 for none.
        while (sqlite3_step(cols.get()) == SQLITE_ROW) {
            ++count;
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 1));
            const auto* type = sqlite3_column_text(cols.get(), 2);
            const int not_null = sqlite3_column_int(cols.get(), 3);
            const int pk = sqlite3_column_int(cols.get(), 5);
            // NOT NULL is not asked of the key, because SQLite lets a TEXT PRIMARY KEY hold NULL.
            // Such a row is caught by the type test on each row below.
            if (name && std::strcmp(name, "key") == 0) key_ok = is_text_type(type) && pk == 1;
            if (name && std::strcmp(name, "value") == 0) value_ok = is_text_type(type) && not_null == 1 && pk == 0;
        }
        if (count != 2 || !key_ok || !value_ok) {
            *error = "kv 表的列不对";
            return false;
        }
    }
    // The rowid order is the order in which keys were first written. A table made WITHOUT ROWID
    // has no such column and fails to prepare.
    Stmt rows = prepare(db, "SELECT key, value FROM kv ORDER BY rowid", &sql_error);
    if (!rows) {
        *error = "kv 表的形式不对: " + sql_error;
        return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        // Declaring a column TEXT does not stop SQLite from storing a blob in it. The type has to
        // be asked before sqlite3_column_text, which may convert the value.
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT || sqlite3_column_type(rows.get(), 1) != SQLITE_TEXT) {
            *error = "kv 表中有不是文本的行";
            return false;
        }
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        // The length is asked after the text, so it counts the bytes of that same form. Using it
        // instead of a terminating zero keeps texts with embedded zeros whole.
        const int key_size = sqlite3_column_bytes(rows.get(), 0);
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
        const int value_size = sqlite3_column_bytes(rows.get(), 1);
        std::string k(key, static_cast<std::size_t>(key_size));
        std::string v(value, static_cast<std::size_t>(value_size));
        // Only the syntax is checked; the text is passed on unparsed.
        if (!nlohmann::json::accept(v)) {
            *error = "键 " + k + " 的值不是 JSON";
            return false;
        }
        entries->emplace_back(std::move(k), std::move(v));
    }
    // The loop also ends on a read error. Without this test a save that breaks off midway would
    // pass as a shorter, sound one.
    if (rc != SQLITE_DONE) {
        *error = "读取失败: " + db_error(db);
        return false;
    }
    return true;
}

// Every row replaced by `entries`, or with `changes_only` the given rows replaced or appended, in one transaction.
bool write_rows(sqlite3* db, const SlotEntries& entries, bool changes_only, std::string* error) {
    // IMMEDIATE takes the write lock at once, so a competing writer shows up here and not after
    // rows have been deleted.
    if (!exec(db, "BEGIN IMMEDIATE", error)) return false;
    bool ok = changes_only || exec(db, "DELETE FROM kv", error);
    if (ok) {
        // An upsert keeps an existing key's rowid, so rows stay in the order their keys were first written.
        Stmt insert = prepare(db,
                              changes_only ? "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value"
                                           : "INSERT INTO kv(key, value) VALUES(?1, ?2)",
                              error);
        ok = insert != nullptr;
        for (std::size_t i = 0; ok && i < entries.size(); ++i) {
            const auto& [key, value] = entries[i];
            // SQLITE_STATIC makes SQLite use the bytes in place without copying. `entries` is not
            // changed and outlives the statement.
            sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            // A key given twice breaks the primary key in a full write and undoes the whole of it;
            // with changes_only the later value replaces the earlier one.
            if (sqlite3_step(insert.get()) != SQLITE_DONE) {
                *error = "写入键 " + key + " 失败: " + db_error(db);
                ok = false;
            }
            // A statement must be reset before new values can be bound for the next row. This
            // comes after the error text is taken.
            sqlite3_reset(insert.get());
        }
    }
    // The insert statement has been finalized by the end of its block. A COMMIT that fails falls
    // through to the rollback like any other error.
    if (ok && exec(db, "COMMIT", error)) return true;
    // The rollback's own error is dropped so that the caller sees the one that caused it.
    std::string ignored;
    exec(db, "ROLLBACK", &ignored);
    return false;
}

bool set_journal(sqlite3* db, std::string* error) {
    if (pragma_text(db, "PRAGMA journal_mode=WAL", error) != "wal") {
        if (error->empty()) *error = "无法启用 WAL 日志";
        return false;
    }
    return exec(db, "PRAGMA synchronous=FULL", error);
}

// Copies the current save into "<file>.bak" through a temporary file, so the backup is whole or absent.
bool rotate_backup(sqlite3* source, const fs::path& file, std::string* error) {
    const fs::path bak = slot_sibling(file, ".bak");
    const fs::path tmp = slot_sibling(file, ".bak.tmp");
    // An interrupted earlier copy may have left files here, and the copy must start from an empty
    // database.
    remove_with_journals(tmp);
    {
        // The block closes the copy before its journal is measured and the file renamed.
        Db dest = open_db(tmp, "", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
        if (!dest || !exec(dest.get(), "PRAGMA synchronous=FULL", error)) return false;
        sqlite3_backup* backup = sqlite3_backup_init(dest.get(), "main", source, "main");
        if (!backup) {
            *error = "备份失败: " + db_error(dest.get());
            return false;
        }
        // A count of -1 copies all pages in one call. Going through the source connection also
        // picks up committed rows that are still in its journal.
        const int rc = sqlite3_backup_step(backup, -1);
        // Finishing releases the backup object whether or not the copy worked, and must happen
        // before `dest` is closed.
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) {
            *error = "备份失败: " + std::string(sqlite3_errstr(rc));
            return false;
        }
    }
    if (size_or_zero(slot_sibling(tmp, "-wal")) > 0) {
        *error = "备份未能写完";
        return false;
    }
    // The rename replaces the old backup in one step; only stray journals of it must go first.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) remove_file(slot_sibling(bak, suffix));
    return rename_into_place(tmp, bak, error);
}

SlotWrite failed(std::string why) {
    SlotWrite w;
    w.error = std::move(why);
    return w;
}

// The backup comes before the rows are written, since afterwards it would hold the new save and
// not the previous one. A backup that fails stops the write with the slot's rows untouched.
// Opening without the CREATE flag makes a file that has vanished an error, not an empty database.
SlotWrite write_existing(const fs::path& file, const SlotEntries& entries, bool refresh_backup, bool changes_only) {
    std::string error;
    Db db = open_db(file, "", SQLITE_OPEN_READWRITE, &error);
    if (!db || !set_journal(db.get(), &error)) return failed(error);
    if (refresh_backup && !rotate_backup(db.get(), file, &error)) return failed(error);
    if (!write_rows(db.get(), entries, changes_only, &error)) return failed(error);
    SlotWrite ok;
    ok.ok = true;
    return ok;
}

// A new slot is complete before it gets its name: a crash leaves no slot rather than half of one.
SlotWrite write_new(const fs::path& file, const SlotEntries& entries) {
    const fs::path tmp = slot_sibling(file, ".new");
    remove_with_journals(tmp);
    std::string error;
    {
        Db db = open_db(tmp, "", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &error);
        if (!db || !set_journal(db.get(), &error) ||
            !exec(db.get(), "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)", &error) ||
            !write_rows(db.get(), entries, false, &error)) {
            // Closed before its files are removed, because the connection still has them open.
            db.reset();
            remove_with_journals(tmp);
            return failed(error);
        }
    }
    // Closing the last connection folds the journal into the file; the rename must carry everything.
    if (size_or_zero(slot_sibling(tmp, "-wal")) > 0) {
        remove_with_journals(tmp);
        return failed("新存档未能写完");
    }
    // Journals left by a slot deleted by hand would be replayed into the new file.
    remove_file(slot_sibling(file, "-wal"));
    remove_file(slot_sibling(file, "-shm"));
    // After a failed rename the temporary file stays behind; the next write_new clears it first.
    if (!rename_into_place(tmp, file, &error)) return failed(error);
    SlotWrite ok;
    ok.ok = true;
    return ok;
}

}  // namespace

const char* slot_status_name(SlotStatus status) {
    switch (status) {
        case SlotStatus::MISSING:
            return "MISSING";
        case SlotStatus::OK:
            return "OK";
        case SlotStatus::DAMAGED:
            return "DAMAGED";
    }
    // Reached only by a number cast to the enum that matches none of its values.
    return "?";
}

// Appends to the name itself and keeps its extension: "a.db" with "-wal" gives "a.db-wal". SQLite
// finds journals by exactly this naming.
fs::path slot_sibling(const fs::path& file, const char* suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

SlotRead read_slot(const fs::path& file) {
    std::error_code ec;
    const auto st = fs::status(file, ec);
    if (ec || !fs::exists(st)) return SlotRead{};
    if (!fs::is_regular_file(st)) return damaged("不是普通文件");
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return damaged("无法读取文件大小");

    // Committed transactions may still sit in the journal; only then is a plain read-only open needed.
    const bool journal_pending = size_or_zero(slot_sibling(file, "-wal")) > 0;
    // The cheap header test runs first, so a file that is plainly not a database is turned away
    // without opening SQLite.
    if (std::string why = check_header(file, size, journal_pending); !why.empty()) return damaged(why);

    std::string error;
    // With immutable SQLite takes no locks and ignores any journal, so it would miss committed
    // rows when one is pending.
    Db db = open_db(file, journal_pending ? "" : "?immutable=1", SQLITE_OPEN_READONLY, &error);
    if (!db) return damaged("无法打开: " + error);
    SlotRead r;
    if (!read_rows(db.get(), &r.entries, &error)) return damaged(error);
    r.status = SlotStatus::OK;
    return r;
}

SlotWrite write_slot(const fs::path& file, const SlotEntries& entries, const SlotWriteOptions& options) {
    // Skipping the check is safe only when nothing is copied: the backup must never receive a file that does not read.
    const bool backup_due = options.refresh_backup || !fs::exists(slot_sibling(file, ".bak"));
    // Changes only make sense on top of the rows the caller wrote; on another file they would lose the rest.
    const bool changes_only = options.changes_only && options.known_sound;
    if (options.changes_only && !changes_only) return failed("只写改动的存档需要上次写下的文件");
    // The quick path for a writer that saves often: no read and no copy. A missing backup or a
    // vanished file leads to the full check below.
    if (options.known_sound && !backup_due && fs::is_regular_file(file))
        return write_existing(file, entries, false, changes_only);
    const SlotRead current = read_slot(file);
    if (current.status == SlotStatus::DAMAGED) return failed("存档已损坏，不会覆盖 (" + current.error + ")");
    // Reached when the caller knew the file but it has since disappeared: a new slot built from
    // the changed rows alone would lack all the others.
    if (changes_only && current.status != SlotStatus::OK) return failed("存档文件不见了，改动无处可写");
    std::error_code ec;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    if (ec) return failed("无法创建存档目录: " + ec.message());
    // The file has just been read in full, so the backup is refreshed here whatever refresh_backup
    // says; false takes effect only on the quick path above.
    return current.status == SlotStatus::OK ? write_existing(file, entries, true, changes_only)
                                            : write_new(file, entries);
}

// Any failure gives the default stamp, even if the size was already read. Two such stamps compare
// equal, so a caller must look at `valid` before taking equality as "unchanged".
FileStamp stamp_of(const fs::path& file) {
    std::error_code ec;
    FileStamp stamp;
    stamp.size = fs::file_size(file, ec);
    if (ec) return {};
    stamp.time = fs::last_write_time(file, ec);
    if (ec) return {};
    stamp.valid = true;
    return stamp;
}

bool remove_slot(const fs::path& file) {
    // The slot itself first: a crash midway leaves only leftovers, which the next write clears.
    bool ok = remove_with_journals(file);
    for (const char* suffix : {".bak", ".bak.tmp", ".new"}) ok = remove_with_journals(slot_sibling(file, suffix)) && ok;
    return ok;
}

SlotRestore restore_backup(const fs::path& file) {
    SlotRestore result;
    const fs::path bak = slot_sibling(file, ".bak");
    // The backup is proved readable before anything is moved, so a refusal leaves the slot as it
    // was.
    if (const SlotRead backup = read_slot(bak); backup.status != SlotStatus::OK) {
        result.error = backup.status == SlotStatus::MISSING ? "没有备份" : "备份已损坏 (" + backup.error + ")";
        return result;
    }
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as present
    // and is set aside.
    if (fs::exists(fs::symlink_status(file, ec))) {
        fs::path aside;
        // A number is free only if neither the file nor its "-wal" exists. With ".damaged-1"
        // taken, or just ".damaged-1-wal" left over, the file goes to ".damaged-2".
        for (int n = 1; aside.empty(); ++n) {
            const fs::path candidate = slot_sibling(file, (".damaged-" + std::to_string(n)).c_str());
            if (!fs::exists(fs::symlink_status(candidate, ec)) &&
                !fs::exists(fs::symlink_status(slot_sibling(candidate, "-wal"), ec)))
                aside = candidate;
        }
        // The file and its journal move together: a journal left behind would be replayed into the backup.
        if (!rename_into_place(file, aside, &result.error)) return result;
        for (const char* suffix : {"-wal", "-journal"}) {
            const fs::path journal = slot_sibling(file, suffix);
            if (fs::exists(fs::symlink_status(journal, ec)) &&
                !rename_into_place(journal, slot_sibling(aside, suffix), &result.error))
                return result;
        }
        // The "-shm" file is only an index that SQLite rebuilds from the journal, so it is not
        // worth keeping and must not meet another database.
        remove_file(slot_sibling(file, "-shm"));
        result.kept_as = aside;
    }
    // The backup's journals move ahead of the backup, so it does not take the slot's name without
    // the transactions it may still need.
    for (const char* suffix : {"-wal", "-journal"}) {
        const fs::path journal = slot_sibling(bak, suffix);
        if (fs::exists(fs::symlink_status(journal, ec)) &&
            !rename_into_place(journal, slot_sibling(file, suffix), &result.error))
            return result;
    }
    remove_file(slot_sibling(bak, "-shm"));
    if (!rename_into_place(bak, file, &result.error)) return result;
    result.ok = true;
    return result;
}

}  // namespace engine
