#include "game/global/master.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/leaderboard/leaderboard_client.h"
#include "game/tessel/tessel_ability.h"

namespace game {

namespace {

constexpr const char* MAX_LEVEL_TIP = "已达最大等级，飞升解锁等级上限";
constexpr std::int64_t MAX_POTIONS = 10;

engine::MapPtr potions_at_start() {
    auto m = engine::make_map();
    m->set(std::string("hp_potion"), std::int64_t{0});
    m->set(std::string("mp_potion"), std::int64_t{0});
    return m;
}

engine::MapPtr moneys_at_start() {
    auto m = engine::make_map();
    for (const char* key : {"white", "blue", "purple", "yellow"}) m->set(std::string(key), std::int64_t{0});
    return m;
}

engine::MapPtr counts_at_start(std::int64_t first, std::int64_t last) {
    auto m = engine::make_map();
    for (std::int64_t k = first; k <= last; ++k) m->set(k, std::int64_t{0});
    return m;
}

engine::MapPtr functions_at_start() {
    auto m = engine::make_map();
    m->set(std::string("fly"), false);
    return m;
}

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

std::int64_t count_of(const engine::MapPtr& map, const engine::MapKey& key) {
    const engine::Variant* v = map ? map->find(key) : nullptr;
    return v ? v->to_int() : 0;
}

}  // namespace

std::string Master::sound(std::string_view key) {
    if (key == "Myster") return "Assets/Sounds/Sfx/Mystery.ogg";
    if (key == "GachaItemShow") return "Assets/Sounds/Sfx/GachaItemShow.ogg";
    if (key == "Forge") return "Assets/Sounds/Sfx/Forge.ogg";
    return {};
}

Master::Master(EventBus& bus, TesselSaver& saver, TimeManager& time, engine::Random& random)
    : bus_(bus),
      saver_(saver),
      time_(time),
      random_(random),
      origin_player_data_(std::make_shared<CharacterData>()),
      player_healing_items_(potions_at_start()),
      unlocked_skills_(engine::make_list()),
      moneys_(moneys_at_start()),
      unlocked_functions_(functions_at_start()) {
    xp_book_inventory = counts_at_start(19, 22);
    pole_inventory = counts_at_start(14, 18);
    origin_player_data_->set_is_player(true);
}

Master::~Master() = default;

bool Master::start(const std::filesystem::path& data_root, LeaderboardClient* leaderboard,
                   const LeaderboardSettings& leaderboard_settings, std::string& error) {
    if (!load_tables(Schema::file_table_loader(data_root), error)) return false;
    const auto origin = data_root / (std::string(ORIGIN_PLAYER_DATA) + ".json");
    auto data = std::make_shared<CharacterData>();
    if (!read_character_asset(origin, *data, error)) return false;
    origin_player_data_ = std::move(data);
    if (leaderboard) {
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
        const engine::Property* p = out.class_info().find(key);
        if (!p) {
            error = "角色数据 " + file.string() + " 含有未知字段 \"" + key + "\"";
            return false;
        }
        engine::Variant v;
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

// --- saved fields

void Master::write(const std::string& key, engine::Variant value) { saver_.set_data(key, std::move(value)); }

void Master::set_player_healing_items(engine::MapPtr v) {
    player_healing_items_ = v ? std::move(v) : potions_at_start();
    write("player_healing_items", player_healing_items_);
}

void Master::set_unlocked_skills(engine::ListPtr v) {
    unlocked_skills_ = v ? std::move(v) : engine::make_list();
    write("unlocked_skills", unlocked_skills_);
}

void Master::set_current_level(std::int64_t v) {
    current_level_ = v;
    write("current_level", v);
}

void Master::set_fly_count(std::int64_t v) {
    fly_count_ = v;
    write("fly_count", v);
}

void Master::set_flyed_just_now(bool v) {
    flyed_just_now_ = v;
    write("flyed_just_now", v);
    saver_.save(current_save_slot);
}

void Master::set_player_name(std::string v) {
    engine::log_info("玩家名称改变");
    player_name_ = std::move(v);
    write("player_name", player_name_);
}

void Master::set_coins(std::int64_t v) {
    coins_ = std::max<std::int64_t>(v, 0);
    write("coins", coins_);
    bus_.coins_changed.emit();
}

void Master::set_moneys(engine::MapPtr v) {
    moneys_ = v ? std::move(v) : moneys_at_start();
    write("moneys", moneys_);
}

void Master::set_gacha_money(std::int64_t v) {
    gacha_money_ = v;
    write("gacha_money", v);
}

void Master::set_gacha_money_part(std::int64_t v) {
    gacha_money_part_ = v;
    write("gacha_money_part", v);
}

void Master::set_last_checkin_time(TimeResourcePtr v) {
    last_checkin_time_ = v ? std::move(v) : std::make_shared<TimeResource>();
    write("last_checkin_time", engine::RecordPtr(last_checkin_time_));
}

void Master::set_last_leave_time(TimeResourcePtr v) {
    last_leave_time_ = v ? std::move(v) : std::make_shared<TimeResource>();
    write("last_leave_time", engine::RecordPtr(last_leave_time_));
}

void Master::set_next_reward_player_level(std::int64_t v) {
    next_reward_player_level_ = v;
    write("next_reward_player_level", v);
}

void Master::set_today_watch_ad_count(std::int64_t v) {
    today_watch_ad_count_ = v;
    write("today_watch_ad_count", v);
}

void Master::set_buyed_prime_access_today(bool v) {
    buyed_prime_access_today_ = v;
    write("buyed_prime_access_today", v);
}

void Master::set_unlocked_functions(engine::MapPtr v) {
    unlocked_functions_ = v ? std::move(v) : engine::make_map();
    write("unlocked_functions", unlocked_functions_);
}

void Master::set_player_score(std::int64_t v) {
    player_score_ = v;
    write("player_score", v);
}

std::string Master::set_field_by_name(const std::string& field, const engine::Variant& value) {
    using K = engine::VariantKind;
    struct Field {
        const char* name;
        K kind;
        std::function<void(Master&, const engine::Variant&)> assign;
    };
    static const Field FIELDS[] = {
        {"coins", K::INT, [](Master& m, const engine::Variant& v) { m.set_coins(v.to_int()); }},
        {"current_level", K::INT, [](Master& m, const engine::Variant& v) { m.set_current_level(v.to_int()); }},
        {"fly_count", K::INT, [](Master& m, const engine::Variant& v) { m.set_fly_count(v.to_int()); }},
        {"player_name", K::TEXT, [](Master& m, const engine::Variant& v) { m.set_player_name(v.to_text()); }},
        {"gacha_money", K::INT, [](Master& m, const engine::Variant& v) { m.set_gacha_money(v.to_int()); }},
        {"gacha_money_part", K::INT, [](Master& m, const engine::Variant& v) { m.set_gacha_money_part(v.to_int()); }},
        {"next_reward_player_level", K::INT,
         [](Master& m, const engine::Variant& v) { m.set_next_reward_player_level(v.to_int()); }},
        {"today_watch_ad_count", K::INT,
         [](Master& m, const engine::Variant& v) { m.set_today_watch_ad_count(v.to_int()); }},
        {"buyed_prime_access_today", K::BOOL,
         [](Master& m, const engine::Variant& v) { m.set_buyed_prime_access_today(v.to_bool()); }},
        {"player_score", K::INT, [](Master& m, const engine::Variant& v) { m.set_player_score(v.to_int()); }},
        {"flyed_skill_point", K::INT, [](Master& m, const engine::Variant& v) { m.flyed_skill_point = v.to_int(); }},
        {"current_tower_level", K::INT,
         [](Master& m, const engine::Variant& v) { m.current_tower_level = v.to_int(); }},
        {"should_load", K::BOOL, [](Master& m, const engine::Variant& v) { m.should_load = v.to_bool(); }},
        {"current_save_slot", K::TEXT, [](Master& m, const engine::Variant& v) { m.current_save_slot = v.to_text(); }},
    };
    for (const Field& f : FIELDS) {
        if (field != f.name) continue;
        if (value.kind() != f.kind) return "master." + field + " 需要" + engine::variant_kind_name(f.kind) + "值";
        f.assign(*this, value);
        return {};
    }
    return "Master 没有可设置的字段 " + field;
}

// --- event handlers

void Master::connect_handlers() {
    bus_.unlock_new_function.connect(*this, [this](const std::string& key) {
        if (key == "fly") unlocked_functions_->set(std::string("fly"), true);
        write("unlocked_functions", unlocked_functions_);
    });
    bus_.unlocked_ability.connect(*this, [this](std::int64_t id) {
        for (const auto& v : unlocked_skills_->items)
            if (v.to_int() == id) return;
        unlocked_skills_->items.emplace_back(id);
        // The store may not hold this list yet (a new game): without the write the skill would be lost.
        write("unlocked_skills", unlocked_skills_);
    });
    bus_.completed_level.connect(*this, [this] {
        set_current_level(current_level_ + 1);
        bus_.update_ui.emit();
    });
    bus_.player_level_up.connect(*this, [this] { on_player_level_up(); });
    bus_.save.connect(*this, [this] { on_save(); });
    bus_.load_save.connect(*this, [this] { on_load_save(); });
    bus_.get_money.connect(*this, [this](const std::string& key, std::int64_t value) {
        (*moneys_)[key] = count_of(moneys_, key) + value;
        write("moneys", moneys_);  // a new game's store may not hold the map yet
    });
    bus_.player_get_healing_potion.connect(*this, [this](const std::string& key, std::int64_t num) {
        const std::string item = key == "hp" ? "hp_potion" : key == "mp" ? "mp_potion" : "";
        if (item.empty()) return;
        const std::int64_t have = count_of(player_healing_items_, item);
        if (have >= MAX_POTIONS) return;
        (*player_healing_items_)[item] = have + num;
        write("player_healing_items", player_healing_items_);  // a new game's store may not hold the map yet
    });
    bus_.start_climb_tower.connect(*this, [this] {
        current_location = Const::LOCATIONS::TOWER;
        bus_.update_ui.emit();
    });
    bus_.enter_dungeon.connect(*this, [this](const DungeonDataPtr&) { current_location = Const::LOCATIONS::DUNGEON; });
    bus_.go_to_next_tower_level.connect(*this, [this] {
        ++current_tower_level;
        bus_.update_ui.emit();
    });
    bus_.exit_tower.connect(*this, [this] {
        last_tallest_tower_level = current_tower_level;
        current_location = Const::LOCATIONS::WORLD;
        get_tower_reward();
        current_tower_level = 1;
        need_kill_enemys_to_next_tower = 10;
    });
    bus_.exit_dungeon.connect(*this, [this] { current_location = Const::LOCATIONS::WORLD; });
}

void Master::on_ad_rewarded() { set_today_watch_ad_count(today_watch_ad_count_ + 1); }

std::optional<engine::Variant> Master::stored(const std::string& key, engine::VariantKind kind) const {
    if (!saver_.has_key(key)) return std::nullopt;
    engine::Variant v = saver_.get_data(key);
    const bool number = kind == engine::VariantKind::INT && v.is_number();
    if (v.kind() != kind && !number) {
        engine::log_warn("存档键 {} 的类型不对，保留当前值", key);
        return std::nullopt;
    }
    return v;
}

void Master::on_load_save() {
    using K = engine::VariantKind;
    if (auto v = stored("flyed_just_now", K::BOOL)) set_flyed_just_now(v->to_bool());
    if (flyed_just_now_) {
        engine::log_info("Master飞升读档，玩家名：{}", player_name_);
        if (auto v = stored("fly_count", K::INT)) set_fly_count(v->to_int());
        apply_ascension_reset();
        bus_.completed_level.emit();
        return;
    }
    engine::log_info("Master常规读档");
    restore_regular_keys();
    bus_.rework_level_enemy_count.emit();
    if (time_.is_next_day(*last_leave_time_)) {
        set_buyed_prime_access_today(false);
        set_today_watch_ad_count(0);
    }
}

void Master::restore_regular_keys() {
    using K = engine::VariantKind;
    auto time_of = [](const engine::Variant& v) { return v.as<TimeResource>(); };
    if (auto v = stored("fly_count", K::INT)) set_fly_count(v->to_int());
    if (auto v = stored("unlocked_skills", K::LIST)) set_unlocked_skills(v->as_list());
    if (auto v = stored("current_level", K::INT)) set_current_level(v->to_int());
    if (auto v = stored("player_name", K::TEXT)) set_player_name(v->to_text());
    if (auto v = stored("coins", K::INT)) set_coins(v->to_int());
    if (auto v = stored("moneys", K::MAP)) set_moneys(v->as_map());
    if (auto v = stored("next_reward_player_level", K::INT)) set_next_reward_player_level(v->to_int());
    if (auto v = stored("last_checkin_time", K::RECORD); v && time_of(*v)) set_last_checkin_time(time_of(*v));
    if (auto v = stored("last_leave_time", K::RECORD); v && time_of(*v)) set_last_leave_time(time_of(*v));
    if (auto v = stored("player_healing_items", K::MAP)) set_player_healing_items(v->as_map());
    if (auto v = stored("unlocked_functions", K::MAP)) set_unlocked_functions(v->as_map());
    if (auto v = stored("gacha_money", K::INT)) set_gacha_money(v->to_int());
    if (auto v = stored("gacha_money_part", K::INT)) set_gacha_money_part(v->to_int());
    if (auto v = stored("buyed_prime_access_today", K::BOOL)) set_buyed_prime_access_today(v->to_bool());
    if (auto v = stored("today_watch_ad_count", K::INT)) set_today_watch_ad_count(v->to_int());
    if (auto v = stored("master_xp_book_inventory", K::MAP)) xp_book_inventory = v->as_map();
    if (auto v = stored("master_pole_inventory", K::MAP)) pole_inventory = v->as_map();
    if (auto v = stored("master_memorys", K::MAP)) set_memorys(v->as_map());
}

void Master::apply_ascension_reset() {
    set_unlocked_skills(engine::make_list());
    set_current_level(0);
    set_coins(0);
    set_moneys(moneys_at_start());
    set_next_reward_player_level(1);
    set_player_healing_items(potions_at_start());
    set_unlocked_functions(engine::make_map());
    flyed_skill_point = 0;
    player_data.reset();
    player_output_data.reset();
    player_inventory.reset();
}

void Master::on_save() {
    write("next_reward_player_level", next_reward_player_level_);
    set_last_leave_time(time_.get_current_time_resource());
    write("last_checkin_time", engine::RecordPtr(last_checkin_time_));
    write("moneys", moneys_);
}

void Master::apply_fly() {
    engine::log_info("Master飞升读档，玩家名：{}", player_name_);
    if (auto v = stored("fly_count", engine::VariantKind::INT)) set_fly_count(v->to_int());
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
    set_flyed_just_now(false);
}

void Master::on_player_level_up() {
    if (!player_data || player_data->level() < next_reward_player_level_) return;
    const auto ability = get_random_ability();
    bus_.unlocked_ability.emit(ability->id);
    bus_.show_popup.emit("升级！获得奖励", "解锁技能：" + ability->name);
    set_next_reward_player_level(next_reward_player_level_ + 5);
}

std::shared_ptr<CharacterData> Master::get_origin_player_data() const { return origin_player_data_->copy(); }

void Master::save_all_invenrory() {
    write("master_xp_book_inventory", xp_book_inventory);
    write("master_pole_inventory", pole_inventory);
    write("master_memorys", memorys_);
}

void Master::update_player_score() { set_player_score(get_player_score()); }

std::int64_t Master::get_player_score() const {
    if (!player_output_data) return 0;
    double sum = 0;
    for (const char* name : SCORE_PROPERTIES) sum += player_output_data->get(name).to_real();
    return static_cast<std::int64_t>(std::trunc(sum));
}

engine::MapPtr Master::get_player_level_up_info() const {
    if (!player_data) return engine::make_map();
    auto copy = player_data->copy();
    copy->set_level(copy->level() - 1);
    return copy->level_up();
}

void Master::give_player_xp(double value, bool offline) {
    if (player_get_xp) {
        player_get_xp(value, offline);
        return;
    }
    if (!player_data) return;
    CharacterData& data = *player_data;
    data.set_now_xp(data.now_xp() + value);
    bus_.update_ui.emit();
    if (data.now_xp() <= data.next_level_xp()) return;
    if (data.level() >= level_cap(fly_count_)) {
        bus_.new_tips.emit(MAX_LEVEL_TIP);
        return;
    }
    data.level_up();
    data.set_now_xp(0);
    data.update_next_xp();
    if (offline) {
        bus_.player_offline_level_up.emit();
    } else {
        bus_.player_level_up.emit();
    }
    bus_.player_data_change.emit();
    bus_.update_ui.emit();
    bus_.get_talent_point.emit(1);
}

void Master::get_offline_reward() {
    const std::int64_t d = time_.get_current_time_resource()->get_distance_to_a(*last_leave_time_);
    engine::log_info("获得离线收益，离线时间：{}", d);
    const std::int64_t hero_level = player_output_data ? player_output_data->level() : 1;
    const std::int64_t L = std::max<std::int64_t>(hero_level - 1, 1);
    double xp = std::min(3.0 * L * 1.5 * (1 + fly_count_ * 0.1) * static_cast<double>(d) * 0.5, 5000.0);
    const std::int64_t r = random_.int_range(0, 5);
    const std::int64_t c =
        std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(static_cast<double>(L * r) * 0.1)) * d, 10000);
    set_coins(coins_ + c);
    // Whole levels first (each gain raises at most one), within the cap; what is left stays as experience.
    while (player_data && player_data->level() < level_cap(fly_count_)) {
        const double need = player_data->next_level_xp() - player_data->now_xp();
        if (xp <= need) break;
        const double step = std::max(need, 0.0);
        const std::int64_t level_before = player_data->level();
        give_player_xp(std::nextafter(step, std::numeric_limits<double>::infinity()), true);
        // A gain that raised no level (the record is not the one that gains) would repeat for ever.
        if (player_data->level() == level_before) break;
        xp -= step;
    }
    if (xp > 0) give_player_xp(xp, true);
    bus_.show_popup.emit("离线奖励", "离线奖励：\n金币 " + std::to_string(c) + "\n经验 " +
                                         std::to_string(static_cast<std::int64_t>(xp)));
}

bool Master::on_close_request() {
    // Before a world runs there is no run to keep: quitting from the front end's screens writes no slot (a half
    // written one would count as used to the command line while the menu shows it empty).
    if (!world) return true;
    set_last_leave_time(time_.get_current_time_resource());
    bus_.save.emit();
    return !current_save_slot.empty() && saver_.save(current_save_slot);
}

// --- tower pay-out

void Master::get_tower_reward() {
    const std::int64_t F = current_tower_level;
    const std::int64_t S = current_level_;
    std::int64_t amounts[5] = {};
    bool present[5] = {};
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
    for (const auto& [key, value] : rewards) get_reward(std::get<std::string>(key), value.to_int());
    bus_.show_popup.emit("获得奖励",
                         "爬到了 " + std::to_string(F) + " 层，获得奖励：\n" + get_reward_label_from_dic(rewards));
}

void Master::get_reward(const std::string& key, std::int64_t value) {
    for (const auto& [name, money] : TOWER_KEYS) {
        if (key != name) continue;
        if (!money) {
            set_coins(coins_ + value);
        } else {
            (*moneys_)[std::string(money)] = count_of(moneys_, std::string(money)) + value;
        }
        return;
    }
}

std::string Master::get_reward_label_from_dic(const engine::Map& rewards) {
    std::string label;
    for (const auto& [key, value] : rewards)
        label +=
            engine::map_key_text(key) + "：" + (value.is_number() ? std::to_string(value.to_int()) : value.to_text());
    return label;
}

}  // namespace game
