/*
 * Runs the player's progress by answering events from the rest of the game: a bus signal reaches a
 * handler connected in start(), the handler assigns fields, and the field table passes each
 * assignment on as field_changed. Loading takes one of two paths, a regular restore or an
 * ascension reset, chosen by the saved flyed_just_now flag. Experience, offline gains and tower
 * rewards are computed here and paid into the same fields. start() must succeed before events are
 * raised, since the handlers are connected as its last step. Saving has two stages: the save event
 * has owners write their values, then the saver writes the slot.
 */
#include "game/global/master.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/items/inventory.h"
#include "game/leaderboard/leaderboard_client.h"
#include "game/tessel/tessel_ability.h"

namespace game {

namespace {

constexpr std::int64_t MAX_POTIONS = 10;

// The 25 properties the score counts, in the order they are summed.
constexpr const char* SCORE_PROPERTIES[] = {
    "agility",
    "strength",
    "wisdom",
    "max_hp",
    "max_magic",
    "level",
    "luck",
    "fire_damage",
    "toxic_damage",
    "frost_damage",
    "light_damage",
    "fire_resistance",
    "toxic_resistance",
    "frost_resistance",
    "light_resistance",
    "critical_damage",
    "critical_rate",
    "vulnerability_damage",
    "vulnerability_rate",
    "weapon_damage",
    "evasion",
    "vision",
    "atk_cd",
    "atk_range",
    "atk_speed",
};

// The tower's reward keys and the balance each feeds.
constexpr std::pair<const char*, const char*> TOWER_KEYS[] = {
    {"金币", nullptr}, {"奉献之灰", "white"}, {"天堂之灰", "blue"}, {"赦罪之血", "purple"}, {"天使之泪", "yellow"},
};

// A missing key counts as zero, so callers can add to a balance that has no entry yet.
std::int64_t count_of(const engine::Map& map, const engine::MapKey& key) {
    const engine::Variant* v = map.find(key);
    return v ? v->to_int() : 0;
}

}  // namespace

// Builds a new map on each call. MapPtr is a shared pointer, so one map handed out repeatedly
// would let a change in one run alter the next run's starting values.
engine::MapPtr Master::potions_at_start() {
    auto m = engine::make_map();
    m->set(std::string("hp_potion"), std::int64_t{0});
    m->set(std::string("mp_potion"), std::int64_t{0});
    return m;
}

engine::MapPtr Master::moneys_at_start() {
    auto m = engine::make_map();
    for (const char* key : {"white", "blue", "purple", "yellow"}) m->set(std::string(key), std::int64_t{0});
    return m;
}

namespace {
// Both ends are included: 19 and 22 give the four keys 19, 20, 21 and 22. The keys are integers,
// so a lookup by the text "19" would not match them.
engine::MapPtr counts_at_start(std::int64_t first, std::int64_t last) {
    auto m = engine::make_map();
    for (std::int64_t k = first; k <= last; ++k) m->set(k, std::int64_t{0});
    return m;
}
}  // namespace

engine::MapPtr Master::xp_books_at_start() { return counts_at_start(19, 22); }
engine::MapPtr Master::weapon_books_at_start() { return counts_at_start(14, 18); }

// A new game lists "fly" as false, while ascension uses empty_map for the same field, so a reader
// of unlocked_functions must accept a missing key as well as a false one.
engine::MapPtr Master::functions_at_start() {
    auto m = engine::make_map();
    m->set(std::string("fly"), false);
    return m;
}

engine::MapPtr Master::empty_map() { return engine::make_map(); }
engine::ListPtr Master::empty_list() { return engine::make_list(); }
TimeResourcePtr Master::time_at_start() { return std::make_shared<TimeResource>(); }
// Serves as the rule of coins and both gacha balances: a result of -500 becomes 0, and anything
// above MAX_CURRENCY becomes MAX_CURRENCY.
std::int64_t Master::currency(std::int64_t v) { return std::clamp<std::int64_t>(v, 0, MAX_CURRENCY); }
// Requires a non-null record. Seconds of the day run from 0 to 86,399; 86,400 already belongs to
// the next day and is refused.
bool Master::valid_time(const TimeResourcePtr& t) {
    // Before 2100 and never before 1970: the clock of a machine that ran the game.
    return t->unix_seconds >= 0 && t->unix_seconds < YEAR_2100 && t->date >= 0 && t->second_of_day >= 0 &&
           t->second_of_day < 86'400;
}

// An unlisted key gives an empty path, so callers have to handle that result.
std::string Master::sound(std::string_view key) {
    if (key == "Myster") return "Assets/Sounds/Sfx/Mystery.ogg";
    if (key == "GachaItemShow") return "Assets/Sounds/Sfx/GachaItemShow.ogg";
    if (key == "Forge") return "Assets/Sounds/Sfx/Forge.ogg";
    return {};
}

// The hero's origin record starts as an empty one marked as player, so the pointer is never null
// even before start() replaces it with the loaded asset.
Master::Master(EventBus& bus, TesselSaver& saver, TimeManager& time, engine::Random& random)
    : bus_(bus),
      saver_(saver),
      time_(time),
      random_(random),
      fields_("Master", saver),
      origin_player_data_(std::make_shared<CharacterData>()) {
    origin_player_data_->set_is_player(true);
    // One hook on the table covers every field, so a new field raises field_changed without any
    // code of its own.
    fields_.on_each_set([this](std::string_view name) { field_changed.emit(name); });
}

Master::~Master() = default;

// Each step returns at its first failure with the message already in `error`. Handlers are
// connected last, so a failed start leaves none listening.
bool Master::start(const std::filesystem::path& data_root, LeaderboardClient* leaderboard,
                   const LeaderboardSettings& leaderboard_settings, std::string& error) {
    if (!load_tables(Schema::file_table_loader(data_root), error)) return false;
    const auto origin = data_root / (std::string(ORIGIN_PLAYER_DATA) + ".json");
    // Reads into a separate record because a failed read may already have filled some fields;
    // origin_player_data_ is replaced only once the whole asset is accepted.
    auto data = std::make_shared<CharacterData>();
    if (!read_character_asset(origin, *data, error)) return false;
    origin_player_data_ = std::move(data);
    if (leaderboard) {
        // The caller's settings are const, so the two values fixed by the game go into a local
        // copy. A null client skips this step and does not fail the start.
        LeaderboardSettings settings = leaderboard_settings;
        settings.log_level = 1;
        settings.return_scene = std::string(prefabs::MAIN_MENU);
        leaderboard->configure(settings);
    }
    connect_handlers();
    return true;
}

bool Master::load_tables(const Schema::TableLoader& loader, std::string& error) { return tables_.build(loader, error); }

bool Master::read_character_asset(const std::filesystem::path& file, CharacterData& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "无法读取角色数据 " + file.string();
        return false;
    }
    // Ordered, so that the asset's field order holds (max_hp before hp).
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "角色数据不是有效的 JSON 对象: " + file.string();
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        // An unknown name fails the whole read, which exposes a misspelt field instead of silently
        // leaving its default.
        const engine::Property* p = out.class_info().find(key);
        if (!p) {
            error = "角色数据 " + file.string() + " 含有未知字段 \"" + key + "\"";
            return false;
        }
        engine::Variant v;
        // The value's JSON type must suit the property's kind. An integer is accepted for a REAL
        // property, so 5 can stand for 5.0, but 5.0 is refused for an INT property.
        if (value.is_boolean() && p->kind == engine::VariantKind::BOOL) {
            v = value.get<bool>();
        } else if (value.is_number_integer() &&
                   (p->kind == engine::VariantKind::INT || p->kind == engine::VariantKind::REAL)) {
            v = value.get<std::int64_t>();
        } else if (value.is_number() && p->kind == engine::VariantKind::REAL) {
            v = value.get<double>();
        } else if (value.is_string() && p->kind == engine::VariantKind::TEXT) {
            v = value.get<std::string>();
        } else {
            error = "角色数据 " + file.string() + " 的字段 \"" + key + "\" 类型不对";
            return false;
        }
        out.set_raw(key, v);
    }
    return true;
}

