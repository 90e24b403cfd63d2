/*
 * Holds the rules by which a character's stats change. Setters cap single values, level_up and
 * add_level_gains raise many stats at once through those setters, and the maxima and attributes
 * have to be raised before the values that depend on them. Level-ups also leave a snapshot behind,
 * which take_level_up_changes later turns into one combined report. hp and magic are not refilled
 * by a level gain; that takes reset_hp_and_magic.
 */
#include "game/resources/character_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"

namespace game {

const engine::ClassInfo& CharacterData::static_class_info() {
    static const engine::ClassInfo info = [] {
        using C = CharacterData;
        engine::ClassInfo i("CharacterData", &TesselData::static_class_info());
        // Fields listed with a setter apply their rule when assigned by name. hp comes before
        // max_hp, so assigning in this order would cap hp by the old maximum; loads store raw
        // values and do not meet this.
        i.field("is_player", &C::is_player_)
            .field("level", &C::level_)
            .field("now_xp", &C::now_xp_)
            .field("next_level_xp", &C::next_level_xp_)
            .field("hp", &C::hp_, &C::set_hp)
            .field("max_hp", &C::max_hp_)
            .field("magic", &C::magic_, &C::set_magic)
            .field("max_magic", &C::max_magic_)
            .field("strength", &C::strength_, &C::set_strength)
            .field("wisdom", &C::wisdom_, &C::set_wisdom)
            .field("agility", &C::agility_, &C::set_agility)
            .field("luck", &C::luck_)
            .field("speed", &C::speed_, &C::set_speed)
            .field("damage", &C::damage_)
            .field("defense", &C::defense_)
            .field("fire_damage", &C::fire_damage_)
            .field("frost_damage", &C::frost_damage_)
            .field("light_damage", &C::light_damage_)
            .field("toxic_damage", &C::toxic_damage_)
            .field("fire_resistance", &C::fire_resistance_)
            .field("frost_resistance", &C::frost_resistance_)
            .field("light_resistance", &C::light_resistance_)
            .field("toxic_resistance", &C::toxic_resistance_)
            .field("physical_resistance", &C::physical_resistance_)
            .field("critical_rate", &C::critical_rate_, &C::set_critical_rate)
            .field("critical_damage", &C::critical_damage_)
            .field("vulnerability_rate", &C::vulnerability_rate_)
            .field("vulnerability_damage", &C::vulnerability_damage_)
            .field("evasion", &C::evasion_)
            .field("health_regeneration", &C::health_regeneration_)
            .field("healing_effciency", &C::healing_effciency_)
            .field("weapon_damage", &C::weapon_damage_)
            .field("vision", &C::vision_)
            .field("atk_speed", &C::atk_speed_)
            .field("atk_cd", &C::atk_cd_, &C::set_atk_cd)
            .field("atk_range", &C::atk_range_)
            .field("quipments", &C::quipments_, &C::set_quipments)
            .field("name", &C::name_, &C::set_name);
        return i;
    }();
    return info;
}

void CharacterData::set_hp(double v) {
    // NaN fails every comparison, so without this test it would slip past both the zero check and
    // the cap and be stored.
    if (std::isnan(v)) {
        engine::log_warn("CharacterData: hp 不能是 NaN, 不变");
        return;
    }
    if (v <= 0) {
        // Stored before the signal, so listeners already read 0.
        hp_ = 0;
        hp_is_zero.emit();
        return;
    }
    // The cap is the maximum held now, so max_hp has to be set first: with max_hp 0, set_hp(50)
    // stores 0 and raises no signal.
    hp_ = v > max_hp_ ? max_hp_ : v;
}

void CharacterData::set_magic(double v) {
    if (std::isnan(v)) {
        engine::log_warn("CharacterData: magic 不能是 NaN, 不变");
        return;
    }
    if (v <= 0)
        magic_ = 0;
    else
        magic_ = v > max_magic_ ? max_magic_ : v;
}

// Only the top is bounded for the three attributes; a negative value is stored as given.
void CharacterData::set_strength(std::int64_t v) { strength_ = std::min(v, MAX_ATTRIBUTE); }
void CharacterData::set_wisdom(std::int64_t v) { wisdom_ = std::min(v, MAX_ATTRIBUTE); }
void CharacterData::set_agility(std::int64_t v) { agility_ = std::min(v, MAX_ATTRIBUTE); }

void CharacterData::set_speed(double v) {
    speed_ = std::min(v, MAX_SPEED);
    // The floor depends on is_player_ at this moment: 500 becomes 800 for the hero and stays 500
    // for others. Setting is_player afterwards does not lift a stored speed.
    if (is_player_ && speed_ <= MIN_PLAYER_SPEED) speed_ = MIN_PLAYER_SPEED;
}

void CharacterData::set_critical_rate(double v) { critical_rate_ = std::min(MAX_CRITICAL_RATE, v); }

void CharacterData::set_atk_cd(double v) { atk_cd_ = v <= MIN_ATK_CD ? MIN_ATK_CD : v; }

namespace {

// What a level-up shows: display text and field, in the order shown.
constexpr std::array<std::pair<const char*, const char*>, 7> LEVEL_UP_LINES{{
    {"等级", "level"},
    {"最大血量", "max_hp"},
    {"最大魔力", "max_magic"},
    {"闪避", "evasion"},
    {"力量", "strength"},
    {"智慧", "wisdom"},
    {"敏捷", "agility"},
}};

}  // namespace

// Values follow the order of LEVEL_UP_LINES, which lets level_up_map pair them by index.
std::vector<engine::Variant> CharacterData::level_up_values() const {
    std::vector<engine::Variant> values;
    values.reserve(LEVEL_UP_LINES.size());
    for (const auto& [label, field] : LEVEL_UP_LINES) values.push_back(get(field));
    return values;
}

// `before` has to come from level_up_values: it is indexed without a size check.
engine::MapPtr CharacterData::level_up_map(const std::vector<engine::Variant>& before) const {
    auto changes = engine::make_map();
    const std::vector<engine::Variant> after = level_up_values();
    for (std::size_t i = 0; i < LEVEL_UP_LINES.size(); ++i)
        changes->set(LEVEL_UP_LINES[i].first, engine::make_list({before[i], after[i]}));
    return changes;
}

engine::MapPtr CharacterData::level_up() {
    // Taken before any write, or the report would show no change.
    std::vector<engine::Variant> before = level_up_values();
    // XP beyond the threshold is not carried over. next_level_xp keeps its old value until
    // update_next_xp is called.
    set_now_xp(0);
    set_level(level_ + 1);
    set_max_hp(max_hp_ + 6);
    set_max_magic(max_magic_ + 3);
    set_evasion(evasion_ + 1);
    set_strength(strength_ + 1);
    set_wisdom(wisdom_ + 1);
    set_agility(agility_ + 1);
    // The attributes were raised just above, so these gains use the new values: max_magic 50 with
    // wisdom 10 goes to 53, wisdom to 11, and max_magic ends at 64. An attribute already at 200
    // stays there but still adds its 200.
    set_max_magic(max_magic_ + static_cast<double>(wisdom_));
    set_defense(defense_ + static_cast<double>(strength_));
    set_evasion(evasion_ + static_cast<double>(agility_) * 0.025);
    engine::MapPtr changes = level_up_map(before);
    // Only the oldest untold snapshot is kept: going from level 5 to 6 to 7 is later told as [5,
    // 7]. The move empties `before`, so it has to follow level_up_map.
    if (!untold_level_ups_from_) untold_level_ups_from_ = std::move(before);
    return changes;
}

engine::MapPtr CharacterData::take_level_up_changes() {
    if (!untold_level_ups_from_) return engine::make_map();
    engine::MapPtr changes = level_up_map(*untold_level_ups_from_);
    // Cleared only after the map is built from it; the next level-up then starts a new span.
    untold_level_ups_from_.reset();
    return changes;
}

// Adds to the present stats, so calling it twice on one record gives the gains twice.
void CharacterData::set_property_from_level(LevelGains gains) { add_level_gains(level_, gains); }

void CharacterData::set_property_from_const_level(std::int64_t l) { add_level_gains(l, LevelGains::ALL); }

// Adds the gains of `l` levels in one lump, which differs from calling level_up `l` times: level
// 10 gives 60 max_hp and 5 of each attribute, where ten level-ups would give 10 of each.
void CharacterData::add_level_gains(std::int64_t l, LevelGains gains) {
    const double L = static_cast<double>(l);
    set_max_hp(max_hp_ + 6 * L);
    set_max_magic(max_magic_ + 3 * L);
    set_evasion(evasion_ + L);

    set_fire_damage(fire_damage_ + 0.01 * L);
    set_frost_damage(frost_damage_ + 0.01 * L);
    set_toxic_damage(toxic_damage_ + 0.01 * L);
    set_light_damage(light_damage_ + 0.01 * L);

    // Light and physical resistance do not grow with the level.
    set_fire_resistance(fire_resistance_ + 0.01 * L);
    set_frost_resistance(frost_resistance_ + 0.01 * L);
    set_toxic_resistance(toxic_resistance_ + 0.01 * L);

    // One draw serves all levels, so speed grows by between L and 3L before the cap: 10 to 30 at
    // level 10.
    const double u = engine::service<engine::Random>().real_range(0, 2);
    set_speed(speed_ + L * (1 + u));

    if (gains == LevelGains::ALL) {
        // Rounded down, so level 7 gives 3 and level 1 gives none.
        const auto half = static_cast<std::int64_t>(std::floor(L / 2));
        set_strength(strength_ + half);
        set_wisdom(wisdom_ + half);
        set_agility(agility_ + half);
    }

    // Added once whatever the level, and in both modes; with KEEP_ATTRIBUTES the attributes are
    // the ones the record already had. This has to follow the block above so that ALL counts the
    // raised ones.
    set_max_magic(max_magic_ + static_cast<double>(wisdom_));
    set_defense(defense_ + static_cast<double>(strength_));
    set_evasion(evasion_ + static_cast<double>(agility_) * 0.025);
}

// Goes through set_hp, so a record whose max_hp is 0 or less raises hp_is_zero here.
void CharacterData::reset_hp_and_magic() {
    set_hp(max_hp_);
    set_magic(max_magic_);
}

double CharacterData::next_xp_for_level(std::int64_t level) {
    const double l = static_cast<double>(level);
    // Level 1 gives 16 * 1.07 = 17.12, level 10 about 1997.
    return (15 + l * l * l) * std::pow(1.07, l);
}

void CharacterData::update_next_xp() { set_next_level_xp(next_xp_for_level(level_)); }

void CharacterData::keep_hp_and_magic(double hp, double magic) {
    auto clamp = [](double v, double max) {
        if (!(v > 0)) return 0.0;  // NaN too
        // A maximum below 0 gives 0, so hp and magic never turn negative here.
        return v > max ? std::max(max, 0.0) : v;
    };
    // Written to the field directly, because set_hp would raise hp_is_zero for a carried 0. The
    // maxima have to be final before this call.
    hp_ = clamp(hp, max_hp_);
    magic_ = clamp(magic, max_magic_);
}

// A missing map and a missing entry both give null, so callers need only one test.
engine::RecordPtr CharacterData::quipment(Const::EQUIPMENT_TYPE type) const {
    if (!quipments_) return nullptr;
    const engine::Variant* item = quipments_->find(static_cast<std::int64_t>(type));
    return item ? item->as_record() : nullptr;
}

void CharacterData::set_quipment(Const::EQUIPMENT_TYPE type, engine::RecordPtr item) {
    if (!quipments_) quipments_ = engine::make_map();
    // Taking an item off stores nil under its number and leaves the key in the map, so the map's
    // size does not tell how many items are worn.
    quipments_->set(static_cast<std::int64_t>(type), item ? engine::Variant(std::move(item)) : engine::Variant());
}

}  // namespace game
