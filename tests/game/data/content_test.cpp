// The shipped content, read from the built resource folder: the 22 tables load and pass the content check, are
// sized for a whole game, name only pictures the asset generator made and scenes that exist (or are on the list
// of scenes still to be built), the hero's starting record reads back through its rules unchanged, and the
// numbers keep the balance targets the content was tuned for (docs/content.md).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_index.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "game/characters/enemy.h"
#include "game/data/cfg_tables.h"
#include "game/data/content_check.h"
#include "game/data/enums.h"
#include "game/global/master.h"
#include "game/resources/character_data.h"
#include "game/system/super_computer.h"
#include "game/world/enemy_home.h"

namespace S = game::Schema;
using game::CharacterData;
using game::CharacterDataPtr;

namespace {

std::filesystem::path res_dir() {
    if (const char* dir = std::getenv("ASCEND_RES_DIR")) return dir;
    return ASCEND_RES_DIR;
}

const S::CfgTables& tables() {
    static const S::CfgTables loaded = [] {
        S::CfgTables t;
        std::string error;
        EXPECT_TRUE(t.load_from(res_dir(), error)) << error;
        return t;
    }();
    return loaded;
}

const std::filesystem::path HERO_RECORD = res_dir() / (std::string(game::Master::ORIGIN_PLAYER_DATA) + ".json");

CharacterDataPtr starting_hero() {
    auto hero = std::make_shared<CharacterData>();
    std::string error;
    EXPECT_TRUE(game::Master::read_character_asset(HERO_RECORD, *hero, error)) << error;
    return hero;
}

// Scenes the tables name that later parts of the game build; until a prefab exists, its name must be one of
// these. The enemy skins are the game's fixed set; the map and companion names are the ones those prefabs are
// to be made for.
const std::set<std::string> ENEMY_SKINS = {
    "GitanSkeleton1", "GitanSkeleton2", "GitanSkeleton3", "Mummy1",          "Mummy2",          "Mummy3",
    "Skeleton2",      "Skeleton3",      "SkeletonArcher", "SkeletonArcher2", "SkeletonArcher3",
};
const std::set<std::string> MAP_SCENES = {"GrassLand", "GraveYard", "DesertRoad",
                                          "SnowField", "LavaLand",  "CloudIsland"};
const std::set<std::string> FRIEND_SKINS = {"ElfRanger", "DwarfGuard",      "SwordMonk",  "ShadowNinja",  "DarkElf2",
                                            "FrostMage", "VikingBerserker", "BladeSaint", "VoidAssassin", "DawnArcher"};

bool prefab_exists(const std::string& scene_path) {
    return std::filesystem::is_regular_file(res_dir() / (scene_path + ".json"));
}

}  // namespace

TEST(Content, TablesLoadAndPassTheContentCheck) {
    S::CfgTables t;
    std::string error;
    ASSERT_TRUE(t.load_from(res_dir(), error)) << error;
    // The reader has already refused offsets and ranges that are not exactly two numbers.
    std::string problems;
    for (const auto& line : S::check_content(t)) problems += line + "\n";
    EXPECT_TRUE(problems.empty()) << problems;
}

