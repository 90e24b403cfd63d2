// The prefab catalogue and the page table as the installed systems fill them, checked against the resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/record_types.h"
#include "game/global/builder.h"
#include "game/global/game_services.h"
#include "game/ui/hud/hud_pages.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// Catalogue paths are relative to this directory and leave out the ".json" extension, which the
// tests add or strip when they compare.
const fs::path RES = ASCEND_RES_DIR;

// Searches at every depth and stops at the first match. The iterator throws when the directory
// does not exist, so the caller asserts that it does first.
bool holds_scene_file(const fs::path& dir) {
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".json") return true;
    return false;
}

class GameCatalogueTest : public ::testing::Test {
protected:
    test_support::GameFixture fixture;
    // Refers into the Builder held by the fixture's services, so it has to be declared after the
    // fixture: members are initialised in the order of declaration.
    const game::PrefabCatalogue& catalogue = fixture.services.get<game::Builder>().catalogue();
};

TEST_F(GameCatalogueTest, EveryCataloguedPathIsASceneFileOrADirectoryOfThemUnderRes) {
    ASSERT_FALSE(catalogue.prefabs().empty());
    for (const std::string& prefab : catalogue.prefabs())
        EXPECT_TRUE(fs::is_regular_file(RES / (prefab + ".json"))) << prefab;
    ASSERT_FALSE(catalogue.directories().empty());
    for (const std::string& dir : catalogue.directories()) {
        ASSERT_TRUE(fs::is_directory(RES / dir)) << dir;
        EXPECT_TRUE(holds_scene_file(RES / dir)) << dir;
    }
    for (const std::string& prefab : catalogue.often_placed()) EXPECT_TRUE(catalogue.prefabs().contains(prefab));
}

// The reverse of the test above: it starts from the files on disk, so a new scene that no system
// catalogues fails here.
TEST_F(GameCatalogueTest, EverySceneFileBelongsToASystem) {
    for (const auto& entry : fs::recursive_directory_iterator(RES / "Scene")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Turns a file into its catalogue name: RES/Scene/A/B.json becomes "Scene/A/B", with
        // forward slashes on every platform.
        const std::string prefab = fs::relative(entry.path(), RES).replace_extension().generic_string();
        EXPECT_TRUE(catalogue.contains(prefab)) << prefab << " is catalogued by no system's install";
    }
}

TEST_F(GameCatalogueTest, EveryPageRowNamesACataloguedPrefabAndTheHomePageHasNone) {
    const auto& table = fixture.services.get<game::HudPageTable>();
    ASSERT_FALSE(table.rows().empty());
    for (const game::PageRow& row : table.rows()) EXPECT_TRUE(catalogue.contains(row.prefab)) << row.prefab;
    EXPECT_EQ(table.find(game::PAGE::HOME), nullptr);
}

// A plain TEST, because the game fixture would bring services to life, and the point is that
// registering needs none and leaves none behind.
TEST(GameRecordTypes, ReadingSavesWithoutAGameKnowsTheRecordsOfEverySystem) {
    // No registry is alive: the systems are walked for their record types alone.
    ASSERT_FALSE(engine::Services::exists());
    engine::RecordTypes types;
    game::register_game_record_types(types);
    for (const char* type : {"GraphNodeData", "CharacterData", "TesselAbility", "TimeResource", "InventoryItem",
                             "Inventory", "FriendData", "QuestResource", "Reward", "Goods"})
        EXPECT_TRUE(types.knows(type)) << type;
    EXPECT_FALSE(engine::Services::exists());
}

}  // namespace
