// CharacterData: the stat block of the hero, every enemy and companion, and of the damage records of skills
// and projectiles. Shared records: a buff manager owns a character's two (base and output), a projectile its own.
// Fields are private so that every write goes through its assignment rule (caps, hp_is_zero); by-name access
// (get/set) uses the same rules, copies and loads (deep_copy, set_raw) store values as they are.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "game/global/const.h"
#include "game/tessel/tessel_data.h"

namespace game {

class CharacterData : public engine::RecordOf<CharacterData, TesselData> {
public:
    static constexpr std::int64_t MAX_ATTRIBUTE = 200;  // strength, wisdom, agility
    static constexpr double MAX_SPEED = 3000;
    static constexpr double MIN_PLAYER_SPEED = 800;
    static constexpr double MAX_CRITICAL_RATE = 0.99;
    static constexpr double MIN_ATK_CD = 0.2;
    // The shortest wait the game derives from a stat: a saved or buffed interval below it (or not a number)
    // waits this long, so an attack timer never fires every frame or faster.
    static constexpr double MIN_INTERVAL = 0.1;
    static double floored_interval(double seconds) { return seconds >= MIN_INTERVAL ? seconds : MIN_INTERVAL; }

    static const engine::ClassInfo& static_class_info();

    // Raised by every assignment of 0 or less to hp, also when hp already is 0; listeners ignore repeats.
    engine::Signal<CharacterData> hp_is_zero;

    // --- levels
    // One level more; the map "等级", "最大血量", "最大魔力", "闪避", "力量", "智慧", "敏捷" -> [the value before the
    // call, the value after it].
    engine::MapPtr level_up();
    // The same map over every level-up since the last call: [before the first, now]; empty when there was none.
    // Several levels reached in a row are told once, whenever the teller gets to it.
    engine::MapPtr take_level_up_changes();
    // Which gains of a level to add: all, or all but strength, wisdom and agility. Enemies keep their row's
    // attributes: those are the damage rule's root and would multiply their every hit with the stage.
    enum class LevelGains { ALL, KEEP_ATTRIBUTES };
    // The stat gains of the record's own level, added to what it holds.
    void set_property_from_level(LevelGains gains = LevelGains::ALL);
    // The stat gains of level `l`; speed gains a random share.
    void set_property_from_const_level(std::int64_t l);
    // hp = max_hp, then magic = max_magic (through their rules).
    void reset_hp_and_magic();
    // next_level_xp = (15 + level^3) * 1.07^level.
    void update_next_xp();
    static double next_xp_for_level(std::int64_t level);

    // A recomputation carries the live values over: clamped to [0, maximum], without raising hp_is_zero,
    // because nothing was assigned.
    void keep_hp_and_magic(double hp, double magic);

    // --- worn items: Const::EQUIPMENT_TYPE number -> item record or nil
    engine::RecordPtr quipment(Const::EQUIPMENT_TYPE type) const;
    void set_quipment(Const::EQUIPMENT_TYPE type, engine::RecordPtr item);