TEST(Content, SizedForAWholeGame) {
    const auto& t = tables();
    struct Count {
        const char* what;
        std::size_t rows;
        std::size_t at_least;
    };
    const Count counts[] = {
        {"normal affixes", t.TbAffix.get_data_list().size(), 30},
        {"main affixes", t.TbMainBuffs.get_data_list().size(), 10},
        {"gold affixes", t.TbGoldAffixs.get_data_list().size(), 12},
        {"legendary names", t.TbGoldNames.get_data_list().size(), 20},
        {"enemies", t.TbEnemys.get_data_list().size(), 11},
        {"dungeon enemies", t.TbDungeonEnemy.get_data_list().size(), 5},
        {"dungeons", t.TbDungeons.get_data_list().size(), 5},
        {"chain quests", t.TbQuests.get_data_list().size(), 30},
        {"companions", t.TbFriends.get_data_list().size(), 8},
        {"online rewards", t.TbOnlineReward.get_data_list().size(), 5},
        {"shop rows", t.TbShops.get_data_list().size(), 8},
        {"maps", t.TbMaps.get_data_list().size(), 5},
        {"talents", t.TbTalentBuffs.get_data_list().size(), 15},
        {"skill tree rows", t.TbSkills.get_data_list().size(), 1},
    };
    for (const auto& c : counts) EXPECT_GE(c.rows, c.at_least) << c.what;

    // Every gold affix rolls a gold buff; both adding and multiplying buffs exist.
    for (const auto& row : t.TbGoldAffixs.get_data_list())
        EXPECT_GE(row->target_buff_id, 10000) << "gold affix " << row->id;
    std::set<std::int64_t> compute_types;
    for (const auto& row : t.TbBuffs.get_data_list())
        for (const auto& v : row->compute_values) compute_types.insert(v.type);
    EXPECT_EQ(compute_types.size(), 4u) << "buffs should use all four compute types";

    // Each quest type is somewhere in the chain and among the random quests; each quality among the companions.
    std::set<std::int64_t> chain_types, random_types, qualities;
    for (const auto& row : t.TbQuests.get_data_list()) chain_types.insert(row->type);
    for (const auto& row : t.TbAllQuests.get_data_list()) random_types.insert(row->type);
    for (const auto& row : t.TbFriends.get_data_list()) qualities.insert(row->quality);
    EXPECT_EQ(chain_types.size(), game::Const::member_count<S::QuestsEQuestType>);
    EXPECT_EQ(random_types.size(), game::Const::member_count<S::QuestsEQuestType>);
    EXPECT_EQ(qualities.size(), game::Const::member_count<S::FriendQualityEquality>);

    // The base pool holds companions, books, crafting currencies and stones.
    std::set<std::int64_t> base_pool;
    for (const auto& r : t.TbGachas.get_item(1001)->reward_list) base_pool.insert(r.type);
    using R = S::RewardTypeReward;
    for (const R kind : {R::FRIEND, R::BOOK_SWORD, R::BOOK_AXE, R::BOOK_SPEAR, R::BOOK_DAGGER, R::BOOK_BOW,
                         R::MONEY_WHITE, R::MONEY_BLUE, R::MONEY_PURPLE, R::MONEY_YELLOW, R::GACHA_MONEY})
        EXPECT_TRUE(base_pool.contains(static_cast<int>(kind))) << game::Const::name_of(kind);

    bool ad_priced = false;
    for (const auto& row : t.TbShops.get_data_list()) ad_priced = ad_priced || row->cost_type == int(R::AD);
    EXPECT_TRUE(ad_priced) << "one shop row is paid by watching an advertisement";

    // Ascension is unlocked by content: some chain quest or dungeon pays the FLY reward.
    bool fly = false;
    for (const auto& row : t.TbQuests.get_data_list()) fly = fly || row->reward_type == int(R::FLY);
    for (const auto& row : t.TbDungeons.get_data_list()) fly = fly || row->reward_type == int(R::FLY);
    EXPECT_TRUE(fly);
}

TEST(Content, RolledTextsShowTheirNumber) {
    // Affix texts, talent names and random quest titles get their rolled number through {s}; without it the
    // player never sees the value.
    const auto& t = tables();
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& row : t.TbAffix.get_data_list()) texts.emplace_back("affix " + row->name, row->desc);
    for (const auto& row : t.TbMainBuffs.get_data_list()) texts.emplace_back("main affix " + row->name, row->desc);
    for (const auto& row : t.TbGoldAffixs.get_data_list()) texts.emplace_back("gold affix " + row->name, row->desc);
    for (const auto& row : t.TbTalentBuffs.get_data_list()) texts.emplace_back("talent", row->name);
    for (const auto& row : t.TbAllQuests.get_data_list()) texts.emplace_back("random quest", row->desc);
    for (const auto& [what, text] : texts) EXPECT_NE(text.find("{s}"), std::string::npos) << what << ": " << text;
}

