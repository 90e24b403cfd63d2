/*
 * Runs the service over real HTTP on the fixture's loopback port. One signed post is saved and
 * read back from the top list, then a table of bad requests checks that each gets its status and a
 * JSON error code.
 */
#include "rankd/rankd_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "rankd/rankd_fixture.h"

namespace {

using rankd_test::GAME;
using rankd_test::RankdFixture;

TEST(RankdServer, PostsAndReadsOverHttpAndAnswersJsonToEverythingElse) {
    RankdFixture service;
    ASSERT_GT(service.port, 0);
    httplib::Client client("127.0.0.1", service.port);
    const std::string scores = "/v1/games/" + GAME + "/scores";

    const auto saved =
        client.Post(scores, RankdFixture::body(service.post(std::string(32, '1'), "甲", 77)), "application/json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200) << saved->body;
    const auto top = client.Get("/v1/games/" + GAME + "/top?n=50");
    ASSERT_TRUE(top);
    // Compares the whole array, so an entry that also carried another field, such as the player
    // id, would fail.
    EXPECT_EQ(nlohmann::json::parse(top->body)["scores"],
              nlohmann::json::parse(R"([{"player_name": "甲", "score": 77}])"));

    // The requests are sent while this table is being filled, one after another on the same
    // client; the loop below only inspects the stored results.
    const struct {
        const char* what;
        httplib::Result result;
        int status;
        const char* error;
    } cases[] = {
        {"a huge body", client.Post(scores, std::string(64 * 1024, '{'), "application/json"), 413, "body_too_large"},
        {"bad JSON", client.Post(scores, "{{{", "application/json"), 400, "bad_json"},
        {"a bad count", client.Get("/v1/games/" + GAME + "/top?n=100000"), 400, "bad_count"},
        {"a game id with odd characters", client.Get("/v1/games/a%2F..%2Fb/top"), 404, "not_found"},
        {"a path we do not serve", client.Get("/admin"), 404, "not_found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A Result is empty when no HTTP answer came, and must not be dereferenced then.
        ASSERT_TRUE(c.result);
        EXPECT_EQ(c.result->status, c.status);
        EXPECT_EQ(nlohmann::json::parse(c.result->body, nullptr, false).value("error", ""), c.error) << c.result->body;
    }
}

}  // namespace
