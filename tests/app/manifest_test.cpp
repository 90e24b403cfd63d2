// Every picture and sound the game names resolves in the built data folder: the literals of the C++ sources,
// the paths the game forms from rows of its content tables, the item-kind directories behind random item icons
// and the look folders of the hero, each against the asset index the build generated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/assets/asset_index.h"
#include "support/temp_dir.h"

using engine::AssetIndex;

namespace {

// Follows names to files and checks that the build made what they point to, starting from the
// index, the source literals, the table rows and fixed directories. TABLE_PATHS is shared by three
// uses: it forms paths from rows, tells which directories depend on the tables, and lists the
// fields already covered. Without content tables the two table tests skip and the source check
// leaves out what only tables could fill. The last test runs the generator itself on small
// manifests in a temporary directory.
const std::filesystem::path RES = ASCEND_RES_DIR;
const std::filesystem::path SOURCE = ASCEND_SOURCE_DIR;
const std::filesystem::path TABLES = RES / "DataBase/output";

// The index is built on the first call and kept for the rest of the process, so the tests share
// one reading of the data folder.
const AssetIndex& built_index() {
    static const AssetIndex index(RES);
    return index;
}

// The order counts: is_empty throws on a path that does not exist, so is_directory has to be asked
// first.
bool tables_present() { return std::filesystem::is_directory(TABLES) && !std::filesystem::is_empty(TABLES); }

// How the game turns a table field into a logical path ("{}" is the field's text).
struct TablePath {
    const char* table;
    const char* field;
    const char* format;
};
// A field may have several rows, as skin_name does for its three bones. A format ending in "{}"
// expects the extension in the field's text; one ending in "{}.png" adds it. Each format must hold
// "{}", because with_value and table_fed search for it.
const TablePath TABLE_PATHS[] = {
    {"abilitys_tbabilitys", "icon_path", "Assets/Texture/Icons/Skills/{}"},
    {"talentbuffs_tbtalentbuffs", "icon_path", "Assets/UI/Icons/TalentIcons/{}"},
    {"skilltree_tbskills", "icon_path", "Assets/UI/Icons/TalentIcons/{}"},
    {"friends_tbfriends", "icon_path", "Assets/Texture/Icons/FriendsIcon/{}.png"},
    {"dungeons_tbdungeons", "icon_path", "Assets/Texture/Images/{}"},
    {"gachas_tbgachas", "cover_name", "Assets/Texture/Images/GachaCover/{}.png"},
    // Skins are rigs: one picture per bone; "" and "默认" keep the default look.
    {"friends_tbfriends", "skin_name", "Assets/Characters/Friends/{}/Head.png"},
    {"friends_tbfriends", "skin_name", "Assets/Characters/Friends/{}/Body.png"},
    {"friends_tbfriends", "skin_name", "Assets/Characters/Friends/{}/Weapon.png"},
    {"enemys_tbenemys", "skin_name", "Assets/Characters/Enemies/{}/Head.png"},
    {"enemys_tbenemys", "skin_name", "Assets/Characters/Enemies/{}/Body.png"},
    {"enemys_tbenemys", "skin_name", "Assets/Characters/Enemies/{}/Weapon.png"},
    {"dungeonenemy_tbdungeonenemy", "skin_name", "Assets/Characters/Enemies/{}/Head.png"},
    {"dungeonenemy_tbdungeonenemy", "skin_name", "Assets/Characters/Enemies/{}/Body.png"},
    {"dungeonenemy_tbdungeonenemy", "skin_name", "Assets/Characters/Enemies/{}/Weapon.png"},
};

// The format is taken by value, so the replacement changes a copy. With the value "a",
// "Assets/Texture/Images/GachaCover/{}.png" becomes "Assets/Texture/Images/GachaCover/a.png". A
// format without "{}" would make replace throw, as find then returns npos.
std::string with_value(std::string format, const std::string& value) {
    return format.replace(format.find("{}"), 2, value);
}

// Directories filled from table rows: without the tables, listings and formats there may find nothing.
bool table_fed(const std::string& logical) {
    // The part before "{}" is compared as a plain prefix, so subdirectories count too:
    // "Assets/Texture/Images/" also covers "Assets/Texture/Images/GachaCover/".
    for (const TablePath& p : TABLE_PATHS) {
        const std::string_view format = p.format;
        if (logical.starts_with(format.substr(0, format.find("{}")))) return true;
    }
    return false;
}

// A format of the sources ("Assets/UI/Texture/Container/6-%s.png") as a pattern over logical paths.
const std::regex PLACEHOLDER(R"(%[sd]|\{\})");
// Escapes first and substitutes second; the other way round, the brackets of the inserted "[^/]+"
// would be escaped as well. "6-%s.png" becomes "6-%s\.png" and then "6-[^/]+\.png". Escaping turns
// "{}" into "\{\}", which is why the second step looks for that form. A placeholder stands for at
// least one character and does not cross a slash.
std::regex format_pattern(const std::string& format) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex escaped_placeholder(R"(%[sd]|\\\{\\\})");
    return std::regex(std::regex_replace(std::regex_replace(format, special, R"(\$&)"), escaped_placeholder, "[^/]+"));
}

