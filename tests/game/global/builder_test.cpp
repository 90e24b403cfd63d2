/*
 * Builds nodes from prefab files in a temporary directory and checks what the builder does around
 * the loading. A prefab name goes through Builder to the SceneLoader, which reads the JSON file
 * and creates the class named there from the registered NodeClasses; for bullets the builder then
 * sets the damage record and the side. The catalogue is a separate list of expected prefabs: a
 * path outside it is still built, but logged once. The fixture writes the files and registers the
 * probe class before a test creates its loader.
 */
#include "game/global/builder.h"

#include <gtest/gtest.h>

#include "engine/core/record.h"
#include "engine/scene/node2d.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_test_util.h"
#include "support/temp_dir.h"

namespace {

// Stands in for the bullet behaviour: just the two properties the builder sets.
class ProbeBullet : public engine::Node2D {
public:
    engine::Variant damage_data;
    // Starts as false, so a true value seen after building can only have been set through the
    // property.
    bool is_player_bullet = false;

    const engine::Variant& get_damage_data() const { return damage_data; }
    void set_damage_data(const engine::Variant& v) { damage_data = v; }
    bool get_is_player_bullet() const { return is_player_bullet; }
    void set_is_player_bullet(bool v) { is_player_bullet = v; }

    // The function-local static is filled once, on the first call. Both properties are registered
    // inside the lambda because the finished info is const, and their names must stay as the
    // builder uses them. The pointer to the Node2D info links the class to its base.
    static const engine::ClassInfo& static_class_info() {
        static const engine::ClassInfo info = [] {
            engine::ClassInfo i("ProbeBullet", &engine::Node2D::static_class_info());
            i.property("damage_data", &ProbeBullet::get_damage_data, &ProbeBullet::set_damage_data)
                .property("is_player_bullet", &ProbeBullet::get_is_player_bullet, &ProbeBullet::set_is_player_bullet);
            return i;
        }();
        return info;
    }
    const engine::ClassInfo& class_info() const override { return static_class_info(); }
};

// An empty record type: the tests only compare which object arrives, so it needs no properties.
class Hit : public engine::RecordOf<Hit> {
public:
    static const engine::ClassInfo& static_class_info() {
        static const engine::ClassInfo info("Hit");
        return info;
    }
};

// Loader and builder are locals of each test and are destroyed before the fixture members, so the
// directory and the class table outlive them.
class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name must equal the "script" value in the JSON below, otherwise the built node would
        // not be a ProbeBullet and the casts in the tests would give null.
        classes.add<ProbeBullet>("ProbeBullet");
        std::filesystem::create_directories(dir / "Scene/Perfabs/Bullets");
        const std::string bullet = R"({"name": "Bullet", "class": "Node2D", "script": "ProbeBullet"})";
        test_support::write_bytes(dir / "Scene/Perfabs/Bullets/BaseBullet.json", bullet);
        test_support::write_bytes(dir / "Scene/Perfabs/Bullets/FireBall.json", bullet);
    }
    test_support::TempDir dir;
    engine::NodeClasses classes;
};

TEST_F(BuilderTest, BulletsCarryTheirDamageRecordAndSide) {
    engine::SceneLoader loader(dir.path(), classes);
    game::Builder builder(loader);
    auto hit = std::make_shared<Hit>();
    auto bullet = builder.build_a_base_bullet(hit, true);
    auto* probe = dynamic_cast<ProbeBullet*>(bullet.get());
    ASSERT_NE(probe, nullptr);
    // Compares addresses: the bullet must hold the very record passed in, not an equal copy.
    EXPECT_EQ(probe->damage_data.as_record().get(), hit.get());
    EXPECT_TRUE(probe->is_player_bullet);

    // The custom name is given without folder or extension: "FireBall" stands for
    // Scene/Perfabs/Bullets/FireBall.json.
    auto custom = builder.build_a_custome_bullet(hit, false, "FireBall");
    auto* fire = dynamic_cast<ProbeBullet*>(custom.get());
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(fire->is_player_bullet);
}

