#include "game/global/builder.h"

#include <gtest/gtest.h>

#include "engine/core/record.h"
#include "engine/scene/node2d.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "support/temp_dir.h"

namespace {

// Stands in for the bullet behaviour: just the two properties the builder sets.
class ProbeBullet : public engine::Node2D {
public:
    engine::Variant damage_data;
    bool is_player_bullet = false;

    const engine::Variant& get_damage_data() const { return damage_data; }
    void set_damage_data(const engine::Variant& v) { damage_data = v; }
    bool get_is_player_bullet() const { return is_player_bullet; }
    void set_is_player_bullet(bool v) { is_player_bullet = v; }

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

class Hit : public engine::RecordOf<Hit> {
public:
    static const engine::ClassInfo& static_class_info() {
        static const engine::ClassInfo info("Hit");
        return info;
    }
};

class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(probe->damage_data.as_record().get(), hit.get());
    EXPECT_TRUE(probe->is_player_bullet);

    auto custom = builder.build_a_custome_bullet(hit, false, "FireBall");
    auto* fire = dynamic_cast<ProbeBullet*>(custom.get());
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(fire->is_player_bullet);
}

TEST_F(BuilderTest, MissingOrUnsafePrefabsGiveNothing) {
    engine::SceneLoader loader(dir.path(), classes);
    game::Builder builder(loader);
    EXPECT_EQ(builder.build_a_custome_bullet(nullptr, true, "NoSuchBullet"), nullptr);
    EXPECT_EQ(builder.build_a_custome_bullet(nullptr, true, "../Bullets/BaseBullet"), nullptr);
    EXPECT_EQ(builder.build_a_popup(), nullptr);
    EXPECT_EQ(builder.build_a_enemy(), nullptr);
}

}  // namespace