void Master::on_coins_set() { bus_.coins_changed.emit(); }

// Every write of the ascension flag is saved at once: the ascension flow relies on the slot holding it.
void Master::on_flyed_just_now_set() { saver_.save(current_save_slot()); }

// --- event handlers

void Master::connect_handlers() {
    bus_.unlock_new_function.connect(*this, [this](const std::string& key) {
        // Every key writes the map; only "fly" changes it.
        unlocked_functions.modify([&](engine::Map& functions) {
            if (key == "fly") functions.set(std::string("fly"), true);
        });
    });
    // Keeps the ability ids unique: an id already in the list returns before modify(), so a
    // repeated unlock neither adds an entry nor writes the field.
    bus_.unlocked_ability.connect(*this, [this](std::int64_t id) {
        for (const auto& v : unlocked_skills()->items)
            if (v.to_int() == id) return;
        unlocked_skills.modify([id](engine::List& skills) { skills.items.emplace_back(id); });
    });
    // Also serves the ascension flows: they reset current_level to 0 and then emit this signal,
    // which brings the new run to stage 1.
    bus_.completed_level.connect(*this, [this] {
        current_level.set(current_level() + 1);
        bus_.update_ui.emit();
    });
    bus_.player_level_up.connect(*this, [this] { on_player_level_up(); });
    bus_.save.connect(*this, [this] { on_save(); });
    bus_.load_save.connect(*this, [this] { on_load_save(); });
    // A key without an entry starts from zero. Saturating addition keeps a huge gain from wrapping
    // round to a negative balance.
    bus_.get_money.connect(*this, [this](const std::string& key, std::int64_t value) {
        moneys.modify([&](engine::Map& m) { m[key] = saturating_add(count_of(m, key), value); });
    });
    // Accepts the short keys "hp" and "mp" and maps them to the names used in the stock; other
    // keys are ignored.
    bus_.player_get_healing_potion.connect(*this, [this](const std::string& key, std::int64_t num) {
        const std::string item = key == "hp" ? "hp_potion" : key == "mp" ? "mp_potion" : "";
        if (item.empty()) return;
        const std::int64_t have = count_of(*player_healing_items(), item);
        // The limit is tested before the addition, not after it: with 9 potions held, a gain of 3
        // is still taken and gives 12, and then further gains are refused until the count is below
        // 10.
        if (have >= MAX_POTIONS) return;
        player_healing_items.modify([&](engine::Map& m) { m[item] = saturating_add(have, num); });
    });
    bus_.start_climb_tower.connect(*this, [this] {
        current_location.set(Const::LOCATIONS::TOWER);
        bus_.update_ui.emit();
    });
    bus_.enter_dungeon.connect(*this,
                               [this](const DungeonDataPtr&) { current_location.set(Const::LOCATIONS::DUNGEON); });
    bus_.go_to_next_tower_level.connect(*this, [this] {
        current_tower_level.set(current_tower_level() + 1);
        bus_.update_ui.emit();
    });
    // The order matters: get_tower_reward() reads current_tower_level, so the floor must be
    // recorded and paid before it goes back to 1.
    bus_.exit_tower.connect(*this, [this] {
        last_tallest_tower_level.set(current_tower_level());
        current_location.set(Const::LOCATIONS::WORLD);
        get_tower_reward();
        current_tower_level.set(1);
        need_kill_enemys_to_next_tower.set(10);
    });
    bus_.exit_dungeon.connect(*this, [this] { current_location.set(Const::LOCATIONS::WORLD); });
}

