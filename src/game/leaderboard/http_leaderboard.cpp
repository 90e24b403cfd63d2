/*
 * Runs leaderboard requests on one worker thread, one at a time and in the order asked. The main
 * thread turns each call into a job that owns copies of all it needs; the worker runs it through
 * exchange(), parses the JSON reply and stores an Answer. poll() then moves the answers into their
 * requests and completes them on its caller's thread. mutex_ guards jobs_, finished_ and
 * stopping_, while abort_ is atomic because libcurl's progress callback reads it in the middle of
 * a transfer.
 */
#include "game/leaderboard/http_leaderboard.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>

#include "game/leaderboard/score_signature.h"

namespace game {

namespace {

struct Transfer {
    std::string body;
};

// A non-zero return makes libcurl end the transfer with an error, so setting the flag cuts short a
// request that is still waiting.
int keep_going(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

// libcurl may call this several times per reply. Returning fewer bytes than it was given makes the
// transfer fail: with 1,048,000 bytes held, a chunk of 1,000 would pass the limit of 1,048,576, so
// 0 is returned and nothing is appended.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    // Answers are small; one far past that is no answer of the service.
    if (transfer->body.size() + size * count > 1 << 20) return 0;
    transfer->body.append(data, size * count);
    return size * count;
}

std::string base_url(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::string escaped(CURL* curl, const std::string& text) {
    char* out = curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size()));
    std::string result = out ? out : "";
    curl_free(out);
    return result;
}

// One exchange with the service; the answer's body on status 200, else an error text for the log and the page.
bool exchange(CURL* curl, const std::atomic<bool>& abort, const std::string& url, const std::string* post_body,
              std::chrono::milliseconds timeout, std::string& body, std::string& error) {
    Transfer transfer;
    // Clears the options of the previous request, such as its POST body, but keeps the handle's
    // live connections for reuse.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for timeouts, which is not safe off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Progress reporting is off by default, and without this line keep_going would never be
    // called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keep_going);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abort));
    curl_slist* headers = nullptr;
    if (post_body) {
        headers = curl_slist_append(headers, "Content-Type: application/json");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        // libcurl does not copy the body here, so the caller's string must live until the transfer
        // ends. The explicit size below spares it a strlen.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post_body->c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(post_body->size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The header list must outlive the transfer, so it is freed only now, ahead of every return; a
    // null list is fine.
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        error = curl_easy_strerror(code);
        return false;
    }
    if (status != 200) {
        // An error reply need not be JSON. Parsing without exceptions gives a non-object then, and
        // only the status is reported; status 403 with {"error":"denied"} gives "HTTP 403 denied".
        const auto json = nlohmann::json::parse(transfer.body, nullptr, false);
        const auto it = json.is_object() ? json.find("error") : json.end();
        error = "HTTP " + std::to_string(status) +
                (json.is_object() && it != json.end() && it->is_string() ? " " + it->get<std::string>() : "");
        return false;
    }
    body = std::move(transfer.body);
    return true;
}

std::int64_t now_seconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// What a job may use while it runs on the worker. Both pointers are borrowed: run_worker() cleans
// up the handle, and the flag belongs to the leaderboard.
struct HttpLeaderboard::Wire {
    CURL* curl;
    const std::atomic<bool>* abort;
};

HttpLeaderboard::HttpLeaderboard(LeaderboardSettings settings, std::chrono::milliseconds timeout)
    : settings_(std::move(settings)), timeout_(timeout) {
    // libcurl's global setup must happen once per process and before any handle is made, so it
    // comes before the worker starts.
    static std::once_flag curl_ready;
    std::call_once(curl_ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    worker_ = std::thread([this] { run_worker(); });
}

// The flag is set under the lock so the worker cannot miss it between testing its condition and
// going to sleep. abort_ ends a transfer in progress, so the join need not wait for the full
// timeout. Answers not yet polled are dropped with their requests left incomplete.
HttpLeaderboard::~HttpLeaderboard() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    abort_ = true;
    wake_.notify_all();
    worker_.join();
}

// Queues the job and returns its request at once. The worker never touches the request's fields;
// it only carries the pointer along to finished_.
LeaderboardRequestPtr HttpLeaderboard::submit(std::function<Answer(Wire&)> work) {
    auto request = std::make_shared<LeaderboardRequest>();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({request, std::move(work)});
    }
    wake_.notify_one();
    return request;
}

