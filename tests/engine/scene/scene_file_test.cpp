/*
 * Checks how SceneLoader turns scene files into node trees. The tests that load scenes build a
 * Loader, which pairs a class registry with a SceneLoader, then instantiate a path and inspect the
 * returned root: its properties, groups, owners and unique names. Tests with bad input also
 * capture the log, because mistakes are reported there while the caller gets either a partial tree
 * or null. The last two tests read no fixture and check the path rules and the registry on their
 * own.
 */
#include "engine/scene/scene_file.h"

#include <gtest/gtest.h>

#include "engine/scene/node2d.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "scene_test_util.h"

using engine::ClassInfo;
using engine::Node;
using engine::Node2D;
using engine::NodeClasses;
using engine::SceneLoader;
using engine::Timer;
using engine::Vec2;

namespace {

// Scene paths such as Scene/Test/Level are relative to this folder, which is derived from a source
// directory set at build time.
const std::filesystem::path FIXTURES = std::filesystem::path(ASCEND_SOURCE_DIR) / "tests" / "fixtures" / "scenes";

// A behaviour class with a property of its own.
class Mover : public Node2D {
public:
    static const ClassInfo& static_class_info() {
        // Built once, on the first call. Node2D's info is requested inside the initializer, so it
        // exists before Mover's is made from it.
        static const ClassInfo info = std::move(
            ClassInfo("Mover", &Node2D::static_class_info()).property("speed", &Mover::get_speed, &Mover::set_speed));
        return info;
    }
    const ClassInfo& class_info() const override { return static_class_info(); }
    double get_speed() const { return speed_; }
    void set_speed(double speed) { speed_ = speed; }
    void ready() override { readied = true; }
    bool readied = false;

private:
    // Differs from 7 and 3, the speeds expected from the Level fixture, so those checks cannot
    // pass on the default.
    double speed_ = 1;
};

// A behaviour class that declares no properties: it reports Node2D's class info.
class Plain : public Node2D {};

struct Loader {
    NodeClasses classes;
    // Must stay below classes, which its initializer uses. It is built before the constructor body
    // registers Mover and Plain, so the tests also rely on it seeing classes added later.
    SceneLoader loader{FIXTURES, classes};
    Loader() {
        classes.add<Mover>("Mover");
        classes.add<Plain>("Plain");
    }
};

}  // namespace

TEST(SceneFile, LevelFixtureBuildsTheTree) {
    Loader l;
    std::unique_ptr<Node> level_owned = l.loader.instantiate("Scene/Test/Level");
    ASSERT_NE(level_owned, nullptr);
    auto* level = dynamic_cast<Node2D*>(level_owned.get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->get_name(), "Level");
    EXPECT_EQ(level->get_scene_file_path(), "Scene/Test/Level");
    EXPECT_EQ(level->get_position(), (Vec2{10, 20}));
    EXPECT_NEAR(level->get_modulate().a, 128 / 255.0, 1e-12);
    EXPECT_EQ(level->get_z_index(), 2);
    EXPECT_TRUE(level->is_in_group("Level"));

    auto* spawn = level->get_node_as<Timer>("Spawn");
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->get_wait_time(), 2.5);
    EXPECT_TRUE(spawn->is_one_shot());

    auto* hero = level->get_node_as<Mover>("Hero");
    ASSERT_NE(hero, nullptr);  // the script class was bound
    EXPECT_EQ(hero->get_speed(), 7);
    EXPECT_EQ(hero->get_position(), (Vec2{1, 2}));
    Node* weapon = hero->get_node("Weapon");
    ASSERT_NE(weapon, nullptr);
    // Ownership follows the scene, not the parent: Weapon hangs under Hero but belongs to Level,
    // which is why it can resolve %Hero below.
    EXPECT_EQ(weapon->get_owner(), level);
    EXPECT_EQ(level->get_node("%Hero"), hero);
    EXPECT_EQ(weapon->get_node("%Hero"), hero);

    // The nested instance: its file's values, then the outer file's overrides.
    auto* boss = level->get_node_as<Mover>("Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->get_speed(), 3);
    EXPECT_EQ(boss->get_scale(), (Vec2{2, 2}));
    EXPECT_EQ(boss->get_position(), (Vec2{5, 5}));
    EXPECT_TRUE(boss->is_in_group("Enemy"));
    EXPECT_TRUE(boss->is_in_group("Boss"));
    // The instance root belongs to the outer scene while the nodes from its own file belong to it.
    // This split keeps %Cooldown out of Level's names.
    EXPECT_EQ(boss->get_owner(), level);
    EXPECT_EQ(boss->get_scene_file_path(), "Scene/Test/Enemy");
    Node* cooldown = boss->get_node("Cooldown");
    EXPECT_EQ(cooldown->get_owner(), boss);
    EXPECT_EQ(boss->get_node("%Cooldown"), cooldown);  // the instance's own names
    EXPECT_EQ(cooldown->get_node("%Cooldown"), cooldown);
    EXPECT_EQ(level->get_node("%Cooldown"), nullptr);               // not the outer scene's
    EXPECT_EQ(level->get_node("%Crown"), boss->get_node("Crown"));  // added by the outer file
    EXPECT_EQ(boss->get_node("%Crown"), boss->get_node("Crown"));

    // A second, unnamed instance of the same file: named after it, with its own unique names.
    auto* enemy = level->get_node_as<Mover>("Enemy");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->get_node("%Cooldown"), enemy->get_node("Cooldown"));
    EXPECT_NE(enemy->get_node("Cooldown"), cooldown);

    // Into a tree: groups count, ready runs, autostart starts.
    engine::SceneTree tree;
    // Only ownership moves into the tree; the nodes stay where they are, so hero and spawn can
    // still be used afterwards.
    tree.get_root()->add_child(std::move(level_owned));
    EXPECT_EQ(tree.get_node_count_in_group("Enemy"), 2u);
    EXPECT_TRUE(hero->readied);
    EXPECT_FALSE(spawn->is_stopped());
}

