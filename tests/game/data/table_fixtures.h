// A small, sound set of the 22 tables as JSON, for tests of the reader and the content check: just enough
// rows for every id the game asks for and every cross-table link. Tests copy it and plant faults.
// Plain makers; the loader they give holds its own copy of the set.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/cfg_tables.h"
#include "support/temp_dir.h"

namespace table_fixtures {

using Json = nlohmann::json;
using TableSet = std::map<std::string, Json>;  // file name → top-level array

// The reader matches keys exactly, so formual has to keep this spelling: a fault case in
// table_test.cpp expects formula in this spot to be refused as an unknown field.
inline Json compute(const char* property) {
    return {{"id", "c"}, {"type", 0}, {"value", 0.1}, {"formual", ""}, {"target_property", property}};
}

// A complete buff row, shared by buffs, abilitybuffs and goldbuffs. Other rows link to a buff by
// its id, so the ids passed in must cover the ones those rows name.
inline Json buff(std::int64_t id) {
    return {{"id", id},           {"name", "增伤"},
            {"desc", "伤害提高"}, {"repeat", false},
            {"infinite", true},   {"repeat_count", 0},
            {"prepare_time", 0},  {"active_time", 0},
            {"cooldown_time", 0}, {"compute_values", Json::array({compute("damage")})}};
}

// Within the full set, target_buff_id must name a row of buffs_tbbuffs or goldbuffs_tbgoldbuffs.
// The braces after offset hold two plain numbers, which nlohmann::json turns into the list [0.1,
// 0.3], the two-number form the reader demands.
inline Json affix(std::int64_t id, std::int64_t target) {
    return {{"id", id}, {"name", "锋利"}, {"desc", "伤害 +{s}"}, {"target_buff_id", target}, {"offset", {0.1, 0.3}}};
}

// The keys must match the row type exactly, since a missing or an unknown key makes the load fail.
// The JSON key is long, though the C++ member is long_.
inline Json ability(std::int64_t id, const char* scene) {
    return {{"id", id},           {"name", "技能"},      {"desc", "说明"},      {"icon_path", "skill.png"},
            {"cost", 100},        {"global", false},     {"cost_type", 1},      {"cost_value", 10.0},
            {"cooldown", 5.0},    {"casting_time", 0.0}, {"running_time", 3.0}, {"long", false},
            {"scene_name", scene}};
}

inline Json quest(std::int64_t id) {
    return {{"id", id}, {"name", "击杀敌人"}, {"type", 0}, {"value", 30}, {"reward_type", 1}, {"reward", 100}};
}

// Gives one fixed reward_value. Rows of allquests_tballquests need a two-number range there
// instead, so they can't use this maker.
inline Json reward(std::int64_t type, std::int64_t value) { return {{"type", type}, {"reward_value", value}}; }

// The number fields that enemy, dungeon enemy and friend rows have in common. There is no id or
// name here, so the result is not a loadable row until with() adds the rest.
inline Json stats() {
    return {{"hp", 100.0},
            {"base_vision", 500.0},
            {"base_atk_range", 80.0},
            {"base_damage", 10.0},
            {"fire_damage", 0.0},
            {"frost_damage", 0.0},
            {"toxic_damage", 0.0},
            {"light_damage", 0.0},
            {"fire_resistance", 0.0},
            {"frost_resistance", 0.0},
            {"toxic_resistance", 0.0},
            {"light_resistance", 0.0},
            {"speed", 900.0}};
}

// Takes base by value, so the caller's object stays as it was, then copies the keys of more over
// it; on a shared key, more wins. more must be an object, as update() throws on other kinds.
inline Json with(Json base, const Json& more) {
    base.update(more);
    return base;
}

// Builds a fresh set on each call, so a test can change its own freely. Rows refer to one another
// by id across tables, so changing or dropping an id means following the rows that name it. Ids
// are distinct within a table but not between tables: 1001 is at once an ability buff, a gacha and
// a day.
inline TableSet valid_tables() {
    TableSet t;
    t["buffs_tbbuffs"] = Json::array({buff(1), buff(2)});
    // Affix 2001 targets buff 1 in buffs_tbbuffs, while 2002 targets 10001 in
    // goldbuffs_tbgoldbuffs, so the affix links reach into both buff tables.
    t["affixs_tbaffix"] = Json::array({affix(2001, 1), affix(2002, 10001)});
    t["skilltree_tbskills"] = Json::array({Json{
        {"id", 3001}, {"name", "天赋"}, {"desc", "说明"}, {"icon_path", "tree.png"}, {"cost", 1}, {"buff_id", 2}}});
    const char* scenes[] = {"BloodDance", "FireRing", "FlamingMeteor", "GoldShield",     "HealthPotion", "IceShot",
                            "LightRush",  "Rush",     "WhirlWind",     "CastOnCritical", "FireBall1",    "IceGround"};
    Json abilitys = Json::array();
    // Ids follow the order of scenes from 4001 to 4012, so HealthPotion at index 4 gets 4005.
    // Moving a name changes its id, and the bound 12 has to change along with the array.
    for (int i = 0; i < 12; ++i) abilitys.push_back(ability(4001 + i, scenes[i]));
    t["abilitys_tbabilitys"] = abilitys;
    t["quests_tbquests"] = Json::array({quest(5001), quest(5002), quest(5003)});
    t["abilitybuffs_tbabilitybuffs"] = Json::array({buff(1001)});
    t["enemys_tbenemys"] =
        Json::array({with(stats(), {{"id", 6001}, {"name", "史莱姆"}, {"skin_name", "Slime"}, {"base_atk_cd", 1.5}})});
    // enemy_id 6501 is a row of dungeonenemy_tbdungeonenemy, not of enemys_tbenemys, whose one row
    // is 6001; wheather_id 7001 is in wheathers_tbweathers. need_cost is held as a negative
    // number, like cost in the shop row.
    t["dungeons_tbdungeons"] = Json::array({Json{{"id", 9001},
                                                 {"name", "地牢"},
                                                 {"enemy_id", 6501},
                                                 {"wheather_id", 7001},
                                                 {"icon_path", "dungeon.png"},
                                                 {"reward_type", 3},
                                                 {"need_cost", -100},
                                                 {"reward_value", 50},
                                                 {"max_level", 3}}});
    t["mainbuffs_tbmainbuffs"] = Json::array({affix(2101, 2)});
    // A talent carries its own compute_values rather than the id of a buff, so there is no buff
    // link to keep here.
    t["talentbuffs_tbtalentbuffs"] = Json::array({Json{{"id", 2501},
                                                       {"name", "力量 +{s}"},
                                                       {"icon_path", "talent.png"},
                                                       {"cost", 1},
                                                       {"repeat", false},
                                                       {"infinite", true},
                                                       {"repeat_count", 0},
                                                       {"prepare_time", 0},
                                                       {"active_time", 0},
                                                       {"cooldown_time", 0},
                                                       {"compute_values", Json::array({compute("strength")})}}});
    t["goldnames_tbgoldnames"] = Json::array({Json{{"id", 1}, {"name", "龙牙"}, {"type", "武器"}}});
    // Both ids are in use: gold affix 2201 targets 10000 and affix 2002 targets 10001.
    t["goldbuffs_tbgoldbuffs"] = Json::array({buff(10000), buff(10001)});
    t["goldaffixs_tbgoldaffixs"] = Json::array({affix(2201, 10000)});
    t["dungeonenemy_tbdungeonenemy"] =
        Json::array({with(stats(), {{"id", 6501}, {"name", "首领"}, {"skin_name", "Boss"}})});
    // The gacha rows, the last day's extra reward and the quest reward range all name 8001 or
    // 8002, so a change of id here has to reach them too.
    t["friends_tbfriends"] = Json::array({with(stats(), {{"id", 8001},
                                                         {"name", "剑士"},
                                                         {"icon_path", "knight"},
                                                         {"need_pole", 14},
                                                         {"quality", 2},
                                                         {"skin_name", "Knight"}}),
                                          with(stats(), {{"id", 8002},
                                                         {"name", "弓手"},
                                                         {"icon_path", "archer"},
                                                         {"need_pole", 18},
                                                         {"quality", 4},
                                                         {"skin_name", "Archer"}})});
    // weight is a double, so the literal 1 passed below is still stored as the real number 1.0.
    const auto weighted = [](std::int64_t type, double weight, std::int64_t value) {
        return Json{{"type", type}, {"weight", weight}, {"reward_value", value}};
    };
    t["gachas_tbgachas"] = Json::array(
        {Json{{"id", 1001},
              {"name", "常驻"},
              {"cover_name", "Base"},
              {"reward_list", {weighted(1, 10.0, 500), weighted(10, 1.0, 8001)}}},
         Json{{"id", 1002}, {"name", "限定"}, {"cover_name", "Limited"}, {"reward_list", {weighted(10, 1, 8002)}}}});
    Json days = Json::array();
    for (int d = 0; d < 7; ++d) days.push_back({{"id", 1001 + d}, {"reward_list", {reward(1, 1000), reward(11, 1)}}});
    // Index 6 is the seventh row, id 1007, which ends with three rewards where the others have
    // two. This must follow the loop: on a shorter list, days[6] would pad it with nulls instead
    // of failing.
    days[6]["reward_list"].push_back(reward(13, 8001));
    t["daysreward_tbdaysreward"] = days;
    t["onlinereward_tbonlinereward"] =
        Json::array({Json{{"id", 1}, {"need_time", 600}, {"reward_list", {reward(12, 5)}}}});
    t["allquests_tballquests"] = Json::array({Json{
        {"id", 1},
        {"desc", "击杀 {s} 个敌人"},
        {"type", 0},
        {"quest_value_range", {10, 30}},
        {"reward_list",
         {Json{{"type", 1}, {"reward_value", {100, 200}}}, Json{{"type", 10}, {"reward_value", {8001, 8002}}}}}}});
    t["shops_tbshops"] = Json::array({Json{
        {"id", 1}, {"name", "神恩石"}, {"cost_type", 12}, {"cost", -10}, {"reward_type", 11}, {"reward_value", 1}}});
    // The key is both the name a loader looks up and the name table_file() builds the path from,
    // so its mixed spelling must stay as it is.
    t["wheathers_tbweathers"] =
        Json::array({Json{{"id", 7001}, {"name", "酷热"}, {"desc", "掉血"}, {"scene_name", "HotWheather"}},
                     Json{{"id", 7002}, {"name", "雪天"}, {"desc", "冰冻"}, {"scene_name", "SnowyDay"}}});
    t["maps_tbmaps"] = Json::array({Json{{"id", 1}, {"name", "草原"}, {"scene_name", "Grassland"}}});
    return t;
}

// Hands out the set's tables; a name it lacks gives an error like a missing file.
inline game::Schema::TableLoader loader_of(TableSet set) {
    // The lambda is not mutable, so the captured set is const: find() cannot insert a missing name
    // as operator[] would, and a table is copied out, which lets the same name be asked for
    // repeatedly.
    return [set = std::move(set)](const std::string& name) {
        game::Schema::TableSource source;
        if (const auto it = set.find(name); it != set.end())
            source.json = it->second;
        else
            source.error = "no table " + name;
        return source;
    };
}

// The tables as files under <root>/DataBase/output/, as the game reads them.
inline void write_tables(const std::filesystem::path& root, const TableSet& set) {
    // Creates missing parent folders and accepts ones that already exist, so a test can write into
    // the same root twice.
    std::filesystem::create_directories(root / "DataBase" / "output");
    // A table erased from the set gets no file, but one written by an earlier call stays on disk.
    // dump(2) indents by two spaces and leaves the Chinese text as UTF-8.
    for (const auto& [name, json] : set) test_support::write_bytes(game::Schema::table_file(root, name), json.dump(2));
}

}  // namespace table_fixtures
