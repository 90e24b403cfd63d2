// Master: the global game state. It starts before any scene and lives for the whole run (one instance in the
// service registry). It owns the player's progress (every assignment of a saved field writes its save key),
// the loaded data tables and the factories that turn rows into records, and runs the load, save, ascension,
// level-up reward and offline-reward flows. World objects register themselves here as weak references.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "game/data/cfg_tables.h"
#include "game/global/const.h"
#include "game/global/field_table.h"
#include "game/leaderboard/leaderboard_client.h"
#include "game/resources/character_data.h"
#include "game/resources/time_resource.h"
#include "game/welcome/offline_summary.h"

namespace game {

class AffixItem;
class DungeonData;
class EventBus;
class FriendData;
class GachaPool;
class Goods;
class Inventory;
class InventoryItem;
class Memory;
class QuestResource;
class Reward;
class TesselAbility;
class TesselBaseBuff;
class TesselSaver;
class TimeManager;
class WheatherData;

class Master : public engine::Object {
    // First, so that the field table and the fields' rules can reach them.
    EventBus& bus_;
    TesselSaver& saver_;
    TimeManager& time_;
    engine::Random& random_;
    FieldTable fields_;

    static engine::MapPtr potions_at_start();
    static engine::MapPtr moneys_at_start();
    static engine::MapPtr functions_at_start();
    static engine::MapPtr xp_books_at_start();
    static engine::MapPtr weapon_books_at_start();
    static engine::MapPtr empty_map();
    static engine::ListPtr empty_list();
    static TimeResourcePtr time_at_start();
    static std::int64_t currency(std::int64_t v);
    static bool valid_time(const TimeResourcePtr& t);

public:
    // Far beyond what any play reaches; a stored value past them was not written by the game.
    static constexpr std::int64_t MAX_CURRENCY = 1'000'000'000'000'000;
    static constexpr std::int64_t MAX_LEVEL = 1'000'000;
    static constexpr std::int64_t MAX_COUNT = 1'000'000'000;
    static constexpr std::int64_t YEAR_2100 = 4'102'444'800;

    // Raised after every assignment of any progress field below, with the field's name: a read-out of a field
    // (a currency panel, the potion strip, the stage strip) follows it whatever assigned it (a reward, a code,
    // a load, a kill).
    engine::Signal<Master, std::string_view> field_changed;