void Master::on_ad_rewarded() { today_watch_ad_count.set(today_watch_ad_count() + 1); }

// The flag is restored first because it decides which fields may come back. After an ascension
// only the ascension count and the bought bonuses are taken from the slot, and the rest of the run
// starts over.
void Master::on_load_save() {
    fields_.restore(flyed_just_now);
    if (flyed_just_now()) {
        engine::log_info("Master飞升读档，玩家名：{}", player_name());
        fields_.restore(fly_count);
        // What was bought on the ascension tree comes from the slot: the game may have been closed there.
        fields_.restore(flyed_obtain_buffs);
        // Follows the restores, so that the reset works on the slot's values and not on those of
        // the session before.
        apply_ascension_reset();
        bus_.completed_level.emit();
        return;
    }
    engine::log_info("Master常规读档");
    fields_.restore_all();
    // The store now holds every field, also those the slot did not have yet.
    fields_.write_all();
    bus_.rework_level_enemy_count.emit();
    // Must come after restore_all(), since the check compares the present with the restored leave
    // time and renewal time.
    const TimeResourcePtr now = time_.get_current_time_resource();
    if (daily_limits_renew(*now)) {
        buyed_prime_access_today.set(false);
        today_watch_ad_count.set(0);
        // Stores the day's midnight, not the present moment. A renewal at 15:00 would otherwise
        // hold the next one back until 15:00 the following day.
        last_daily_reset.set(now->unix_seconds - now->second_of_day);
    }
}

