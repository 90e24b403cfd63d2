// CfgTables: the 22 data tables of the game, one Table per JSON file, built once at start-up from a loader
// (file name → parsed JSON or an error). Master owns the one instance; the rows it hands out are shared.
// Building either fills every table or leaves the object untouched and gives one message (file and fault).
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/rows.h"
#include "game/data/table.h"

namespace game::Schema {

using TbBuffs = Table<Buffs>;
using TbAffix = Table<Affixs>;
using TbSkills = Table<SkillTree>;
using TbAbilitys = Table<Abilitys>;
using TbQuests = Table<Quests>;
using TbAbilityBuffs = Table<AbilityBuffs>;
using TbEnemys = Table<Enemys>;
using TbDungeons = Table<Dungeons>;
using TbMainBuffs = Table<MainBuffs>;
using TbTalentBuffs = Table<TalentBuffs>;
using TbGoldNames = Table<GoldNames>;
using TbGoldBuffs = Table<GoldBuffs>;
using TbGoldAffixs = Table<GoldAffixs>;
using TbDungeonEnemy = Table<DungeonEnemy>;
using TbFriends = Table<Friends>;
using TbGachas = Table<Gachas>;
using TbDaysReward = Table<DayReward>;
using TbOnlineReward = Table<OnlineReward>;
using TbAllQuests = Table<AllQuests>;
using TbShops = Table<Shops>;
using TbWeathers = Table<Wheathers>;
using TbMaps = Table<Maps>;

// What a loader gives for one file: its parsed JSON, or why there is none.
struct TableSource {
    nlohmann::json json;
    std::string error;  // empty when `json` holds the file
};
// Called with a file name such as "buffs_tbbuffs".
using TableLoader = std::function<TableSource(const std::string& file_name)>;

// "<data_root>/DataBase/output/<file_name>.json"
std::filesystem::path table_file(const std::filesystem::path& data_root, std::string_view file_name);
// Reads one table file whole; a missing file, an unreadable one or invalid JSON gives a message with the path
// (and for JSON the parser's position).
TableSource read_table_file(const std::filesystem::path& file);
// The game's loader: table files under the data root (the scene loader's root, --data-dir).
TableLoader file_table_loader(std::filesystem::path data_root);

struct CfgTables {
    Schema::TbBuffs TbBuffs;
    Schema::TbAffix TbAffix;
    Schema::TbSkills TbSkills;
    Schema::TbAbilitys TbAbilitys;
    Schema::TbQuests TbQuests;
    Schema::TbAbilityBuffs TbAbilityBuffs;
    Schema::TbEnemys TbEnemys;
    Schema::TbDungeons TbDungeons;
    Schema::TbMainBuffs TbMainBuffs;
    Schema::TbTalentBuffs TbTalentBuffs;
    Schema::TbGoldNames TbGoldNames;
    Schema::TbGoldBuffs TbGoldBuffs;
    Schema::TbGoldAffixs TbGoldAffixs;
    Schema::TbDungeonEnemy TbDungeonEnemy;
    Schema::TbFriends TbFriends;
    Schema::TbGachas TbGachas;
    Schema::TbDaysReward TbDaysReward;
    Schema::TbOnlineReward TbOnlineReward;
    Schema::TbAllQuests TbAllQuests;
    Schema::TbShops TbShops;
    Schema::TbWeathers TbWeathers;
    Schema::TbMaps TbMaps;

    // Asks `loader` for every file in the order above and fills the tables. At the first file the loader
    // cannot give or whose rows are faulty: false, one message in `error`, later files not asked for, and
    // this object left as it was.
    bool build(const TableLoader& loader, std::string& error);
    // build() with file_table_loader(data_root).
    bool load_from(const std::filesystem::path& data_root, std::string& error);

    // f(file name, table) for every table, in load order.
    template <class F>
    void for_each_table(F&& f) {
        visit(*this, f);
    }
    template <class F>
    void for_each_table(F&& f) const {
        visit(*this, f);
    }
    // The 22 file names in load order.
    static std::vector<std::string_view> file_names();

private:
    // The one place that pairs each table with its file.
    template <class Self, class F>
    static void visit(Self& t, F& f) {
        f(std::string_view("buffs_tbbuffs"), t.TbBuffs);
        f(std::string_view("affixs_tbaffix"), t.TbAffix);
        f(std::string_view("skilltree_tbskills"), t.TbSkills);
        f(std::string_view("abilitys_tbabilitys"), t.TbAbilitys);
        f(std::string_view("quests_tbquests"), t.TbQuests);
        f(std::string_view("abilitybuffs_tbabilitybuffs"), t.TbAbilityBuffs);
        f(std::string_view("enemys_tbenemys"), t.TbEnemys);
        f(std::string_view("dungeons_tbdungeons"), t.TbDungeons);
        f(std::string_view("mainbuffs_tbmainbuffs"), t.TbMainBuffs);
        f(std::string_view("talentbuffs_tbtalentbuffs"), t.TbTalentBuffs);
        f(std::string_view("goldnames_tbgoldnames"), t.TbGoldNames);
        f(std::string_view("goldbuffs_tbgoldbuffs"), t.TbGoldBuffs);
        f(std::string_view("goldaffixs_tbgoldaffixs"), t.TbGoldAffixs);
        f(std::string_view("dungeonenemy_tbdungeonenemy"), t.TbDungeonEnemy);
        f(std::string_view("friends_tbfriends"), t.TbFriends);
        f(std::string_view("gachas_tbgachas"), t.TbGachas);
        f(std::string_view("daysreward_tbdaysreward"), t.TbDaysReward);
        f(std::string_view("onlinereward_tbonlinereward"), t.TbOnlineReward);
        f(std::string_view("allquests_tballquests"), t.TbAllQuests);
        f(std::string_view("shops_tbshops"), t.TbShops);
        f(std::string_view("wheathers_tbweathers"), t.TbWeathers);
        f(std::string_view("maps_tbmaps"), t.TbMaps);
    }
};

}  // namespace game::Schema