    // --- fields, in declaration order; setters apply the rule of the field
    bool is_player() const { return is_player_; }
    void set_is_player(bool v) { is_player_ = v; }
    std::int64_t level() const { return level_; }
    void set_level(std::int64_t v) { level_ = v; }
    double now_xp() const { return now_xp_; }
    void set_now_xp(double v) { now_xp_ = v; }
    double next_level_xp() const { return next_level_xp_; }
    void set_next_level_xp(double v) { next_level_xp_ = v; }
    double hp() const { return hp_; }
    void set_hp(double v);  // <= 0 stores 0 and raises hp_is_zero; capped by max_hp
    double max_hp() const { return max_hp_; }
    void set_max_hp(double v) { max_hp_ = v; }
    double magic() const { return magic_; }
    void set_magic(double v);  // <= 0 stores 0; capped by max_magic
    double max_magic() const { return max_magic_; }
    void set_max_magic(double v) { max_magic_ = v; }
    std::int64_t strength() const { return strength_; }
    void set_strength(std::int64_t v);  // at most 200
    std::int64_t wisdom() const { return wisdom_; }
    void set_wisdom(std::int64_t v);  // at most 200
    std::int64_t agility() const { return agility_; }
    void set_agility(std::int64_t v);  // at most 200
    double luck() const { return luck_; }
    void set_luck(double v) { luck_ = v; }
    double speed() const { return speed_; }
    void set_speed(double v);  // at most 3000; the hero never below 800
    double damage() const { return damage_; }
    void set_damage(double v) { damage_ = v; }
    double defense() const { return defense_; }
    void set_defense(double v) { defense_ = v; }
    double fire_damage() const { return fire_damage_; }
    void set_fire_damage(double v) { fire_damage_ = v; }
    double frost_damage() const { return frost_damage_; }
    void set_frost_damage(double v) { frost_damage_ = v; }
    double light_damage() const { return light_damage_; }
    void set_light_damage(double v) { light_damage_ = v; }
    double toxic_damage() const { return toxic_damage_; }
    void set_toxic_damage(double v) { toxic_damage_ = v; }
    double fire_resistance() const { return fire_resistance_; }
    void set_fire_resistance(double v) { fire_resistance_ = v; }
    double frost_resistance() const { return frost_resistance_; }
    void set_frost_resistance(double v) { frost_resistance_ = v; }
    double light_resistance() const { return light_resistance_; }
    void set_light_resistance(double v) { light_resistance_ = v; }
    double toxic_resistance() const { return toxic_resistance_; }
    void set_toxic_resistance(double v) { toxic_resistance_ = v; }
    double physical_resistance() const { return physical_resistance_; }
    void set_physical_resistance(double v) { physical_resistance_ = v; }
    double critical_rate() const { return critical_rate_; }
    void set_critical_rate(double v);  // at most 0.99
    double critical_damage() const { return critical_damage_; }
    void set_critical_damage(double v) { critical_damage_ = v; }
    double vulnerability_rate() const { return vulnerability_rate_; }
    void set_vulnerability_rate(double v) { vulnerability_rate_ = v; }
    double vulnerability_damage() const { return vulnerability_damage_; }
    void set_vulnerability_damage(double v) { vulnerability_damage_ = v; }
    double evasion() const { return evasion_; }
    void set_evasion(double v) { evasion_ = v; }
    double health_regeneration() const { return health_regeneration_; }
    void set_health_regeneration(double v) { health_regeneration_ = v; }
    double healing_effciency() const { return healing_effciency_; }
    void set_healing_effciency(double v) { healing_effciency_ = v; }
    double weapon_damage() const { return weapon_damage_; }
    void set_weapon_damage(double v) { weapon_damage_ = v; }
    std::int64_t vision() const { return vision_; }
    void set_vision(std::int64_t v) { vision_ = v; }
    double atk_speed() const { return atk_speed_; }  // the attack interval in seconds, as stored
    double attack_interval() const { return floored_interval(atk_speed_); }
    void set_atk_speed(double v) { atk_speed_ = v; }
    double atk_cd() const { return atk_cd_; }
    void set_atk_cd(double v);  // never below 0.2
    double atk_range() const { return atk_range_; }
    void set_atk_range(double v) { atk_range_ = v; }
    const engine::MapPtr& quipments() const { return quipments_; }
    void set_quipments(engine::MapPtr v) { quipments_ = v ? std::move(v) : engine::make_map(); }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }

private:
    void add_level_gains(std::int64_t l, LevelGains gains);
    // The values of the level-up lines, in their order.
    std::vector<engine::Variant> level_up_values() const;
    engine::MapPtr level_up_map(const std::vector<engine::Variant>& before) const;

    bool is_player_ = false;
    std::int64_t level_ = 1;
    double now_xp_ = 0;
    double next_level_xp_ = 20;
    double hp_ = 0;
    double max_hp_ = 0;
    double magic_ = 0;
    double max_magic_ = 0;
    std::int64_t strength_ = 0;
    std::int64_t wisdom_ = 0;
    std::int64_t agility_ = 0;
    double luck_ = 0;
    double speed_ = 0;
    double damage_ = 0;
    double defense_ = 0;
    double fire_damage_ = 0;
    double frost_damage_ = 0;
    double light_damage_ = 0;
    double toxic_damage_ = 0;
    double fire_resistance_ = 0;
    double frost_resistance_ = 0;
    double light_resistance_ = 0;
    double toxic_resistance_ = 0;
    double physical_resistance_ = 0;
    double critical_rate_ = 0;
    double critical_damage_ = 0;
    double vulnerability_rate_ = 0;
    double vulnerability_damage_ = 0;
    double evasion_ = 0;
    double health_regeneration_ = 0;
    double healing_effciency_ = 0;
    double weapon_damage_ = 0;
    std::int64_t vision_ = 360;
    double atk_speed_ = 0.5;
    double atk_cd_ = 0.5;
    double atk_range_ = 125;
    engine::MapPtr quipments_ = engine::make_map();
    std::string name_;
    // The line values before the first level-up not yet taken; not a field, so neither saved nor copied.
    std::optional<std::vector<engine::Variant>> untold_level_ups_from_;
};

using CharacterDataPtr = std::shared_ptr<CharacterData>;

}  // namespace game
