// The picture generator (tools/assets/generate.mjs) run on small content tables: the same inputs give the same
// bytes, table rows become pictures under the paths the game forms from them, and a rerun touches only what it
// made itself.
#include <gtest/gtest.h>
#include <spdlog/fmt/fmt.h>
#include <sys/wait.h>

#include <cstdlib>
#include <set>

#include "engine/assets/asset_index.h"
#include "support/temp_dir.h"

using engine::AssetIndex;
using test_support::read_bytes;
using test_support::TempDir;

namespace {

const std::filesystem::path SOURCE = ASCEND_SOURCE_DIR;
const std::filesystem::path TABLES = SOURCE / "tests/engine/assets/fixtures/tables";

std::string quoted(const std::filesystem::path& p) { return fmt::format("'{}'", p.string()); }

struct GeneratorRun {
    int status = -1;
    std::string output;
};

// One generator run into `out` over the tables in `tables`.
GeneratorRun generate(const std::filesystem::path& out, const std::filesystem::path& tables) {
    const std::filesystem::path log = out.parent_path() / (out.filename().string() + ".log");
    const std::string command = "node " + quoted(SOURCE / "tools/assets/generate.mjs") + " --icons " +
                                quoted(SOURCE / "node_modules/@iconify-json/game-icons/icons.json") + " --out " +
                                quoted(out) + " --stamp " + quoted(out / "Assets/.generated") + " --tables " +
                                quoted(tables) + " > " + quoted(log) + " 2>&1";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_bytes(log)};
}

TEST(AssetGenerator, TheSameInputsGiveTheSameBytes) {
    TempDir dir;
    ASSERT_EQ(generate(dir / "a", TABLES).status, 0);
    ASSERT_EQ(generate(dir / "b", TABLES).status, 0);
    std::set<std::string> a, b;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "a"))
        if (e.is_regular_file()) a.insert(std::filesystem::relative(e.path(), dir / "a").generic_string());
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "b"))
        if (e.is_regular_file()) b.insert(std::filesystem::relative(e.path(), dir / "b").generic_string());
    ASSERT_EQ(a, b);
    ASSERT_GT(a.size(), 200u);
    for (const std::string& file : a) EXPECT_EQ(read_bytes(dir / "a" / file), read_bytes(dir / "b" / file)) << file;
}

TEST(AssetGenerator, TableRowsBecomePicturesUnderTheGamesPaths) {
    TempDir dir;
    const GeneratorRun run = generate(dir / "res", TABLES);
    ASSERT_EQ(run.status, 0) << run.output;
    // The damaged table is reported and skipped; the others still apply.
    EXPECT_NE(run.output.find("skilltree_tbskills.json"), std::string::npos) << run.output;

    const AssetIndex index(dir / "res");
    for (const char* made :
         {"Assets/Texture/Icons/Skills/FireBall.png", "Assets/Texture/Icons/Skills/crossed-swords.png",
          "Assets/UI/Icons/TalentIcons/hp.png", "Assets/Texture/Icons/FriendsIcon/Paladin.png",
          "Assets/Texture/Icons/FriendsIcon/Apprentice.png", "Assets/Characters/Friends/Paladin/Head.png",
          "Assets/Characters/Friends/Paladin/Body.png", "Assets/Characters/Friends/Paladin/Weapon.png",
          "Assets/Texture/Images/FireCave.png", "Assets/Texture/Images/GachaCover/Friend.png",
          "Assets/Characters/Enemies/Ghoul/Head.png", "Assets/Characters/Enemies/Ghoul/Weapon.png"}) {
        const std::filesystem::path file = index.resolve(made);
        ASSERT_FALSE(file.empty()) << made;
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << made;
    }
    // "默认" keeps the default look: it names no skin folder.
    EXPECT_FALSE(index.has_directory("Assets/Characters/Enemies/默认"));
    EXPECT_FALSE(index.has_directory("Assets/Characters/Friends/默认"));

    // Every skill of the table gets a picture of its own.
    const std::vector<std::string> skills = index.list_directory("Assets/Texture/Icons/Skills/");
    EXPECT_EQ(skills.size(), 13u);  // fourteen rows, two of them naming the same picture
    std::set<std::string> looks;
    for (const std::string& skill : skills) looks.insert(read_bytes(index.resolve(skill)));
    EXPECT_EQ(looks.size(), skills.size());
}

TEST(AssetGenerator, ARerunTouchesOnlyWhatItMade) {
    TempDir dir;
    const std::filesystem::path res = dir / "res";
    ASSERT_EQ(generate(res, TABLES).status, 0);
    const GeneratorRun again = generate(res, TABLES);
    ASSERT_EQ(again.status, 0);
    EXPECT_NE(again.output.find("(0 rewritten)"), std::string::npos) << again.output;

    // Files of others stay, also when an old index names a path outside the output folder.
    test_support::write_bytes(res / "Assets/notes.txt", "mine");
    test_support::write_bytes(dir / "outside.svg", "mine");
    std::string index_text = read_bytes(res / "Assets/asset_index.json");
    index_text.insert(index_text.find('{', 1) + 1, "\"x.png\": \"../outside.svg\", ");
    test_support::write_bytes(res / "Assets/asset_index.json", index_text);

    // Without the tables their pictures go; the manifest's own stay.
    TempDir no_tables;
    ASSERT_EQ(generate(res, no_tables.path()).status, 0);
    EXPECT_FALSE(std::filesystem::exists(res / "Assets/Texture/Icons/Skills/FireBall.svg"));
    EXPECT_TRUE(std::filesystem::exists(res / "Assets/Texture/Icons/Sword/Sword1.svg"));
    EXPECT_EQ(read_bytes(res / "Assets/notes.txt"), "mine");
    EXPECT_EQ(read_bytes(dir / "outside.svg"), "mine");
    EXPECT_FALSE(AssetIndex(res).exists("Assets/Texture/Icons/Skills/FireBall.png"));
}

}  // namespace