// Parsing with exceptions off gives a discarded value for a missing or malformed file. It is
// neither an array nor has any key, so callers that test the shape pass over it.
nlohmann::json read_json(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return nlohmann::json::parse(in, nullptr, false);
}

// Every logical picture the index holds, for matching formats such as "Container/6-%s.png".
const std::set<std::string>& indexed_paths() {
    // The lambda runs once, on the first call. Only the keys are kept, since they are the logical
    // names; resolving them to files is left to the AssetIndex.
    static const std::set<std::string> paths = [] {
        std::set<std::string> out;
        for (const char* file : {"Assets/asset_index.json", "Assets/audio_index.json"}) {
            const nlohmann::json json = read_json(RES / file);
            for (const char* section : {"pictures", "sounds"})
                if (json.contains(section))
                    for (const auto& [key, value] : json[section].items()) out.insert(key);
        }
        return out;
    }();
    return paths;
}

// The comparison is case-sensitive and includes the dot. A path ending in a slash has an empty
// extension and matches none of those asked for.
bool has_extension(const std::string& logical, std::initializer_list<const char*> extensions) {
    const std::string ext = std::filesystem::path(logical).extension().string();
    for (const char* e : extensions)
        if (ext == e) return true;
    return false;
}

TEST(Manifest, EveryIndexedFileExists) {
    const AssetIndex& index = built_index();
    // These lower bounds keep the loop below from passing on an empty index.
    ASSERT_GT(index.picture_count(), 200u) << "the build generates the pictures into " << RES;
    ASSERT_GT(index.sound_count(), 0u);
    for (const std::string& logical : indexed_paths()) {
        const std::filesystem::path file = index.resolve(logical);
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << logical << " → " << file;
    }
}

