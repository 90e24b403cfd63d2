/*
 * Turns a score post into its signed JSON body, and holds the fixture's constructor until the
 * service answers.
 */
#include "rankd/rankd_fixture.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace rankd_test {

std::string RankdFixture::body(const game::ScorePost& p, const std::string& key) {
    return nlohmann::json{{"player_id", p.player_id}, {"player_name", p.player_name},
                          {"score", p.score},         {"timestamp", p.timestamp},
                          {"nonce", p.nonce},         {"signature", game::sign_score_post(p, key)}}
        .dump();
}

void RankdFixture::wait_until_serving() {
    // The constructor has already recorded the failed bind.
    if (port <= 0) return;
    httplib::Client client("127.0.0.1", port);
    for (int i = 0; i < 200; ++i) {
        // Any HTTP answer counts, whatever its status; only a failed connection leads to another
        // try.
        if (auto answer = client.Get("/v1/games/" + GAME + "/top?n=1")) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "the service did not start";
}

}  // namespace rankd_test