// Drops Master's hold on the hero's records as well as resetting the fields. Until a hero
// registers again, the score is 0 and experience given without a hero's own gain function has no
// effect.
void Master::apply_ascension_reset() {
    fields_.apply_ascension();
    player_data.reset();
    player_output_data.reset();
    player_inventory.reset();
}

// The leave time is renewed before the write, so the stored fields carry the time of this save.
void Master::on_save() {
    renew_leave_time();
    fields_.write_all();
}

// An equal time is accepted; an earlier one leaves the field as it was.
void Master::renew_leave_time() {
    TimeResourcePtr now = time_.get_current_time_resource();
    if (now->unix_seconds >= last_leave_time()->unix_seconds) last_leave_time.set(std::move(now));
}

// Both tests must pass. With a renewal at midnight M, a return at M + 87,000 on the next date
// renews the limits, while a return at M + 72,000 does not, even if a changed time zone already
// shows the next date.
bool Master::daily_limits_renew(const TimeResource& now) const {
    const TimeResource& left = *last_leave_time();
    if (!now.is_next_day(left)) return false;
    // Slots from before the renewal was kept count from the midnight of the day they were left.
    const std::int64_t renewed = last_daily_reset() > 0 ? last_daily_reset() : left.unix_seconds - left.second_of_day;
    return now.unix_seconds >= renewed + 86'400;
}

// Used when the new hero already exists, unlike the ascension branch of on_load_save(), which
// leaves the records empty. The three shared pointers are held in locals across the reset and then
// put back.
void Master::apply_fly() {
    engine::log_info("Master飞升读档，玩家名：{}", player_name());
    fields_.restore(fly_count);
    // The hero's own ascension load has built fresh starting records with the ascension bonuses and
    // registered them again; the reset must not drop those.
    auto data = player_data;
    auto output = player_output_data;
    auto inventory = player_inventory;
    apply_ascension_reset();
    player_data = std::move(data);
    player_output_data = std::move(output);
    player_inventory = std::move(inventory);
    bus_.completed_level.emit();
    // The bonuses are in the new hero now; kept, a later ascension would add them again.
    flyed_obtain_buffs.set(empty_list());
    // Every owner writes the new run before the flag's save, so a game closed now comes back to the new run.
    bus_.save.emit();
    bus_.save_inventory.emit();
    flyed_just_now.set(false);
}

// One signal gives at most one reward and moves the threshold by 5: from a threshold of 1, the
// first level-up pays and the next reward waits for level 6. Levels gained offline raise a
// different signal and do not come through here.
void Master::on_player_level_up() {
    if (!player_data || player_data->level() < next_reward_player_level()) return;
    const auto ability = get_random_ability();
    bus_.unlocked_ability.emit(ability->id);
    bus_.show_popup.emit("升级！获得奖励", "解锁技能：" + ability->name);
    next_reward_player_level.set(next_reward_player_level() + 5);
}

// Hands out a copy, so that a new hero's growth is not applied to the stored origin record itself.
std::shared_ptr<CharacterData> Master::get_origin_player_data() const { return origin_player_data_->copy(); }

