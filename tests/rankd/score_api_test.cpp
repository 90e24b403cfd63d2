/*
 * Calls ScoreApi directly, without HTTP, over the fixture's own redis. Posts are built and signed
 * by the fixture, passed to post_score, and judged by status, JSON answer and what top() then
 * shows. The clock handed to the API stands still until a test adds to now_ms, which is how ties,
 * posting limits and stale timestamps are set up. GoogleTest builds a new fixture object for each
 * test, so each one starts with an empty board.
 */
#include "rankd/score_api.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "rankd/rankd_fixture.h"

namespace {

using rankd_test::GAME;
using rankd_test::KEY;
using rankd_test::RankdFixture;

std::string pid(char c) { return std::string(32, c); }

class ScoreApiTest : public ::testing::Test {
protected:
    // Signs with the fixture's KEY and sends p as it stands, so posting the same p twice repeats
    // its nonce.
    rankd::ApiAnswer post(const game::ScorePost& p) { return service.api->post_score(GAME, RankdFixture::body(p)); }
    // Makes a new nonce and takes the current time on each call, so equal arguments are not a
    // replay.
    rankd::ApiAnswer post(const std::string& player_id, const std::string& name, std::int64_t score) {
        return post(service.post(player_id, name, score));
    }
    // The board's names and scores, best first.
    std::vector<std::pair<std::string, std::int64_t>> top(int n = 50) {
        const auto answer = service.api->top(GAME, std::to_string(n));
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(answer.status, 200) << answer.body;
        std::vector<std::pair<std::string, std::int64_t>> out;
        const auto json = nlohmann::json::parse(answer.body);
        for (const auto& e : json["scores"])
            out.emplace_back(e["player_name"].get<std::string>(), e["score"].get<std::int64_t>());
        return out;
    }
    // A full 60,000 ms reaches the next minute from any point in the current one.
    void next_minute() { service.now_ms += 60'000; }

    RankdFixture service;
};

TEST_F(ScoreApiTest, TheBoardIsBestFirstWithTheEarlierOfEqualScoresAhead) {
    // api stays null when redis-server did not start, and the helpers dereference it.
    ASSERT_TRUE(service.api);
    const auto saved = post(pid('1'), "甲", 300);
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_FALSE(nlohmann::json::parse(saved.body)["score_id"].get<std::string>().empty());
    // Timestamps are whole seconds, so a step of 1000 ms is the least that surely gives the next
    // post a later one.
    service.now_ms += 1000;
    post(pid('2'), "乙", 500);
    service.now_ms += 1000;
    post(pid('3'), "丙", 300);  // ties with 甲, later
    service.now_ms += 1000;
    post(pid('4'), "丁", 100);
    using Board = std::vector<std::pair<std::string, std::int64_t>>;
    EXPECT_EQ(top(), (Board{{"乙", 500}, {"甲", 300}, {"丙", 300}, {"丁", 100}}));
    // The cut falls inside the tie at 300, so the earlier 甲 stays and 丙 drops out.
    EXPECT_EQ(top(2), (Board{{"乙", 500}, {"甲", 300}}));
}

TEST_F(ScoreApiTest, OnePlayerIdKeepsOneBestEntryAndTwoHeroesOfOneNameStayApart) {
    ASSERT_TRUE(service.api);
    using Board = std::vector<std::pair<std::string, std::int64_t>>;
    post(pid('a'), "苔灵", 200);
    post(pid('a'), "苔灵", 150);  // lower: the best stays
    EXPECT_EQ(top(), (Board{{"苔灵", 200}}));
    // The answer to a lower score carries the stored best, 200, and not the 120 just sent.
    const auto lower = nlohmann::json::parse(post(pid('a'), "苔灵", 120).body);
    EXPECT_EQ(lower["best"], 200);
    // The posts of 200, 150 and 120 have used up the three a minute that default_config allows one
    // name.
    next_minute();
    post(pid('a'), "苔灵", 260);  // higher: replaces it
    post(pid('b'), "苔灵", 210);  // another hero of the same name
    EXPECT_EQ(top(), (Board{{"苔灵", 260}, {"苔灵", 210}}));
}

TEST_F(ScoreApiTest, BadPostsAreRefusedWithTheirReasonAndLeaveTheBoardAlone) {
    ASSERT_TRUE(service.api);
    const auto good = service.post(pid('c'), "玩家", 10);
    struct Case {
        const char* what;
        std::string body;
        int status;
        const char* error;
    };
    // Applies the change before signing, so the signature fits the changed fields and the refusal
    // must come from the check being tested. Passing another key breaks the signature alone.
    auto signed_with = [&](const std::function<void(game::ScorePost&)>& change, const std::string& key = KEY) {
        auto p = service.post(pid('c'), "玩家", 10);
        change(p);
        return RankdFixture::body(p, key);
    };
    // These four bodies are edited after signing, so they still carry the signature made for the
    // good post. Only the changed score of 11 is expected to fail as bad_signature; the negative,
    // fractional and missing fields must be refused for their own reason first.
    auto tampered = nlohmann::json::parse(RankdFixture::body(good));
    tampered["score"] = 11;  // signed for 10
    auto unsigned_negative = nlohmann::json::parse(RankdFixture::body(good));
    unsigned_negative["score"] = -5;
    auto fractional = nlohmann::json::parse(RankdFixture::body(good));
    fractional["score"] = 10.5;
    auto missing = nlohmann::json::parse(RankdFixture::body(good));
    missing.erase("nonce");
    // The score of 1'000'001 is one past the fixture's max_score, and 坏词王 shows that a blocked
    // word counts inside a longer name too.
    const Case cases[] = {
        {"a changed byte", tampered.dump(), 401, "bad_signature"},
        {"another key", signed_with([](auto&) {}, std::string(40, 'x')), 401, "bad_signature"},
        {"a timestamp six minutes old", signed_with([&](auto& p) { p.timestamp -= 360; }), 401, "stale_timestamp"},
        {"a timestamp six minutes ahead", signed_with([&](auto& p) { p.timestamp += 360; }), 401, "stale_timestamp"},
        {"a negative score", unsigned_negative.dump(), 400, "bad_score"},
        {"a fractional score", fractional.dump(), 400, "bad_score"},
        {"a score past the bound", signed_with([](auto& p) { p.score = 1'000'001; }), 400, "bad_score"},
        {"a name of eight characters", signed_with([](auto& p) { p.player_name = "一二三四五六七八"; }), 400,
         "bad_name"},
        {"a blocked word", signed_with([](auto& p) { p.player_name = "坏词王"; }), 400, "bad_name"},
        {"a control character", signed_with([](auto& p) { p.player_name = "甲\n乙"; }), 400, "bad_name"},
        {"an empty name", signed_with([](auto& p) { p.player_name = ""; }), 400, "bad_name"},
        {"a short nonce", signed_with([](auto& p) { p.nonce = "abc"; }), 400, "bad_fields"},
        {"no nonce", missing.dump(), 400, "bad_fields"},
        {"not JSON", "{\"player_id\": ", 400, "bad_json"},
        {"a list", "[1, 2]", 400, "bad_json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer = service.api->post_score(GAME, c.body);
        EXPECT_EQ(answer.status, c.status) << answer.body;
        EXPECT_EQ(nlohmann::json::parse(answer.body)["error"], c.error);
        EXPECT_EQ(answer.body.find(KEY), std::string::npos);
    }
    // One accepted case above would leave an entry here.
    EXPECT_TRUE(top().empty());
    EXPECT_EQ(service.api->post_score("other-game", RankdFixture::body(good)).status, 404);
    EXPECT_EQ(service.api->top("other-game", "").status, 404);
    // "5x" shows that a leading number is not enough; the whole text must be a count.
    for (const char* n : {"0", "101", "-1", "ten", "5x"}) EXPECT_EQ(service.api->top(GAME, n).status, 400) << n;
}

TEST_F(ScoreApiTest, AReplayedNonceIsRefusedAndAnOldPostCannotComeBackLater) {
    ASSERT_TRUE(service.api);
    const auto p = service.post(pid('d'), "玩家", 10);
    EXPECT_EQ(post(p).status, 200);
    const auto again = post(p);
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(nlohmann::json::parse(again.body)["error"], "replayed_nonce");
    // Once the nonce could have expired, the timestamp is too old.
    service.now_ms += (2 * rankd::ScoreApi::CLOCK_SKEW_SECONDS + 1) * 1000;
    // p keeps its first timestamp, now twice the allowed skew plus one second old, so the answer
    // is 401 and no longer 409.
    EXPECT_EQ(post(p).status, 401);
}

TEST_F(ScoreApiTest, AFewPostsAMinutePerNameThenRefusedUntilTheNextMinute) {
    ASSERT_TRUE(service.api);
    // Subtracting the remainder rounds down to a whole minute; the fixture's starting time is
    // already a multiple of 60,000, so this matters only if that value changes.
    service.now_ms = service.now_ms - service.now_ms % 60'000;  // the start of a minute
    for (int i = 0; i < service.config.posts_per_minute; ++i)
        EXPECT_EQ(post(pid('e'), "快手", 10 + i).status, 200) << i;
    const auto refused = post(pid('f'), "快手", 99);  // another id with the same name counts too
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(post(pid('9'), "慢手", 5).status, 200) << "other names are not held up";
    next_minute();
    EXPECT_EQ(post(pid('e'), "快手", 50).status, 200);
    // The refused 99 would stand first had it been saved.
    EXPECT_EQ(top().front(), (std::pair<std::string, std::int64_t>{"快手", 50}));
}

TEST_F(ScoreApiTest, NamesAreStoredAndReturnedAsTheyCame) {
    ASSERT_TRUE(service.api);
    const std::string markup = "<b>乙</b>";  // eight characters: too long
    EXPECT_EQ(post(pid('8'), markup, 10).status, 400);
    // Six characters, within the length limit, with <, & and a quote that HTML escaping would
    // alter.
    const std::string short_markup = "<i>&\"乙";
    ASSERT_EQ(post(pid('8'), short_markup, 10).status, 200);
    EXPECT_EQ(top().front().first, short_markup);
}

}  // namespace