TEST(Content, TheAlwaysOnSkillIsFreeAndOutlastsASession) {
    // The skill bar switches 4005 on by itself each time it is rebuilt: it must never be refused for its cost
    // and must not end during play.
    const auto row = tables().TbAbilitys.get_item(game::Master::SPECIAL_ABILITYS_ID[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cost_value, 0.0);
    EXPECT_GE(row->running_time, 3600.0);
    EXPECT_EQ(row->scene_name, "CastOnCritical");
}

TEST(Content, IconsArePicturesTheGeneratorMade) {
    const auto& t = tables();
    const engine::AssetIndex index(res_dir());
    std::vector<std::string> wanted;
    for (const auto& row : t.TbAbilitys.get_data_list())
        wanted.push_back("Assets/Texture/Icons/Skills/" + row->icon_path);
    for (const auto& row : t.TbTalentBuffs.get_data_list())
        wanted.push_back("Assets/UI/Icons/TalentIcons/" + row->icon_path);
    for (const auto& row : t.TbSkills.get_data_list())
        wanted.push_back("Assets/UI/Icons/TalentIcons/" + row->icon_path);
    for (const auto& row : t.TbFriends.get_data_list())
        wanted.push_back("Assets/Texture/Icons/FriendsIcon/" + row->icon_path + ".png");
    for (const auto& row : t.TbDungeons.get_data_list()) wanted.push_back("Assets/Texture/Images/" + row->icon_path);
    for (const auto& row : t.TbGachas.get_data_list())
        wanted.push_back("Assets/Texture/Images/GachaCover/" + row->cover_name + ".png");
    // Skins are rigs: one picture per bone.
    const auto rig = [&](const std::string& folder, const std::string& skin) {
        for (const char* bone : {"Head", "Body", "Weapon"})
            wanted.push_back("Assets/Characters/" + folder + "/" + skin + "/" + bone + ".png");
    };
    for (const auto& row : t.TbFriends.get_data_list()) rig("Friends", row->skin_name);
    for (const auto& row : t.TbEnemys.get_data_list()) rig("Enemies", row->skin_name);
    for (const auto& row : t.TbDungeonEnemy.get_data_list()) rig("Enemies", row->skin_name);

    for (const auto& logical : wanted) {
        const auto file = index.resolve(logical);
        EXPECT_TRUE(!file.empty() && std::filesystem::is_regular_file(file)) << logical << " has no picture";
    }
}

TEST(Content, SceneNamesResolve) {
    const auto& t = tables();
    const std::set<std::string> abilities(std::begin(S::ABILITY_SCENES), std::end(S::ABILITY_SCENES));
    const std::set<std::string> weathers(std::begin(S::WHEATHER_SCENES), std::end(S::WHEATHER_SCENES));
    const auto resolves = [](const std::string& folder, const std::string& name, const std::set<std::string>& known) {
        return prefab_exists(folder + name) || known.contains(name);
    };
    for (const auto& row : t.TbAbilitys.get_data_list())
        EXPECT_TRUE(resolves("Scene/Perfabs/Abilitys/", row->scene_name, abilities)) << row->scene_name;
    for (const auto& row : t.TbWeathers.get_data_list())
        EXPECT_TRUE(resolves("Scene/Perfabs/Wheathers/", row->scene_name, weathers)) << row->scene_name;
    for (const auto& row : t.TbMaps.get_data_list())
        EXPECT_TRUE(resolves("Scene/Perfabs/Maps/GameMap/", row->scene_name, MAP_SCENES)) << row->scene_name;
    for (const auto& row : t.TbFriends.get_data_list())
        EXPECT_TRUE(resolves("Scene/Perfabs/PlayabelCharacter/", row->skin_name, FRIEND_SKINS)) << row->skin_name;
    // Enemy skins must be one of the skins the game provides, bosses too.
    for (const auto& row : t.TbEnemys.get_data_list()) EXPECT_TRUE(ENEMY_SKINS.contains(row->skin_name)) << row->id;
    for (const auto& row : t.TbDungeonEnemy.get_data_list())
        EXPECT_TRUE(ENEMY_SKINS.contains(row->skin_name)) << row->id;
    // One enemy per skin.
    std::set<std::string> skins;
    for (const auto& row : t.TbEnemys.get_data_list()) skins.insert(row->skin_name);
    EXPECT_EQ(skins, ENEMY_SKINS);
}

TEST(Content, HeroStartingRecordNamesEveryStatAndKeepsItsValues) {
    std::ifstream in(HERO_RECORD);
    ASSERT_TRUE(in) << HERO_RECORD;
    const auto json = nlohmann::json::parse(in);
    const auto hero = starting_hero();
    // Every stat is written out (the worn items start empty and are not part of the asset).
    for (const auto* p : hero->class_info().properties()) {
        if (p->name != "quipments") {
            EXPECT_TRUE(json.contains(p->name)) << p->name;
        }
    }

    // Assigning each value again through its rule changes nothing: the asset respects the caps (hp within
    // max_hp, the hero's speed floor, the critical cap, ...).
    const auto ruled = hero->copy();
    for (const auto* p : hero->class_info().properties()) {
        ASSERT_TRUE(ruled->set(p->name, hero->get(p->name))) << p->name;
        EXPECT_TRUE(ruled->get(p->name) == hero->get(p->name)) << p->name;
    }
    EXPECT_TRUE(hero->is_player());
    EXPECT_EQ(hero->level(), 1);
    EXPECT_NEAR(hero->next_level_xp(), CharacterData::next_xp_for_level(1), 1e-9);
    EXPECT_EQ(hero->hp(), hero->max_hp());
    EXPECT_EQ(hero->magic(), hero->max_magic());
}

// ---- balance: the targets of docs/content.md, through the game's own damage rules

namespace {

class ContentBalance : public ::testing::Test {
protected:
    ContentBalance() { services.emplace<engine::Random>(7); }

    // A hit without a critical.
    static double plain_hit(const CharacterDataPtr& attacker, const CharacterDataPtr& target) {
        auto who = attacker->copy();
        who->set_critical_rate(-1);
        return game::SuperComputer::get_damage_dic(who, target)->find("damage")->to_real();
    }

    static CharacterDataPtr hero_at(std::int64_t level) {
        auto hero = starting_hero();
        while (hero->level() < level) hero->level_up();
        hero->reset_hp_and_magic();
        return hero;
    }

    // A table enemy as it enters the field at a stage: the spawner's record of its row at that stage, then its
    // level's gains (the level follows the hero), at full health.
    static CharacterDataPtr enemy_at(const S::Enemys& row, std::int64_t stage, std::int64_t hero_level) {
        return levelled(game::EnemyHome::enemy_data(row, stage), hero_level, false);
    }
    static CharacterDataPtr boss_at(const S::DungeonEnemy& row, std::int64_t hero_level) {
        return levelled(game::EnemyHome::enemy_data(row), hero_level, true);
    }
    static CharacterDataPtr levelled(CharacterDataPtr e, std::int64_t hero_level, bool boss) {
        e->set_level(game::Enemy::level_for_hero_level(hero_level, boss));
        e->set_property_from_level(CharacterData::LevelGains::KEEP_ATTRIBUTES);  // as Enemy::set_level does
        e->reset_hp_and_magic();
        return e;
    }

    engine::Services services;
};

}  // namespace

TEST_F(ContentBalance, ANewHeroKillsEveryEnemyInOneOrTwoHits) {
    const auto hero = hero_at(1);
    for (const auto& row : tables().TbEnemys.get_data_list()) {
        const auto enemy = enemy_at(*row, 1, 1);
        EXPECT_LE(std::ceil(enemy->hp() / plain_hit(hero, enemy)), 2) << row->name;
    }
}

TEST_F(ContentBalance, EnemiesUpToStageTenBarelyScratchTheHero) {
    // Nothing heals an idle hero but revival, and from stage 5 up to 25 enemies crowd round it: no hit of any
    // enemy up to stage 10 (about 1 800 kills, hero level 15) takes more than a fifth of a per cent of its health.
    struct Stage {
        int stage;
        std::int64_t hero_level;
    };
    for (const Stage s : {Stage{1, 1}, Stage{2, 4}, Stage{5, 9}, Stage{10, 15}}) {
        const auto hero = hero_at(s.hero_level);
        for (const auto& row : tables().TbEnemys.get_data_list()) {
            const auto enemy = enemy_at(*row, s.stage, s.hero_level);
            EXPECT_LE(plain_hit(enemy, hero), 0.002 * hero->max_hp()) << "stage " << s.stage << " " << row->name;
        }
    }
}

TEST_F(ContentBalance, TheFirstDungeonAtLevelOneFallsToAStageTenHeroWithItsGear) {
    // Trading blow for blow, the hero of stage 10 wins with the gear a player wears then (the simulated player's:
    // about 3.5 times the swing and 1.6 times the health, docs/balance.md) and loses without it.
    const auto& first = *tables().TbDungeons.get_data_list().front();
    const auto boss_row = tables().TbDungeonEnemy.get_item(first.enemy_id);
    ASSERT_NE(boss_row, nullptr);
    const auto bare = hero_at(15);
    auto geared = bare->copy();
    geared->set_damage(bare->damage() * 3.5);
    geared->set_max_hp(bare->max_hp() * 1.6);
    geared->reset_hp_and_magic();
    const auto boss = boss_at(*boss_row, 15);
    const auto hits_to_win = [&](const CharacterDataPtr& hero) {
        return std::ceil(boss->hp() / plain_hit(hero, boss));
    };
    const auto hits_to_lose = [&](const CharacterDataPtr& hero) {
        return std::ceil(hero->hp() / plain_hit(boss, hero));
    };
    EXPECT_LT(hits_to_win(geared), hits_to_lose(geared)) << first.name;
    // Close, not a walk-over: about three hits for every four the boss needs.
    EXPECT_GT(hits_to_win(geared), 0.6 * hits_to_lose(geared)) << first.name;
    EXPECT_GT(hits_to_win(bare), hits_to_lose(bare)) << first.name;
}