    // --- progress fields, each declared once (field_table.h): set() and modify() write the key.
    // Saved and restored by the regular load, in this order.
    Field<std::int64_t> fly_count{
        fields_, {.name = "fly_count", .key = "fly_count", .start = 0, .valid = between<std::int64_t>(0, MAX_LEVEL)}};
    Field<engine::ListPtr> unlocked_skills{
        // ability ids
        fields_,
        {.name = "unlocked_skills", .key = "unlocked_skills", .start = empty_list, .on_ascension = empty_list}};
    Field<std::int64_t> current_level{fields_,
                                      {.name = "current_level",
                                       .key = "current_level",
                                       .start = 1,
                                       .on_ascension = 0,
                                       .valid = between<std::int64_t>(0, MAX_LEVEL)}};
    Field<std::string> player_name{fields_,
                                   {.name = "player_name", .key = "player_name", .start = "苔灵", .after_set = [] {
                                        engine::log_info("玩家名称改变");
                                    }}};
    Field<std::int64_t> coins{fields_,
                              {.name = "coins",
                               .key = "coins",
                               .start = 1000,
                               .on_ascension = 0,
                               .rule = currency,
                               .valid = between<std::int64_t>(0, MAX_CURRENCY),
                               .after_set = [this] { on_coins_set(); }}};
    Field<engine::MapPtr> moneys{// "white", "blue", "purple", "yellow" -> count
                                 fields_,
                                 {.name = "moneys",
                                  .key = "moneys",
                                  .start = moneys_at_start,
                                  .on_ascension = moneys_at_start,
                                  .rule = clamp_counts(0, MAX_CURRENCY),
                                  .valid = counts_between(0, MAX_CURRENCY)}};
    Field<std::int64_t> next_reward_player_level{fields_,
                                                 {.name = "next_reward_player_level",
                                                  .key = "next_reward_player_level",
                                                  .start = 1,
                                                  .on_ascension = 1,
                                                  .valid = between<std::int64_t>(1, MAX_LEVEL)}};
    Field<TimeResourcePtr> last_checkin_time{
        fields_,
        {.name = "last_checkin_time", .key = "last_checkin_time", .start = time_at_start, .valid = valid_time}};
    Field<TimeResourcePtr> last_leave_time{
        fields_, {.name = "last_leave_time", .key = "last_leave_time", .start = time_at_start, .valid = valid_time}};
    Field<engine::MapPtr> player_healing_items{// "hp_potion", "mp_potion" -> count
                                               fields_,
                                               {.name = "player_healing_items",
                                                .key = "player_healing_items",
                                                .start = potions_at_start,
                                                .on_ascension = potions_at_start,
                                                .rule = clamp_counts(0, MAX_COUNT),
                                                .valid = counts_between(0, MAX_COUNT)}};
    Field<engine::MapPtr> unlocked_functions{// function name -> unlocked
                                             fields_,
                                             {.name = "unlocked_functions",
                                              .key = "unlocked_functions",
                                              .start = functions_at_start,
                                              .on_ascension = empty_map}};
    Field<std::int64_t> gacha_money{fields_,
                                    {.name = "gacha_money",
                                     .key = "gacha_money",
                                     .start = 0,
                                     .rule = currency,
                                     .valid = between<std::int64_t>(0, MAX_CURRENCY)}};
    Field<std::int64_t> gacha_money_part{fields_,
                                         {.name = "gacha_money_part",
                                          .key = "gacha_money_part",
                                          .start = 0,
                                          .rule = currency,
                                          .valid = between<std::int64_t>(0, MAX_CURRENCY)}};
    Field<bool> buyed_prime_access_today{
        fields_, {.name = "buyed_prime_access_today", .key = "buyed_prime_access_today", .start = false}};
    Field<std::int64_t> today_watch_ad_count{fields_,
                                             {.name = "today_watch_ad_count",
                                              .key = "today_watch_ad_count",
                                              .start = 0,
                                              .valid = between<std::int64_t>(0, MAX_COUNT)}};
    Field<engine::MapPtr> xp_book_inventory{// 19..22 -> count
                                            fields_,
                                            {.name = "xp_book_inventory",
                                             .key = "master_xp_book_inventory",
                                             .start = xp_books_at_start,
                                             .rule = clamp_counts(0, MAX_CURRENCY),
                                             .valid = counts_between(0, MAX_CURRENCY)}};
    Field<engine::MapPtr> pole_inventory{// 14..18 -> count
                                         fields_,
                                         {.name = "pole_inventory",
                                          .key = "master_pole_inventory",
                                          .start = weapon_books_at_start,
                                          .rule = clamp_counts(0, MAX_CURRENCY),
                                          .valid = counts_between(0, MAX_CURRENCY)}};
    Field<engine::MapPtr> memorys{// companion id -> Memory
                                  fields_,
                                  {.name = "memorys", .key = "master_memorys", .start = empty_map}};
    // Saved, but restored by the roster together with its line-up (game/friends).
    Field<engine::MapPtr> friends_inventory{
        // companion id -> FriendData
        fields_,
        {.name = "friends_inventory", .key = "friends_inventory_inventory", .start = empty_map, .restored = false}};
    // The local midnight (unix seconds) of the day the daily limits were last renewed; 0 before the first.
    Field<std::int64_t> last_daily_reset{fields_,
                                         {.name = "last_daily_reset",
                                          .key = "daily_reset_time",
                                          .start = 0,
                                          .valid = between<std::int64_t>(0, YEAR_2100)}};
    // Saved, but not taken back by the regular load: the ascension flag has its own step, the score is
    // computed again.
    Field<bool> flyed_just_now{
        fields_,
        {.name = "flyed_just_now", .key = "flyed_just_now", .start = false, .restored = false, .after_set = [this] {
             on_flyed_just_now_set();
         }}};
    Field<std::int64_t> player_score{fields_,
                                     {.name = "player_score", .key = "player_score", .start = 0, .restored = false}};
    // The bonuses bought on the ascension tree, waiting for the reset that adds them to the new hero: saved, so a
    // player who quits on the ascension tree keeps them; taken back by the ascension's load only, emptied once added.
    Field<engine::ListPtr> flyed_obtain_buffs{
        // [property name, value] pairs
        fields_,
        {.name = "flyed_obtain_buffs", .key = "flyed_obtain_buffs", .start = empty_list, .restored = false}};
    // Kept in memory only.
    Field<std::int64_t> next_level_need_kill_count{fields_, {.name = "next_level_need_kill_count", .start = 0}};
    Field<std::int64_t> flyed_skill_point{fields_, {.name = "flyed_skill_point", .start = 0, .on_ascension = 0}};
    Field<Const::LOCATIONS> current_location{fields_, {.name = "current_location", .start = Const::LOCATIONS::WORLD}};
    Field<std::int64_t> current_tower_level{fields_, {.name = "current_tower_level", .start = 0}};
    Field<std::int64_t> last_tallest_tower_level{fields_, {.name = "last_tallest_tower_level", .start = 0}};
    Field<std::int64_t> need_kill_enemys_to_next_tower{fields_,
                                                       {.name = "need_kill_enemys_to_next_tower", .start = 10}};
    Field<std::string> player_socre_id{fields_, {.name = "player_socre_id", .start = ""}};
    Field<bool> should_load{fields_, {.name = "should_load", .start = false}};
    Field<std::string> current_save_slot{fields_, {.name = "current_save_slot", .start = ""}};
    Field<engine::ListPtr> occupied_positions{// points where drops lie
                                              fields_,
                                              {.name = "occupied_positions", .start = empty_list}};