TEST_F(BuilderTest, MissingOrUnsafePrefabsGiveNothing) {
    engine::SceneLoader loader(dir.path(), classes);
    game::Builder builder(loader);
    EXPECT_EQ(builder.build_a_custome_bullet(nullptr, true, "NoSuchBullet"), nullptr);
    // This path would lead back to the existing BaseBullet.json, so the null result shows that the
    // ".." is refused and not that a file is absent.
    EXPECT_EQ(builder.build_a_custome_bullet(nullptr, true, "../Bullets/BaseBullet"), nullptr);
    // The fixture writes no prefab for popups or enemies, so these two calls cover a missing file
    // behind a fixed path.
    EXPECT_EQ(builder.build_a_popup(), nullptr);
    EXPECT_EQ(builder.build_a_enemy(), nullptr);
}

TEST(PrefabCatalogue, APathIsCataloguedItselfOrUnderACataloguedDirectory) {
    game::PrefabCatalogue catalogue;
    catalogue.add("Scene/UI/Popup");
    // Adding a path twice is harmless: Popup is repeated here, and the list still ends with two
    // entries.
    catalogue.add({"Scene/UI/Tips", "Scene/UI/Popup"});
    catalogue.add_directory("Scene/Perfabs/Bullets/");
    {
        scene_test::LogCapture log;
        // A directory needs its closing slash. The refused entry is logged and not stored, so
        // CoinStack below stays uncatalogued and only one directory is counted.
        catalogue.add_directory("Scene/Perfabs/Maps");  // not a directory name: refused
        EXPECT_NE(log.text().find("Scene/Perfabs/Maps"), std::string::npos);
    }
    struct Case {
        const char* path;
        bool catalogued;
    };
    // The slash is what keeps "BulletsOld/FireBall" from matching as a mere prefix of the Bullets
    // directory. The directory path alone is not a prefab either, since no name follows the slash.
    for (const Case c :
         {Case{"Scene/UI/Popup", true}, Case{"Scene/UI/Tips", true}, Case{"Scene/Perfabs/Bullets/FireBall", true},
          Case{"Scene/Perfabs/Bullets/", false}, Case{"Scene/Perfabs/BulletsOld/FireBall", false},
          Case{"Scene/UI/Popup2", false}, Case{"Scene/UI", false}, Case{"Scene/Perfabs/Maps/CoinStack", false}})
        EXPECT_EQ(catalogue.contains(c.path), c.catalogued) << c.path;
    EXPECT_EQ(catalogue.prefabs().size(), 2u);
    EXPECT_EQ(catalogue.directories().size(), 1u);
}

TEST_F(BuilderTest, BuildingAPrefabNoSystemCataloguedWarnsOnceNamingIt) {
    engine::SceneLoader loader(dir.path(), classes);
    game::Builder builder(loader);
    builder.catalogue().add_directory(game::prefabs::BULLETS_DIR);
    scene_test::LogCapture log;
    EXPECT_NE(builder.build("Scene/Perfabs/Bullets/FireBall"), nullptr);
    // FireBall lies under the catalogued directory, so building it must leave the log empty; the
    // later line count relies on that.
    EXPECT_EQ(log.text(), "");

    const std::string stray = "Scene/Stray/BaseBullet";
    std::filesystem::create_directories(dir / "Scene/Stray");
    test_support::write_bytes(dir / (stray + ".json"), R"({"name": "Stray", "class": "Node2D"})");
    EXPECT_NE(builder.build(stray), nullptr) << "still built";
    EXPECT_NE(builder.build(stray), nullptr);
    // Two builds of the same stray path leave one line, so a prefab that is built often does not
    // flood the log.
    EXPECT_EQ(log.line_count(), 1) << log.text();
    EXPECT_NE(log.text().find("warning"), std::string::npos);
    EXPECT_NE(log.text().find(stray), std::string::npos);
}

}  // namespace