void HttpLeaderboard::run_worker() {
    // One handle for the worker's life, so the connection to the service is kept between requests.
    Wire wire{curl_easy_init(), &abort_};
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Checked before taking a job, so shutdown wins over queued work.
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so submit() and poll() are not held up during a transfer. If no
        // handle could be made, each job still gets an answer with an error, and its request
        // completes.
        Answer answer = wire.curl ? job.work(wire) : Answer{"libcurl unavailable", {}, {}};
        std::lock_guard lock(mutex_);
        finished_.emplace_back(std::move(job.request), std::move(answer));
    }
    if (wire.curl) curl_easy_cleanup(wire.curl);
}

// Swaps the finished answers out under the lock and completes them after releasing it. A listener
// may ask for another request from within complete(), which locks the same mutex and would
// deadlock if it were still held.
void HttpLeaderboard::poll() {
    std::vector<std::pair<LeaderboardRequestPtr, Answer>> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    for (auto& [request, answer] : done) {
        request->error = std::move(answer.error);
        request->score_id = std::move(answer.score_id);
        request->scores = std::move(answer.scores);
        request->complete();
    }
}

LeaderboardRequestPtr HttpLeaderboard::save_score(const std::string& player_name, std::int64_t score,
                                                  const std::string& player_id) {
    // The timestamp and the nonce of 16 random bytes, written as 32 hex digits, are part of the
    // signed text, so two posts of the same score get different signatures.
    ScorePost post{.game_id = settings_.game_id,
                   .player_id = player_id,
                   .player_name = player_name,
                   .score = score,
                   .timestamp = now_seconds(),
                   .nonce = random_hex(16)};
    // Signed here, on the main thread: the key itself never travels to the worker.
    const std::string signature = sign_score_post(post, settings_.api_key);
    // Sends the same player, score, time and nonce values that were signed; game_id goes in the
    // URL instead. The replace handler matters for names with invalid UTF-8, on which dump() would
    // otherwise throw.
    const std::string body = nlohmann::json{{"player_id", post.player_id}, {"player_name", post.player_name},
                                            {"score", post.score},         {"timestamp", post.timestamp},
                                            {"nonce", post.nonce},         {"signature", signature}}
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string root = base_url(settings_.service_url);
    const std::string game = settings_.game_id;
    const auto timeout = timeout_;
    // Captures copies and not `this`, so the job reads no member of the leaderboard from the
    // worker thread.
    return submit([root, game, body, timeout](Wire& wire) {
        CURL* curl = wire.curl;
        Answer answer;
        std::string reply;
        if (!exchange(curl, *wire.abort, root + "/v1/games/" + escaped(curl, game) + "/scores", &body, timeout, reply,
                      answer.error))
            return answer;
        // A 200 reply counts as success only with a string "score_id"; broken JSON ends as "bad
        // answer" too, without an exception.
        const auto json = nlohmann::json::parse(reply, nullptr, false);
        const auto id = json.is_object() ? json.find("score_id") : json.end();
        if (!json.is_object() || id == json.end() || !id->is_string()) {
            answer.error = "bad answer";
            return answer;
        }
        answer.score_id = id->get<std::string>();
        return answer;
    });
}

LeaderboardRequestPtr HttpLeaderboard::get_top_scores(int count) {
    const std::string root = base_url(settings_.service_url);
    const std::string game = settings_.game_id;
    const auto timeout = timeout_;
    return submit([root, game, count, timeout](Wire& wire) {
        CURL* curl = wire.curl;
        Answer answer;
        std::string reply;
        if (!exchange(curl, *wire.abort, root + "/v1/games/" + escaped(curl, game) + "/top?n=" + std::to_string(count),
                      nullptr, timeout, reply, answer.error))
            return answer;
        const auto json = nlohmann::json::parse(reply, nullptr, false);
        const auto scores = json.is_object() ? json.find("scores") : json.end();
        if (!json.is_object() || scores == json.end() || !scores->is_array()) {
            answer.error = "bad answer";
            return answer;
        }
        // Entries keep the order the service sent; nothing is sorted here. One malformed entry
        // rejects the whole list, so a request never carries both an error and half a table.
        for (const auto& entry : *scores) {
            const auto name = entry.is_object() ? entry.find("player_name") : entry.end();
            const auto score = entry.is_object() ? entry.find("score") : entry.end();
            if (!entry.is_object() || name == entry.end() || !name->is_string() || score == entry.end() ||
                !score->is_number_integer()) {
                answer.error = "bad answer";
                answer.scores.clear();
                return answer;
            }
            answer.scores.push_back({name->get<std::string>(), score->get<std::int64_t>()});
        }
        return answer;
    });
}

}  // namespace game