    // --- constants
    static constexpr const char* CLICK_SOUNDS = "Assets/Sounds/Click.mp3";
    static constexpr const char* POPUP_SOUNDS = "Assets/Sounds/PopUp.mp3";
    static constexpr const char* HIT_SOUNDS = "Assets/Sounds/Sfx/Hit.mp3";
    static constexpr std::int64_t SPECIAL_ABILITYS_ID[] = {4005};
    static constexpr std::int64_t abilitys_start = 4002;
    static constexpr std::int64_t abilitys_end = 4009;
    static constexpr const char* ORIGIN_PLAYER_DATA = "Assets/Resources/Datas/Characters/Player2";
    // Every enemy skin prefab under "Scene/Perfabs/NonPlayCharacter/".
    static constexpr std::array<std::string_view, 11> ENEMYS_SKINS{
        "GitanSkeleton1", "GitanSkeleton2", "GitanSkeleton3",  "Mummy1",          "Mummy2",         "Mummy3",
        "Skeleton2",      "Skeleton3",      "SkeletonArcher2", "SkeletonArcher3", "SkeletonArcher",
    };
    // The other sounds of the game state ("Myster", "GachaItemShow", "Forge").
    static std::string sound(std::string_view key);

    Master(EventBus& bus, TesselSaver& saver, TimeManager& time, engine::Random& random);
    ~Master() override;
    Master(const Master&) = delete;
    Master& operator=(const Master&) = delete;

    // Start-up: load every table from `data_root`, read the hero's starting record, configure the leaderboard
    // client, connect the event handlers. False with one message naming the file and the fault.
    bool start(const std::filesystem::path& data_root, LeaderboardClient* leaderboard,
               const LeaderboardSettings& leaderboard_settings, std::string& error);
    // Fills the tables (and so the caches) from `loader`; start() uses the file loader, tests give fixture rows.
    // False with one message naming the file and the fault; the tables stay as they were.
    bool load_tables(const Schema::TableLoader& loader, std::string& error);

