/*
 * Keeps scores in an SQLite file that is opened on the first save or read, not in the constructor.
 * Both public calls follow one path: open the database, run bound statements, fill the request
 * with results or an error text, and pass it to finish(). The SQL runs on the calling thread, so
 * the answer is ready before the call returns; only its completion is deferred.
 */
#include "game/leaderboard/local_leaderboard.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/core/log.h"

namespace game {

namespace {
// Owns one prepared statement; values are always bound, never spliced into the SQL.
class Statement {
public:
    // If preparing fails, stmt_ stays null. Callers must test the object before binding, and
    // finalizing null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};
}  // namespace

LocalLeaderboard::LocalLeaderboard(std::filesystem::path file, Defer defer)
    : file_(std::move(file)), defer_(std::move(defer)) {}

LocalLeaderboard::~LocalLeaderboard() {
    // SQLite refuses to close a connection with open statements. Each Statement here is a local of
    // the method using it, so none is left by now.
    if (db_) sqlite3_close(db_);
}

void LocalLeaderboard::configure(const LeaderboardSettings& settings) {
    settings_ = settings;
    engine::log_info("排行榜已配置（本地）");
}

// Does nothing once the database is open. On failure db_ goes back to null, so the next save or
// read tries again from the start.
bool LocalLeaderboard::open() {
    if (db_) return true;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (sqlite3_open(file_.string().c_str(), &db_) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It holds the error text, so
        // it is read first and closed after.
        engine::log_warn("排行榜无法打开: {}", sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    const char* schema =
        "CREATE TABLE IF NOT EXISTS scores(id INTEGER PRIMARY KEY AUTOINCREMENT, player_name TEXT NOT NULL, "
        "score INTEGER NOT NULL, player_id TEXT)";
    if (sqlite3_exec(db_, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::log_warn("排行榜无法建表: {}", sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // A table from before heroes had ids gets the column; on a newer one this fails harmlessly (it exists).
    sqlite3_exec(db_, "ALTER TABLE scores ADD COLUMN player_id TEXT", nullptr, nullptr, nullptr);
    return true;
}

// Keeps the higher score but always takes the newest name: with 500 stored, saving 300 leaves 500
// under the new name, and saving 700 stores 700. score_id is set only on success, to the id of the
// row inserted or updated. On false the caller reads the error text from db_.
bool LocalLeaderboard::keep_best(const std::string& player_name, std::int64_t score, const std::string& player_id,
                                 std::string& score_id) {
    // Picks the highest row in case the table holds several for one player id; the others are left
    // untouched.
    Statement find(db_, "SELECT id, score FROM scores WHERE player_id = ? ORDER BY score DESC LIMIT 1");
    if (!find || sqlite3_bind_text(find.get(), 1, player_id.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK) return false;
    if (sqlite3_step(find.get()) != SQLITE_ROW) {
        Statement insert(db_, "INSERT INTO scores(player_name, score, player_id) VALUES(?, ?, ?)");
        if (!insert || sqlite3_bind_text(insert.get(), 1, player_name.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK ||
            sqlite3_bind_int64(insert.get(), 2, score) != SQLITE_OK ||
            sqlite3_bind_text(insert.get(), 3, player_id.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK ||
            sqlite3_step(insert.get()) != SQLITE_DONE)
            return false;
        score_id = std::to_string(sqlite3_last_insert_rowid(db_));
        return true;
    }
    const std::int64_t id = sqlite3_column_int64(find.get(), 0);
    const std::int64_t best = std::max<std::int64_t>(score, sqlite3_column_int64(find.get(), 1));
    Statement update(db_, "UPDATE scores SET player_name = ?, score = ? WHERE id = ?");
    if (!update || sqlite3_bind_text(update.get(), 1, player_name.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK ||
        sqlite3_bind_int64(update.get(), 2, best) != SQLITE_OK ||
        sqlite3_bind_int64(update.get(), 3, id) != SQLITE_OK || sqlite3_step(update.get()) != SQLITE_DONE)
        return false;
    score_id = std::to_string(id);
    return true;
}

// The lambda holds its own reference, so the request survives until it completes even if the
// caller drops it. With an empty defer_ it completes before the caller gets it, so such a caller
// must look at `done` rather than wait for the signal.
void LocalLeaderboard::finish(const LeaderboardRequestPtr& request) {
    auto complete = [request] { request->complete(); };
    if (defer_) {
        defer_(complete);
    } else {
        complete();
    }
}

LeaderboardRequestPtr LocalLeaderboard::save_score(const std::string& player_name, std::int64_t score,
                                                   const std::string& player_id) {
    auto request = std::make_shared<LeaderboardRequest>();
    if (!open()) {
        request->error = "排行榜不可用";
    } else if (!player_id.empty()) {
        // Rows with a player id are merged into one best row. Without an id there is nothing to
        // match on, so the branch below adds a new row and leaves player_id NULL.
        if (!keep_best(player_name, score, player_id, request->score_id)) request->error = sqlite3_errmsg(db_);
    } else {
        Statement insert(db_, "INSERT INTO scores(player_name, score) VALUES(?, ?)");
        if (insert && sqlite3_bind_text(insert.get(), 1, player_name.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_bind_int64(insert.get(), 2, score) == SQLITE_OK && sqlite3_step(insert.get()) == SQLITE_DONE) {
            request->score_id = std::to_string(sqlite3_last_insert_rowid(db_));
        } else {
            request->error = sqlite3_errmsg(db_);
        }
    }
    finish(request);
    return request;
}

LeaderboardRequestPtr LocalLeaderboard::get_top_scores(int count) {
    auto request = std::make_shared<LeaderboardRequest>();
    if (!open()) {
        request->error = "排行榜不可用";
    } else {
        // The id breaks ties in favour of the older row: if rows 3 and 7 both hold 900, row 3
        // comes first.
        Statement query(db_, "SELECT player_name, score FROM scores ORDER BY score DESC, id ASC LIMIT ?");
        // SQLite reads a negative LIMIT as no limit, so a negative count is turned into 0 and
        // gives an empty list.
        if (query && sqlite3_bind_int(query.get(), 1, count < 0 ? 0 : count) == SQLITE_OK) {
            while (sqlite3_step(query.get()) == SQLITE_ROW) {
                // The text pointer is valid only until the next step, so the name is copied into
                // the entry at once.
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
                request->scores.push_back({name ? name : "", sqlite3_column_int64(query.get(), 1)});
            }
        } else {
            request->error = sqlite3_errmsg(db_);
        }
    }
    finish(request);
    return request;
}

}  // namespace game