TEST(Manifest, EveryAssetLiteralOfTheSourcesResolves) {
    const AssetIndex& index = built_index();
    // Captures the text between the quotes and passes over literals containing a backslash. The
    // raw string needs its own delimiter because the pattern contains a parenthesis followed by a
    // quote, which would end a plain one.
    const std::regex literal(R"re("(Assets/[^"\\\n]*)")re");
    std::map<std::string, std::string> found;  // literal → first file naming it
    for (const auto& e : std::filesystem::recursive_directory_iterator(SOURCE / "src")) {
        if (!e.is_regular_file() || !has_extension(e.path().string(), {".cpp", ".h"})) continue;
        const std::string text = test_support::read_bytes(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            found.emplace((*it)[1].str(), std::filesystem::relative(e.path(), SOURCE).string());
    }
    ASSERT_FALSE(found.empty());
    const bool tables = tables_present();
    for (const auto& [logical, where] : found) {
        const bool is_format = std::regex_search(logical, PLACEHOLDER);
        // Only formats and directories are excused when the tables are absent. A literal naming a
        // complete file is still checked, even below a table-fed directory.
        if ((is_format || logical.ends_with('/')) && !tables && table_fed(logical)) continue;
        // Formats must be handled before extensions: "6-%s.png" also ends in .png and would
        // otherwise be looked up as a file of that very name.
        if (is_format) {
            const std::regex fits = format_pattern(logical);
            bool any = false;
            for (const std::string& path : indexed_paths()) any = any || std::regex_match(path, fits);
            EXPECT_TRUE(any) << logical << " (" << where << ") fits no asset";
        } else if (logical.ends_with('/')) {
            EXPECT_TRUE(index.has_directory(logical)) << logical << " (" << where << ") holds no picture";
        } else if (has_extension(logical, {".png", ".svg", ".jpg", ".jpeg", ".webp", ".ogg", ".mp3", ".wav"})) {
            EXPECT_TRUE(std::filesystem::is_regular_file(index.resolve(logical))) << logical << " (" << where << ")";
        }
        // Anything else (data assets such as "Assets/Resources/...") is not a picture or a sound.
    }
}

TEST(Manifest, EveryPictureThatATableNamesResolves) {
    if (!tables_present()) GTEST_SKIP() << "no content tables in " << TABLES;
    const AssetIndex& index = built_index();
    for (const TablePath& p : TABLE_PATHS) {
        const nlohmann::json rows = read_json(TABLES / (std::string(p.table) + ".json"));
        if (!rows.is_array()) continue;  // the table reader's own tests judge a table's shape
        for (const nlohmann::json& row : rows) {
            if (!row.contains(p.field) || !row[p.field].is_string()) continue;
            const std::string value = row[p.field];
            // Applies to every field of TABLE_PATHS, so a row with an empty icon_path is passed
            // over just like one with a default skin.
            if (value.empty() || value == "默认") continue;
            const std::string logical = with_value(p.format, value);
            EXPECT_TRUE(std::filesystem::is_regular_file(index.resolve(logical)))
                << p.table << " row " << row.value("id", 0) << " " << p.field << ": " << logical;
        }
    }
}

TEST(Manifest, EveryTableFieldThatNamesAPictureIsKnown) {
    if (!tables_present()) GTEST_SKIP() << "no content tables in " << TABLES;
    // As a set of pairs it folds the three skin_name rows of a table into one entry.
    std::set<std::pair<std::string, std::string>> known;
    for (const TablePath& p : TABLE_PATHS) known.emplace(p.table, p.field);
    const std::regex names_picture(R"(icon|cover|skin|texture|image|picture)");
    for (const auto& e : std::filesystem::directory_iterator(TABLES)) {
        if (e.path().extension() != ".json") continue;
        const std::string table = e.path().stem().string();
        const nlohmann::json rows = read_json(e.path());
        if (!rows.is_array()) continue;
        for (const nlohmann::json& row : rows) {
            if (!row.is_object()) continue;
            for (const auto& [field, value] : row.items()) {
                // Either sign is enough: a field whose name contains one of the words, whatever
                // its value, or a text value ending in .png or .svg under any name. "skin_name"
                // counts through "skin".
                const bool picture_like =
                    std::regex_search(field, names_picture) ||
                    (value.is_string() && has_extension(value.get<std::string>(), {".png", ".svg"}));
                // Reads as "picture-like implies known", so a new picture column in a table fails
                // here until TABLE_PATHS has a row for it.
                EXPECT_TRUE(!picture_like || known.contains({table, field}))
                    << table << "." << field << " names pictures that no rule of the manifest makes";
            }
        }
    }
}

// The directories that random item icons are drawn from, with the placeholder an empty slot of the kind shows.
TEST(Manifest, ItemKindDirectoriesHoldSixDistinctPictures) {
    struct Kind {
        const char* dir;
        const char* placeholder;
    };
    const Kind kinds[] = {
        {"Sword/", "Sword/Sword1.png"}, {"Axes/", nullptr},           {"Hammers/", nullptr},
        {"Shields/", nullptr},          {"Bows/", nullptr},           {"Spears/", nullptr},
        {"Staffs/", nullptr},           {"头盔/", "头盔/4.png"},      {"胸甲/", "胸甲/2.png"},
        {"手套/", "手套/7.png"},        {"靴子/", "靴子/1.png"},      {"皮带/", "皮带/1.png"},
        {"裤子/", "裤子/1.png"},        {"护身符/", "护身符/25.png"}, {"戒指/", "戒指/1.png"},
    };
    const AssetIndex& index = built_index();
    const std::string base = "Assets/Texture/Icons/";
    for (const Kind& kind : kinds) {
        const std::vector<std::string> pictures = index.list_directory(base + kind.dir);
        // Holds file contents instead of names, so copies count once: seven files of which two are
        // identical give six looks.
        std::set<std::string> looks;
        for (const std::string& p : pictures) looks.insert(test_support::read_bytes(index.resolve(p)));
        EXPECT_GE(looks.size(), 6u) << kind.dir;
        if (kind.placeholder) {
            EXPECT_TRUE(index.exists(base + kind.placeholder)) << kind.placeholder;
        }
    }
}

TEST(Manifest, TheHerosLooksAndDefaultRigsAreComplete) {
    const AssetIndex& index = built_index();
    for (const char* slot : {"Head", "Body", "Weapon", "Bow"})
        EXPECT_GE(index.list_directory(std::string("Assets/Characters/PlayerAssets/") + slot).size(), 6u) << slot;
    for (const char* rig : {"Assets/Characters/Warrior/", "Assets/Characters/Enemies/Default/"})
        for (const char* bone : {"Head.png", "Body.png", "Weapon.png"})
            EXPECT_TRUE(index.exists(std::string(rig) + bone)) << rig << bone;
}

// A range, table rule or part with a key the generator does not know (a typo, an old name) stops the generator
// instead of drawing the picture without what that key held.
TEST(Manifest, AnUnknownKeyInARangeOrTableRuleStopsTheGenerator) {
    using nlohmann::json;
    const json gauge = {{"template", "gauge"}, {"steps", 2}};
    const json range = {{"path", "G/{k}.png"}, {"from", 0}, {"to", 1}, {"key", "filled"}, {"recipe", gauge}};
    // Derived from the valid range by moving its recipe under the key "look".
    json stale_range = range;
    stale_range.erase("recipe");
    stale_range["look"] = gauge;
    const json stale_rule = {{"table", "t"}, {"field", "f"}, {"path", "T/{}.png"}, {"look", gauge}};
    const json stale_part = {
        {"table", "t"}, {"field", "f"}, {"parts", json::array({json{{"path", "T/{}.png"}, {"look", gauge}}})}};
    struct Case {
        const char* name;
        json ranges;
        json tables;
        const char* fault;  // nullptr: the run succeeds
    };
    // json::array is spelled out because braces around a single json value can be taken as a copy
    // of it instead of a list of one.
    const Case cases[] = {
        {"known keys", json::array({range}), json::array(), nullptr},
        {"range", json::array({stale_range}), json::array(), "ranges G/{k}.png: unknown key look"},
        {"rule", json::array({range}), json::array({stale_rule}), "table t: unknown key look"},
        {"part", json::array({range}), json::array({stale_part}), "table t part T/{}.png: unknown key look"},
    };
    // Only the palette is borrowed from the real manifest; ranges and tables come from the case.
    const json base = read_json(SOURCE / "tools/assets/manifest.json");
    for (const Case& c : cases) {
        test_support::TempDir dir;
        const json manifest = {{"palette", base["palette"]}, {"ranges", c.ranges}, {"tables", c.tables}};
        test_support::write_bytes(dir / "manifest.json", manifest.dump());
        // The tables directory is not created here, so a faulty rule has to be refused for its own
        // keys, without any row to apply it to. Both output streams go to the log, where the fault
        // is searched.
        const std::string command = "node '" + (SOURCE / "tools/assets/generate.mjs").string() + "' --icons '" +
                                    (SOURCE / "node_modules/@iconify-json/game-icons/icons.json").string() +
                                    "' --manifest '" + (dir / "manifest.json").string() + "' --out '" +
                                    (dir / "res").string() + "' --stamp '" + (dir / "res/.generated").string() +
                                    "' --tables '" + (dir / "tables").string() + "' > '" + (dir / "log").string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        const std::string log = test_support::read_bytes(dir / "log");
        if (!c.fault) {
            EXPECT_EQ(status, 0) << c.name << ": " << log;
            // The range counts k from 0 to 1, so G/1 is its last picture. The manifest's path says
            // .png, while the file drawn is an .svg.
            EXPECT_TRUE(std::filesystem::is_regular_file(dir / "res/G/1.svg")) << c.name;
        } else {
            EXPECT_NE(status, 0) << c.name;
            EXPECT_NE(log.find(c.fault), std::string::npos) << c.name << ": " << log;
            // In the rule and part cases the range itself is valid, so a missing G shows that the
            // tables are checked before any range is drawn.
            EXPECT_FALSE(std::filesystem::exists(dir / "res/G")) << c.name << ": nothing is drawn";
        }
    }
}

}  // namespace