    // --- data tables and their caches
    const Schema::CfgTables& tables() const { return tables_; }
    const Schema::TbBuffs::DataMap& buffs() const { return tables_.TbBuffs.get_data_map(); }
    const std::vector<Schema::TbAffix::RowPtr>& affixs() const { return tables_.TbAffix.get_data_list(); }
    const Schema::TbAbilitys::DataMap& abilitys() const { return tables_.TbAbilitys.get_data_map(); }
    const Schema::TbQuests::DataMap& quests() const { return tables_.TbQuests.get_data_map(); }
    const Schema::TbAbilityBuffs::DataMap& ability_buffs() const { return tables_.TbAbilityBuffs.get_data_map(); }
    const Schema::TbEnemys::DataMap& enemys() const { return tables_.TbEnemys.get_data_map(); }
    const Schema::TbDungeons::DataMap& dungeons() const { return tables_.TbDungeons.get_data_map(); }
    const std::vector<Schema::TbMainBuffs::RowPtr>& main_buffs() const { return tables_.TbMainBuffs.get_data_list(); }
    const Schema::TbTalentBuffs::DataMap& talent_buffs() const { return tables_.TbTalentBuffs.get_data_map(); }
    const std::vector<Schema::TbGoldNames::RowPtr>& gold_names() const { return tables_.TbGoldNames.get_data_list(); }
    const Schema::TbGoldBuffs::DataMap& gold_buffs() const { return tables_.TbGoldBuffs.get_data_map(); }
    const std::vector<Schema::TbGoldAffixs::RowPtr>& gold_affixs() const {
        return tables_.TbGoldAffixs.get_data_list();
    }
    const Schema::TbDungeonEnemy::DataMap& dungeon_enemys() const { return tables_.TbDungeonEnemy.get_data_map(); }
    const Schema::TbFriends::DataMap& friends() const { return tables_.TbFriends.get_data_map(); }
    const Schema::TbGachas::DataMap& gachas() const { return tables_.TbGachas.get_data_map(); }
    const Schema::TbDaysReward::DataMap& days_checkin() const { return tables_.TbDaysReward.get_data_map(); }
    const Schema::TbOnlineReward::DataMap& online_rewards() const { return tables_.TbOnlineReward.get_data_map(); }
    const std::vector<Schema::TbAllQuests::RowPtr>& all_quests() const { return tables_.TbAllQuests.get_data_list(); }
    const std::vector<Schema::TbShops::RowPtr>& shops() const { return tables_.TbShops.get_data_list(); }
    const Schema::TbWeathers::DataMap& wheathers() const { return tables_.TbWeathers.get_data_map(); }
    const std::vector<Schema::TbMaps::RowPtr>& maps() const { return tables_.TbMaps.get_data_list(); }

    // --- row factories (each call builds new records; ids come from the tables or the game's constants)
    std::shared_ptr<TesselAbility> get_ability_by_id(std::int64_t id) const;
    std::shared_ptr<TesselAbility> get_random_ability() const;
    std::shared_ptr<TesselBaseBuff> get_buff_by_id(std::int64_t id) const;
    std::shared_ptr<TesselBaseBuff> get_talent_buff_by_id(std::int64_t id, double offset) const;
    std::shared_ptr<AffixItem> get_random_main_affix() const;
    std::shared_ptr<AffixItem> get_random_affix(double offset_value = 0.0) const;
    std::shared_ptr<AffixItem> get_random_gold_affix() const;
    std::string get_random_gold_name() const;
    std::shared_ptr<FriendData> get_friend_data_by_id(std::int64_t id) const;
    std::shared_ptr<DungeonData> get_dungeon_by_id(std::int64_t id) const;
    std::shared_ptr<QuestResource> get_random_quest() const;
    std::shared_ptr<QuestResource> get_quest_by_id(std::int64_t id) const;
    std::shared_ptr<GachaPool> get_gacha_pool_by_id(std::int64_t id) const;
    std::shared_ptr<GachaPool> get_base_gacha_pool() const;
    std::vector<std::shared_ptr<Reward>> get_days_reward_list_by_id(std::int64_t id) const;
    std::vector<std::shared_ptr<Reward>> get_online_reward_list_by_id(std::int64_t id) const;
    std::shared_ptr<Goods> get_goods_by_info(const Schema::Shops& row) const;
    std::shared_ptr<WheatherData> get_wheather_by_id(std::int64_t id) const;
    std::string get_rate_text_from_item(const InventoryItem* item) const;

