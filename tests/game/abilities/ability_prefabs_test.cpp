// The effect and skill-bullet prefabs: every scene the skill table names loads as the effect of that name, the
// three skill bullets load as theirs, and every picture and sound the prefabs name resolves in the built data
// folder.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ability_fixture.h"
#include "engine/assets/asset_index.h"
#include "engine/scene/scene_file.h"
#include "game/abilities/skill_bullet.h"
#include "game/abilities/skill_effect.h"
#include "game/global/builder.h"

namespace ability_test {
namespace {

using AbilityPrefabsTest = AbilityTest;

// The built data folder, the same one the fixture starts the game state from.
const std::filesystem::path RES = ASCEND_RES_DIR;

// Every value of the keys "texture" and "sound" anywhere in a scene file.
void collect_assets(const nlohmann::json& node, std::vector<std::string>& out) {
    // Array items have no key of their own, so they are only searched further.
    if (node.is_array()) {
        for (const auto& item : node) collect_assets(item, out);
    } else if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // Both tests must hold: a "texture" whose value is an object is searched like other
            // values instead of being taken as a path. {"texture": "a", "items": [{"sound": "b"}]}
            // yields a and b. Repeated paths are kept.
            if ((key == "texture" || key == "sound") && value.is_string())
                out.push_back(value.get<std::string>());
            else
                collect_assets(value, out);
        }
    }
}

TEST_F(AbilityPrefabsTest, EverySkillOfTheTableLoadsItsOwnEffect) {
    // The tables are loaded in the fixture's constructor, which cannot stop the test by itself, so
    // each test checks the result before using them.
    ASSERT_TRUE(started);
    const auto& rows = master().tables().TbAbilitys.get_data_list();
    // Pins the size of the table, so the loop below cannot pass by running over too few rows.
    ASSERT_EQ(rows.size(), 12u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row->scene_name);
        const auto ability = master().get_ability_by_id(row->id);
        ASSERT_NE(ability, nullptr);
        // Built from the ability made for the row, not from the row's own name, so the name check
        // below covers the step from table to ability as well.
        std::unique_ptr<engine::Node> scene = services.get<game::Builder>().build(ability->scene);
        ASSERT_NE(scene, nullptr);
        // The cast checks the C++ type, while is_class further down checks the class name the node
        // answers to.
        EXPECT_NE(dynamic_cast<game::SkillEffect*>(scene.get()), nullptr);
        EXPECT_EQ(scene->get_name(), row->scene_name);
        EXPECT_TRUE(scene->is_class("SkillEffect"));
        EXPECT_FALSE(scene->get("sound").to_text().empty());
    }
}

TEST_F(AbilityPrefabsTest, SkillBulletsLoadWithAPlayerSideHitBox) {
    ASSERT_TRUE(started);
    for (const char* name : {"FireBall", "FlamingMeteorBullet", "IceBall"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<game::SkillBullet> bullet =
            game::build_skill_bullet(name, std::make_shared<game::CharacterData>());
        ASSERT_NE(bullet, nullptr);
        // Asserted because the next line dereferences it; the rest are expectations, so they
        // report side by side.
        ASSERT_NE(bullet->get_hit_box(), nullptr);
        EXPECT_TRUE(bullet->get_hit_box()->is_player_hitbox());
        EXPECT_NE(bullet->get_damage_data(), nullptr);
    }
}

TEST_F(AbilityPrefabsTest, EveryPictureAndSoundThePrefabsNameResolves) {
    const engine::AssetIndex index(RES);
    std::vector<std::filesystem::path> files;
    // Takes whatever the folder holds, so a new effect joins the check by itself but also changes
    // the count expected below.
    for (const auto& entry : std::filesystem::directory_iterator(RES / "Scene/Perfabs/Abilitys"))
        files.push_back(entry);
    for (const char* bullet : {"FireBall", "FlamingMeteorBullet", "IceBall"})
        files.push_back(RES / "Scene/Perfabs/Bullets" / (std::string(bullet) + ".json"));
    // Twelve entries from the effects folder and the three bullets. The bullets are listed by
    // name, so other files in their folder are left out.
    EXPECT_EQ(files.size(), 15u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file);
        // With the last argument false a syntax error gives a discarded value instead of an
        // exception, so the failure is reported under the file's name from the trace.
        const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(scene.is_discarded());
        std::vector<std::string> assets;
        collect_assets(scene, assets);
        EXPECT_FALSE(assets.empty());  // each is drawn (or sounds)
        // An expectation, so all the missing paths of a file are listed in one run.
        for (const std::string& path : assets) EXPECT_TRUE(index.exists(path)) << path;
    }
}

}  // namespace
}  // namespace ability_test
