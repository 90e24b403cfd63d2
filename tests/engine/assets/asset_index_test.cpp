// AssetIndex over a small index written per test: resolution of pictures and sounds, directory listings in
// natural order, doubled slashes, refusal of unsafe paths, and damaged or missing index files.
#include "engine/assets/asset_index.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

using engine::AssetIndex;
using test_support::TempDir;

namespace {

// Gives each test its own data root. Apart from the two index files no asset is written there, so
// a path that resolves shows what the index says, not that a picture or sound exists on disk.
class AssetIndexTest : public ::testing::Test {
protected:
    // Made for every test, so the case without index files differs by the missing files alone and
    // not by a missing folder.
    void SetUp() override { std::filesystem::create_directories(dir.path() / "Assets"); }

    // Replaces both index files. Tests call it before they construct an AssetIndex, and construct
    // a new one after each further write.
    void write_index(const std::string& pictures, const std::string& sounds) {
        test_support::write_bytes(dir / "Assets/asset_index.json", pictures);
        test_support::write_bytes(dir / "Assets/audio_index.json", sounds);
    }

    TempDir dir;
};

// The keys are the names the game asks for and the values are the files that answer, often with
// another extension. The swords stand in the order 10, 2, 1, so neither the order of the file nor
// a plain text sort (1, 10, 2) would pass as natural order.
const char* const PICTURES = R"({"pictures": {
    "icon.svg": "icon.svg",
    "Assets/Texture/Icons/Sword/Sword10.png": "Assets/Texture/Icons/Sword/Sword10.svg",
    "Assets/Texture/Icons/Sword/Sword2.png": "Assets/Texture/Icons/Sword/Sword2.svg",
    "Assets/Texture/Icons/Sword/Sword1.png": "Assets/Texture/Icons/Sword/Sword1.svg",
    "Assets/Texture/Icons/头盔/4.png": "Assets/Texture/Icons/头盔/4.svg",
    "Assets/UI/Icons/Lock.svg": "Assets/UI/Icons/Lock.svg"
}})";
// One sound has an absolute path, which is used as it stands; the other is relative and gets
// joined to the data root.
const char* const SOUNDS = R"({"sounds": {
    "Assets/Sounds/Click.mp3": "/usr/share/sounds/page.ogg",
    "Assets/Sounds/Local.ogg": "Sounds/local.ogg"
}})";

TEST_F(AssetIndexTest, ResolvesPicturesUnderTheRootAndSoundsWhereTheirIndexSays) {
    write_index(PICTURES, SOUNDS);
    const AssetIndex index(dir.path());
    EXPECT_EQ(index.picture_count(), 6u);
    EXPECT_EQ(index.sound_count(), 2u);
    EXPECT_EQ(index.resolve("Assets/Texture/Icons/Sword/Sword1.png"),
              dir.path() / "Assets/Texture/Icons/Sword/Sword1.svg");
    EXPECT_EQ(index.resolve("Assets/UI/Icons/Lock.svg"), dir.path() / "Assets/UI/Icons/Lock.svg");
    EXPECT_EQ(index.resolve("icon.svg"), dir.path() / "icon.svg");
    EXPECT_EQ(index.resolve("Assets/Sounds/Click.mp3"), std::filesystem::path("/usr/share/sounds/page.ogg"));
    EXPECT_EQ(index.resolve("Assets/Sounds/Local.ogg"), dir.path() / "Sounds/local.ogg");
    // Names are exact: the generated file's own name, another extension or another case names nothing.
    for (const char* absent : {"Assets/Texture/Icons/Sword/Sword1.svg", "Assets/texture/Icons/Sword/Sword1.png",
                               "Assets/Texture/Icons/Sword/Sword3.png", "Assets/Sounds/Click.ogg"}) {
        // An unknown name gives an empty path rather than an error, and exists must agree with it.
        EXPECT_TRUE(index.resolve(absent).empty()) << absent;
        EXPECT_FALSE(index.exists(absent)) << absent;
    }
}

TEST_F(AssetIndexTest, DoubledSlashesOfDirectoryConstantsCollapse) {
    write_index(PICTURES, SOUNDS);
    const AssetIndex index(dir.path());
    EXPECT_TRUE(index.exists("Assets/Texture/Icons/Sword//Sword2.png"));
    EXPECT_EQ(index.list_directory("Assets/Texture/Icons//Sword/").size(), 3u);
    // A run of slashes of whatever length becomes one, and the slash at the end is kept.
    EXPECT_EQ(AssetIndex::normalize("Assets//UI///Icons/"), "Assets/UI/Icons/");
}