// Writes the current values of three stock fields without assigning them, so field_changed is not
// raised; saving the slot is left to others.
void Master::save_all_invenrory() {
    const std::initializer_list<const FieldBase*> stocks{&xp_book_inventory, &pole_inventory, &memorys};
    for (const FieldBase* field : stocks) fields_.write(field->key(), field->value());
}

void Master::update_player_score() { player_score.set(get_player_score()); }

// Fractions are added up before the cut: 10.6 and 5.7 give 16, where cutting each one first would
// give 15. Without a computed record the score is 0.
std::int64_t Master::get_player_score() const {
    if (!player_output_data) return 0;
    double sum = 0;
    for (const char* name : SCORE_PROPERTIES) sum += player_output_data->get(name).to_real();
    return static_cast<std::int64_t>(std::trunc(sum));
}

engine::MapPtr Master::get_player_level_up_info() {
    return player_data ? player_data->take_level_up_changes() : engine::make_map();
}

// The early return keeps a gain from being counted twice, once by the registered hero and once on
// player_data.
void Master::give_player_xp(double value, bool offline) {
    if (player_get_xp) {
        player_get_xp(value, offline);
        return;
    }
    if (player_data) add_xp(*player_data, value, offline);
}

// With a requirement of 100, a total of 250 gains a level and carries 150 over; if the next
// requirement is 120, a second level leaves 30. A total of exactly 100 gains nothing.
std::int64_t Master::add_xp(CharacterData& base, double value, bool offline, const std::function<void(bool)>& follow) {
    base.set_now_xp(base.now_xp() + value);
    std::int64_t levels = 0;
    while (base.now_xp() > base.next_level_xp() && base.level() < level_cap(fly_count())) {
        // Taken before level_up() and update_next_xp(), because the surplus belongs to the old
        // requirement and the new one would give a wrong remainder.
        const double above = base.now_xp() - base.next_level_xp();
        base.level_up();
        base.update_next_xp();
        base.set_now_xp(above);
        ++levels;
        if (follow) follow(true);
        if (offline) {
            bus_.player_offline_level_up.emit();
        } else {
            bus_.player_level_up.emit();
        }
    }
    if (levels == 0 && follow) follow(false);
    // After the loop, a total still above the requirement can only mean that the cap stopped it.
    if (base.now_xp() > base.next_level_xp()) bus_.new_tips.emit(LEVEL_CAP_TIP);
    if (levels > 0) bus_.player_data_change.emit();
    bus_.update_ui.emit();
    if (levels > 0) bus_.get_talent_point.emit(levels);
    return levels;
}

// For a level 11 hero without ascensions, away for 3,600 seconds, L is 10 and the experience is 3
// * 10 * 1.5 * 3,600 * 0.5 = 81,000 before the cap. Each ascension adds a tenth of the base
// amount.
void Master::get_offline_reward() {
    const std::int64_t d = time_.get_current_time_resource()->get_distance_to_a(*last_leave_time());
    engine::log_info("获得离线收益，离线时间：{}", d);
    const std::int64_t hero_level = player_output_data ? player_output_data->level() : 1;
    const std::int64_t L = std::max<std::int64_t>(hero_level - 1, 1);
    const double uncapped_xp = 3.0 * L * 1.5 * (1 + fly_count() * 0.1) * static_cast<double>(d) * 0.5;
    const double xp = std::min(uncapped_xp, OfflineSummary::XP_CAP);
    const std::int64_t r = random_.int_range(0, 5);
    // The rate per second is rounded down before it is multiplied by the time: L = 10 and r = 4
    // give 4 coins a second, or 14,400 for an hour. A product of L and r below 10 pays no coins.
    const std::int64_t uncapped_c = static_cast<std::int64_t>(std::floor(static_cast<double>(L * r) * 0.1)) * d;
    const std::int64_t c = std::min<std::int64_t>(uncapped_c, OfflineSummary::COIN_CAP);
    coins.add(c);
    // The gain turns it into as many levels as it covers; the popup tells what is left of it after them.
    const std::int64_t level_before = player_data ? player_data->level() : 0;
    give_player_xp(xp, true);
    const std::int64_t level_after = player_data ? player_data->level() : 0;
    OfflineSummary summary{.seconds_away = d,
                           .coins = c,
                           .xp = xp,
                           .xp_left = player_data && level_after != level_before ? player_data->now_xp() : xp,
                           .levels = level_after - level_before,
                           .coins_capped = uncapped_c > c,
                           .xp_capped = uncapped_xp > xp,
                           .level_capped = player_data && level_after >= level_cap(fly_count()),
                           .bag_full = player_inventory && player_inventory->is_full()};
    last_offline_summary = summary;
    if (show_offline_summary) {
        show_offline_summary(summary);
    } else {
        bus_.show_popup.emit(OFFLINE_REWARD_TITLE, summary_text(summary));
    }
}

