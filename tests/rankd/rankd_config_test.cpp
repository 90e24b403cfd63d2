/*
 * Feeds files from a temporary folder to read_rankd_config. The first test has one accepted, with
 * unset fields falling back to defaults. The second walks a table of refused files, each of which
 * must give no config and a message that leaves the key out.
 */
#include "rankd/rankd_config.h"

#include <gtest/gtest.h>

#include <string>

#include "rankd/rankd_fixture.h"
#include "support/temp_dir.h"

namespace {

TEST(RankdConfig, AGoodFileKeepsItsValuesAndTheDefaultsFillTheRest) {
    test_support::TempDir dir;
    test_support::write_bytes(dir / "rankd.json", R"({"port": 9000, "games": {"ascend": ")" + rankd_test::KEY +
                                                      R"("}, "posts_per_minute": 2})");
    std::string error;
    const auto config = rankd::read_rankd_config(dir / "rankd.json", error);
    // ASSERT, because the lines below dereference config and must not run on an empty result.
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->port, 9000);
    EXPECT_EQ(config->posts_per_minute, 2);
    EXPECT_EQ(config->games.at("ascend"), rankd_test::KEY);
    EXPECT_EQ(config->host, "127.0.0.1");
    EXPECT_EQ(config->redis_url, "");
}

TEST(RankdConfig, AFileThatCannotServeIsRefusedWithoutNamingTheKey) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not an object", "[1]"},
        {"no game", R"({"port": 1})"},
        {"a short key", R"({"games": {"ascend": ")" + rankd_test::KEY.substr(0, 39) + R"("}})"},
        {"a key with a symbol", R"({"games": {"ascend": ")" + rankd_test::KEY.substr(0, 39) + R"(!"}})"},
        {"a port that is text", R"({"port": "80", "games": {"ascend": ")" + rankd_test::KEY + R"("}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempDir dir;
        test_support::write_bytes(dir / "rankd.json", c.text);
        std::string error;
        EXPECT_FALSE(rankd::read_rankd_config(dir / "rankd.json", error));
        EXPECT_FALSE(error.empty());
        // Searches for the first 39 characters, the part of the key that three of the cases
        // contain, so a message quoting either the cut or the whole key fails.
        EXPECT_EQ(error.find(rankd_test::KEY.substr(0, 39)), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(rankd::read_rankd_config("/nonexistent/rankd.json", error));
}

}  // namespace