TEST_F(AssetIndexTest, ListsTheDirectPicturesOfADirectoryInNaturalOrder) {
    write_index(PICTURES, SOUNDS);
    const AssetIndex index(dir.path());
    const std::vector<std::string> swords = {"Assets/Texture/Icons/Sword/Sword1.png",
                                             "Assets/Texture/Icons/Sword/Sword2.png",
                                             "Assets/Texture/Icons/Sword/Sword10.png"};
    EXPECT_EQ(index.list_directory("Assets/Texture/Icons/Sword/"), swords);
    // The slash at the end makes no difference to a listing.
    EXPECT_EQ(index.list_directory("Assets/Texture/Icons/Sword"), swords);
    EXPECT_EQ(index.list_directory("Assets/Texture/Icons/头盔/"),
              std::vector<std::string>{"Assets/Texture/Icons/头盔/4.png"});
    // Only direct children: the parent holds no picture of its own; sounds are no pictures.
    EXPECT_TRUE(index.list_directory("Assets/Texture/Icons/").empty());
    EXPECT_TRUE(index.list_directory("Assets/Sounds/").empty());
    EXPECT_TRUE(index.list_directory("Assets/Texture/Icons/Axes/").empty());

    // A directory counts as present when pictures lie anywhere below it, so this one exists
    // although its own listing is empty.
    EXPECT_TRUE(index.has_directory("Assets/Texture/Icons"));
    EXPECT_TRUE(index.has_directory("Assets/Texture/Icons/Sword/"));
    EXPECT_FALSE(index.has_directory("Assets/Texture/Ico"));  // a name's prefix is no directory
    EXPECT_FALSE(index.has_directory("Assets/Texture/Icons/Axes"));
}

TEST_F(AssetIndexTest, RefusesPathsThatCouldLeaveTheDataRoot) {
    write_index(PICTURES, SOUNDS);
    const AssetIndex index(dir.path());
    // The refusal goes by form, not by where the path would end up:
    // "Assets/../Assets/UI/Icons/Lock.svg" leads back to a listed picture and is still refused.
    // Backslashes, a drive letter, a leading slash and the empty path are refused too.
    for (const char* unsafe :
         {"", "/", "/Assets/UI/Icons/Lock.svg", "../Assets/UI/Icons/Lock.svg", "Assets/../Assets/UI/Icons/Lock.svg",
          "Assets/./UI/Icons/Lock.svg", "Assets\\UI\\Icons\\Lock.svg", "C:/Assets/UI/Icons/Lock.svg",
          "Assets/Texture/Icons/.."}) {
        // normalize returns something that tests false for a refused path, and the three lookups
        // must then find nothing instead of falling back to the raw text.
        EXPECT_FALSE(AssetIndex::normalize(unsafe)) << unsafe;
        EXPECT_TRUE(index.resolve(unsafe).empty()) << unsafe;
        EXPECT_TRUE(index.list_directory(unsafe).empty()) << unsafe;
        EXPECT_FALSE(index.has_directory(unsafe)) << unsafe;
    }
}

TEST_F(AssetIndexTest, SkipsEntriesThatAreUnsafeOrNotText) {
    // Bad entries are dropped one by one and the rest stay, so 1 of the 6 pictures is left. A
    // picture may not point to an absolute path, though a sound may; "/x.ogg" is dropped because
    // its key climbs out with "..".
    write_index(R"({"pictures": {
        "Assets/ok.png": "Assets/ok.svg",
        "../escape.png": "escape.svg",
        "Assets/out.png": "../../etc/passwd",
        "Assets/abs.png": "/etc/passwd",
        "Assets/number.png": 7,
        "Assets/empty.png": ""
    }})",
                R"({"sounds": {"Assets/Sounds/bad.ogg": ["x"], "../Sounds/up.ogg": "/x.ogg"}})");
    const AssetIndex index(dir.path());
    EXPECT_EQ(index.picture_count(), 1u);
    EXPECT_EQ(index.sound_count(), 0u);
    EXPECT_TRUE(index.exists("Assets/ok.png"));
    EXPECT_TRUE(index.resolve("Assets/out.png").empty());
}

TEST_F(AssetIndexTest, AMissingOrDamagedIndexGivesAnEmptyIndex) {
    {
        // Construction must succeed without any file, and lookups then answer as for an index with
        // no entries.
        const AssetIndex index(dir.path());  // neither file written
        EXPECT_EQ(index.picture_count(), 0u);
        EXPECT_EQ(index.sound_count(), 0u);
        EXPECT_TRUE(index.list_directory("Assets/Texture/Icons/Sword/").empty());
    }
    // The four texts are JSON cut off in the middle, an outer value that is no object, a
    // "pictures" value that is no object, and an object without "pictures".
    for (const char* damaged : {"{\"pictures\": {\"a.png\": ", "[]", "{\"pictures\": []}", "{}"}) {
        write_index(damaged, SOUNDS);
        const AssetIndex index(dir.path());
        EXPECT_EQ(index.picture_count(), 0u) << damaged;
        EXPECT_EQ(index.sound_count(), 2u) << damaged;  // the other index still counts
    }
}

TEST(AssetIndexNaturalOrder, ComparesDigitRunsByValue) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // Digit runs compare as numbers, so 2 comes before 10. Runs of equal value still need a fixed
    // order, and "01" goes before "1"; both directions are listed to show that exactly one holds.
    // A name is not less than itself, as sorting requires. Outside digits the character codes
    // decide, so "Z9.png" precedes "a1.png".
    const Case cases[] = {
        {"Sword2.png", "Sword10.png", true},
        {"Sword10.png", "Sword2.png", false},
        {"1.png", "25.png", true},
        {"7.png", "7.png", false},
        {"a", "a1", true},
        {"Axe.png", "Bow.png", true},
        {"2a.png", "2b.png", true},
        {"01.png", "1.png", true},
        {"1.png", "01.png", false},
        {"头盔/9.png", "头盔/10.png", true},
        {"Z9.png", "a1.png", true},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetIndex::natural_less(c.a, c.b), c.less) << c.a << " < " << c.b;
}

}  // namespace