bool Master::on_close_request() {
    // Before a world runs there is no run to keep: quitting from the front end's screens writes no slot (a half
    // written one would count as used to the command line while the menu shows it empty).
    if (!world) return true;
    // A climb under way ends with the game and pays its floor now; the hero is then on the field, so a second
    // request (a retried save) pays nothing more.
    if (current_location() == Const::LOCATIONS::TOWER) bus_.exit_tower.emit();
    renew_leave_time();
    // The event comes before the saver's call so that the owners' latest values, including a tower
    // reward just paid, are in what the slot receives. An empty slot name reports failure without
    // calling the saver.
    bus_.save.emit();
    return !current_save_slot().empty() && saver_.save(current_save_slot());
}

// --- tower pay-out

void Master::get_tower_reward() {
    const std::int64_t F = current_tower_level();
    const std::int64_t S = current_level();
    std::int64_t amounts[5] = {};
    bool present[5] = {};
    // Each call replaces the previous result, so the tiers do not add up and the highest one
    // reached wins. Floor 35 at stage 12 first gets 350 coins and 12 white, then ends with 525
    // coins, 12 white and 12 blue.
    auto put = [&](int count, std::int64_t coins, std::int64_t each) {
        for (int i = 0; i < 5; ++i) present[i] = false;
        amounts[0] = coins;
        present[0] = true;
        for (int i = 1; i <= count; ++i) {
            amounts[i] = each;
            present[i] = true;
        }
    };
    if (F <= 10) put(0, F * 5, 0);
    if (F >= 20) put(1, F * 10, S);
    if (F >= 30) put(2, F * 15, S);
    if (F >= 40) put(3, F * 20, S);
    if (F >= 50) put(4, F * 25, S);
    // Below stage 40 the top floors' formula would take currency away; a reward never does.
    if (F >= 60) put(4, F * 30, std::max<std::int64_t>((S - 40) * S, 0));
    engine::Map rewards;
    for (int i = 0; i < 5; ++i)
        if (present[i]) rewards.set(std::string(TOWER_KEYS[i].first), amounts[i]);
    // Reading each key as text is valid because the loop above stores only string keys. Payment
    // goes through get_reward(), so the popup's label is built from the same map that was paid.
    for (const auto& [key, value] : rewards) get_reward(std::get<std::string>(key), value.to_int());
    bus_.show_popup.emit("获得奖励",
                         "爬到了 " + std::to_string(F) + " 层，获得奖励：\n" + get_reward_label_from_dic(rewards));
}

void Master::get_reward(const std::string& key, std::int64_t value) {
    for (const auto& [name, money] : TOWER_KEYS) {
        if (key != name) continue;
        // A null balance name marks the entry that is paid into coins; the others go to their
        // entry in moneys. A key outside the table matches nothing and changes nothing.
        if (!money) {
            coins.add(value);
        } else {
            moneys.modify([&](engine::Map& m) {
                m[std::string(money)] = saturating_add(count_of(m, std::string(money)), value);
            });
        }
        return;
    }
}

// Numbers are converted to integers first, so the label shows no decimals; other values supply
// their own text. An empty map gives an empty label.
std::string Master::get_reward_label_from_dic(const engine::Map& rewards) {
    std::string label;
    for (const auto& [key, value] : rewards)
        label +=
            engine::map_key_text(key) + "：" + (value.is_number() ? std::to_string(value.to_int()) : value.to_text());
    return label;
}

}  // namespace game
