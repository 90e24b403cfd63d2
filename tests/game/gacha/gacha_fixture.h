// The gacha's model on the shared game: the tables of the fixture set with pools of known weights laid over the
// real ones (pool 1003 gives 500 coins with weight 1 and two experience books with weight 3; 1004 gives companion
// 8001 only), and a count of the pulls reported on the bus.
#pragma once

#include <vector>

#include "game/data/table_fixtures.h"
#include "game/gacha/gacha_state.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "support/game_fixture.h"

namespace gacha_test {

inline table_fixtures::TableSet tables_with_known_pools() {
    using table_fixtures::Json;
    table_fixtures::TableSet set = table_fixtures::valid_tables();
    const auto weighted = [](int type, double weight, int value) {
        return Json{{"type", type}, {"weight", weight}, {"reward_value", value}};
    };
    set["gachas_tbgachas"].push_back(Json{{"id", 1003},
                                          {"name", "金书"},
                                          {"cover_name", "Gold"},
                                          {"reward_list", {weighted(1, 1, 500), weighted(19, 3, 2)}}});
    set["gachas_tbgachas"].push_back(
        Json{{"id", 1004}, {"name", "剑士"}, {"cover_name", "Knight"}, {"reward_list", {weighted(10, 1, 8001)}}});
    return set;
}

class GachaFixture {
public:
    explicit GachaFixture(std::uint64_t seed = 7) : fixture(seed) {
        std::string error;
        EXPECT_TRUE(fixture.master->load_tables(table_fixtures::loader_of(tables_with_known_pools()), error)) << error;
        fixture.bus->gacha_pull_1.connect(*fixture.bus, [this] { ++pulls; });
        fixture.bus->new_tips.connect(*fixture.bus, [this](std::string tip) { tips.push_back(std::move(tip)); });
    }

    game::GachaState& state() { return fixture.services.get<game::GachaState>(); }
    game::Master& master() { return *fixture.master; }

    test_support::GameFixture fixture;
    int pulls = 0;
    std::vector<std::string> tips;
};

}  // namespace gacha_test