    // --- registered references (set by their owners when they enter the scene)
    engine::WeakRef<engine::Node> world;
    engine::WeakRef<engine::Node> player;
    engine::WeakRef<engine::Node> player_camera;
    engine::WeakRef<engine::Node> relife_point;
    std::shared_ptr<Inventory> player_inventory;
    std::shared_ptr<CharacterData> player_data;
    std::shared_ptr<CharacterData> player_output_data;
    // The hero's experience gain (value, offline); the hero registers it (its records follow its base record
    // there). Without a hero the gain is applied to player_data by the same rules.
    std::function<void(double, bool)> player_get_xp;

    // Scripted play and tests: assigns a progress field by its name through its declaration. An empty text on
    // success, else why not (an unknown field, or a value of the wrong kind).
    std::string set_field_by_name(const std::string& field, const engine::Variant& value) {
        return fields_.set_by_name(field, value);
    }
    const FieldTable& fields() const { return fields_; }

    // --- operations
    void apply_fly();
    std::shared_ptr<CharacterData> get_origin_player_data() const;
    void save_all_invenrory();
    void update_player_score();
    std::int64_t get_player_score() const;
    // What the hero's level-ups since the last call gave: stat label -> [before the first, after the last];
    // empty when there was none. Each level-up is told once: the HUD takes it at every level-up signal.
    engine::MapPtr get_player_level_up_info();
    // Pays the time away and shows what it paid (show_offline_summary, else a plain popup of summary_text).
    void get_offline_reward();
    static constexpr const char* OFFLINE_REWARD_TITLE = "离线奖励";
    // What the last offline reward paid; the welcome-back popup and the tests read it.
    OfflineSummary last_offline_summary;
    // The welcome-back system's popup (with a way to the bag); set when that system is installed.
    std::function<void(const OfflineSummary&)> show_offline_summary;
    // The window's close request and the system's back request: everything is written and the current slot
    // saved at once, so quitting never loses what happened since the last periodic save. False when the slot
    // could not be written (or there is no current slot); without a world nothing is written (true).
    bool on_close_request();
    // The advertisement service granted a reward.
    void on_ad_rewarded();
    // The tower climb's pay-out by floor and stage level, granted and shown.
    void get_tower_reward();
    void get_reward(const std::string& key, std::int64_t value);
    static std::string get_reward_label_from_dic(const engine::Map& rewards);
    // Reads a data asset that holds one CharacterData as a JSON object of its fields; false with a message.
    static bool read_character_asset(const std::filesystem::path& file, CharacterData& out, std::string& error);
    static std::int64_t level_cap(std::int64_t fly_count) { return 70 + 10 * fly_count; }
    static constexpr const char* LEVEL_CAP_TIP = "已达最大等级，飞升解锁等级上限";
    // Experience for the hero: through its own gain (player_get_xp) when a hero is registered, else by the same
    // rules on player_data. Rewards, books and the offline reward all come through here.
    void give_player_xp(double value, bool offline);
    // The one rule of experience, on the hero's base record: `value` is added, and while the total is above the
    // requirement (a level needs strictly more) and the level cap allows, a level is gained and what lies above
    // the requirement stays. `follow(levelled)` runs after each level (true) or after a gain that gave none
    // (false), so the hero's computed record follows before anyone hears of it. Each level raises
    // player_level_up (player_offline_level_up when offline); then update_ui, and after any level
    // player_data_change and get_talent_point with the levels gained; experience held back by the cap shows
    // LEVEL_CAP_TIP. Gives the levels gained.
    std::int64_t add_xp(CharacterData& base, double value, bool offline,
                        const std::function<void(bool levelled)>& follow = {});

private:
    void connect_handlers();
    void on_load_save();
    void on_save();
    void on_player_level_up();
    void on_coins_set();
    void on_flyed_just_now_set();
    // The leave time becomes now, unless the clock was turned back: it never moves backwards, so time away
    // is paid once.
    void renew_leave_time();
    // A later local day than the leave time's, and a whole day of real time since the limits were last renewed
    // (a changed time zone moves the date, not the time).
    bool daily_limits_renew(const TimeResource& now) const;
    void apply_ascension_reset();

    Schema::CfgTables tables_;
    std::shared_ptr<CharacterData> origin_player_data_;
};

}  // namespace game