TEST(SceneFile, InstancesAreIndependentCopies) {
    Loader l;
    auto a = l.loader.instantiate("Scene/Test/Small");
    auto b = l.loader.instantiate("Scene/Test/Small");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Moved only after both copies exist, so a position or node shared between them would show up
    // in b.
    static_cast<Node2D*>(a.get())->set_position({9, 9});
    EXPECT_EQ(static_cast<Node2D*>(b.get())->get_position(), (Vec2{0, 0}));
    EXPECT_NE(a->get_node("Leaf"), b->get_node("Leaf"));
}

TEST(SceneFile, MistakesAreLoggedWithFileAndKey) {
    Loader l;
    scene_test::LogCapture log;
    auto typos = l.loader.instantiate("Scene/Test/Typos");
    ASSERT_NE(typos, nullptr);
    auto* root = static_cast<Node2D*>(typos.get());
    EXPECT_EQ(root->get_position(), (Vec2{3, 4}));  // good properties still apply
    EXPECT_TRUE(root->is_visible());
    std::vector<std::string> names;
    for (Node* c : root->get_children()) names.push_back(c->get_name());
    EXPECT_EQ(names, (std::vector<std::string>{"D", "G"}));  // nodes with unknown or wrong classes are skipped
    EXPECT_NE(dynamic_cast<Plain*>(root->get_node("D")), nullptr);

    // The odd spellings are looked up verbatim in the log, so correcting them here would fail the
    // test.
    const std::string text = log.text();
    for (const char* word : {"chidlren", "positon", "visible", "Nod2D", "NoSuchScript", "Mover", "Missing", "../secret",
                             "groups", "Typos/G"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
    // Every line names the file it is about.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_NE(line.find("Scene/Test/"), std::string::npos) << line;
}

TEST(SceneFile, UnloadablePathsGiveNothingAndOneLine) {
    // A file can exist and still not load: Malformed and NotObject give true, then null.
    // Scene/../Scene/Test/Small would lead to a real fixture, yet counts as absent because the
    // path itself is refused.
    const struct {
        const char* path;
        bool exists;
    } cases[] = {
        {"Scene/Test/Nope", false},
        {"Scene/Test/Malformed", true},
        {"Scene/Test/NotObject", true},
        {"../fixtures/scenes/Scene/Test/Small", false},
        {"Scene/../Scene/Test/Small", false},
        {"/etc/passwd", false},
        {"", false},
    };
    Loader l;
    for (const auto& c : cases) {
        // A fresh capture for each path starts the count at zero. The single line covers both
        // calls, so exists() must stay silent if instantiate() logs the failure.
        scene_test::LogCapture log;
        EXPECT_EQ(l.loader.exists(c.path), c.exists) << c.path;
        EXPECT_EQ(l.loader.instantiate(c.path), nullptr) << c.path;
        EXPECT_EQ(log.line_count(), 1) << c.path << ": " << log.text();
    }
}

TEST(SceneFile, SelfInstancingIsCutOff) {
    Loader l;
    scene_test::LogCapture log;
    auto cycle = l.loader.instantiate("Scene/Test/Cycle");
    ASSERT_NE(cycle, nullptr);
    // Only the child that would instance the scene again is dropped; the root and its other child
    // still load.
    EXPECT_EQ(cycle->get_child_count(), 1u);
    EXPECT_EQ(cycle->get_child(0)->get_name(), "Fine");
    EXPECT_NE(log.text().find("Cycle"), std::string::npos);
}

TEST(SceneFile, SafePathTable) {
    // Judged on the text alone, without touching the disk. Splitting at slashes must leave no
    // empty, "." or ".." part: "a//b" and "a/" each leave an empty one. Backslashes and drive
    // prefixes are refused as well.
    const struct {
        const char* path;
        bool safe;
    } cases[] = {
        {"Scene/UI/Popup", true},
        {"Popup", true},
        {"Scene/Perfabs/NonPlayCharacter/Enemy", true},
        {"", false},
        {"/abs", false},
        {"a/../b", false},
        {"..", false},
        {"a/./b", false},
        {"a//b", false},
        {"a/", false},
        {"a\\b", false},
        {"C:/x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SceneLoader::is_safe_path(c.path), c.safe) << c.path;
}

TEST(SceneFile, NodeClassesRegistry) {
    NodeClasses classes;
    for (const char* name : {"Node", "Node2D", "Timer"}) {
        auto n = classes.create(name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_EQ(n->class_info().name(), name);
    }
    // Node, Node2D and Timer are known from the start, but a game class gives null until it is
    // added.
    EXPECT_EQ(classes.create("Mover"), nullptr);
    classes.add<Mover>("Mover");
    EXPECT_TRUE(classes.knows("Mover"));
    EXPECT_TRUE(classes.class_info_of("Mover")->is_a("Node2D"));
    EXPECT_NE(dynamic_cast<Mover*>(classes.create("Mover").get()), nullptr);
}
