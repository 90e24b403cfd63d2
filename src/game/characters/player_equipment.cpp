// The hero's stat pipeline: its two records in the buff manager, recomputation, loading and saving them, worn
// equipment moving its affixes' buffs in and out, the looks of worn items, and the skill loadout.
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/timer.h"
#include "game/characters/player.h"
#include "game/characters/player_looks.h"
#include "game/combat/atk_range_component.h"
#include "game/combat/hit_box_component.h"
#include "game/combat/ranged_weapon_component.h"
#include "game/combat/vision_component.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/items/inventory.h"
#include "game/items/inventory_item.h"
#include "game/tessel/tessel_buff_manager.h"

namespace game {

namespace {

// Order and duplicates are kept: ids 3, 7, 3 give a list of three entries.
engine::ListPtr ids_to_list(const AbilityIds& ids) {
    std::vector<engine::Variant> items;
    items.reserve(ids.size());
    for (std::int64_t id : ids) items.emplace_back(static_cast<long long>(id));
    return engine::make_list(std::move(items));
}

}  // namespace

// --- records

void Player::apply_start_data() {
    TesselBuffManager* manager = buff_manager_.get();
    if (!manager) return;
    // Each value goes into the manager's compute record under its key turned into text. Nothing
    // here asks for a recomputation; setup_records or a load does that later.
    for (const auto& [key, value] : *start_data_) manager->compute_data()->set(engine::map_key_text(key), value);
    // Each of these parts is optional, and one that is absent is skipped.
    if (vision_) vision_->set_buff_manager(manager);
    if (atk_range_) atk_range_->set_buff_manager(manager);
    if (hit_box_) hit_box_->set_buff_manager(manager);
    if (bow_) bow_->set_buff_manager(manager);
}

// Wires the hero to the manager's two records. The order counts: the output record is replaced
// before its zero-health signal is connected, and compute_ok has its listener before the first
// compute(), so that a signal from that pass is not missed.
void Player::setup_records() {
    TesselBuffManager* manager = buff_manager_.get();
    if (!manager) {
        engine::log_warn("Player: 缺少 TesselBuffManager");
        return;
    }
    compute_data_ = manager->compute_data();
    output_data_ = manager->output_data();
    // The output record starts as a copy, so that computed values are written to an object of
    // their own and not into the base values.
    manager->set_output_data(compute_data_->copy());
    connect_hp_is_zero();
    manager->compute_ok.connect(*this, [this] { on_compute_ok(); });
    compute();
    auto& master = engine::service<Master>();
    // Published before update_ui goes out, so that listeners reading the records through Master
    // find these.
    master.player_output_data = manager->output_data();
    master.player_data = manager->compute_data();
    reset_player_hp_and_magic();
    engine::service<EventBus>().update_ui.emit();
    compute();
    // A fresh hero wears nothing: every slot shows the look chosen at character creation.
    const engine::Variant chosen = engine::service<TesselSaver>().get_data(std::string(player_looks::SAVE_KEY));
    // The bow is left out, as it has no default look.
    for (std::string_view slot : {player_looks::HEAD, player_looks::WEAPON, player_looks::BODY})
        set_look(slot, player_looks::empty_look(slot, chosen));
}

// Can be called after every computation or record swap. hp_connected_to_ is a weak reference to
// the record already wired: for the same record the call returns early, for another one it moves
// the connection there.
void Player::connect_hp_is_zero() {
    const TesselBuffManager* manager = buff_manager_.get();
    if (!manager) return;
    const CharacterDataPtr& output = manager->output_data();
    if (!output || hp_connected_to_.lock() == output) return;
    // The old record's connection goes with its listener: only the live record can kill the hero.
    hp_listener_ = std::make_unique<engine::Object>();
    output->hp_is_zero.connect(*hp_listener_, [this] { die(); });
    hp_connected_to_ = output;
}

// Runs on each compute_ok. Both records are read from the manager again, so that the hero and
// Master share whichever objects it holds now, even if one was replaced since the last pass.
void Player::on_compute_ok() {
    engine::log_info("玩家计算完成");
    TesselBuffManager* manager = buff_manager_.get();
    auto& master = engine::service<Master>();
    master.player_data = manager->compute_data();
    master.player_output_data = manager->output_data();
    compute_data_ = manager->compute_data();
    output_data_ = manager->output_data();
    if (atk_timer_) atk_timer_->set_wait_time(output_data_->attack_interval());
    // Sight and reach follow the computed record, so buffs of vision and range count.
    if (vision_) vision_->set_radius(static_cast<double>(output_data_->vision()));
    if (atk_range_) atk_range_->set_radius(output_data_->atk_range());
    auto& bus = engine::service<EventBus>();
    // The timer and the ranges are set before the events go out, so a listener that looks at them
    // sees the new values.
    bus.player_data_change.emit();
    bus.update_ui.emit();
    connect_hp_is_zero();
}

// Asks the manager for compute_only_values(), the route used at setup and after an ascension load.
// Without a manager it does nothing.
void Player::compute() {
    if (buff_manager_) buff_manager_->compute_only_values();
}

// Goes through the manager's compute() instead; level gains and revival take this route.
void Player::compute_all() {
    if (buff_manager_) buff_manager_->compute();
}

void Player::reset_player_hp_and_magic() {
    if (TesselBuffManager* manager = buff_manager_.get()) {
        manager->compute_data()->reset_hp_and_magic();
        manager->output_data()->reset_hp_and_magic();
    }
    // The cached pointers are reset too, in case they name other objects than the manager's. Where
    // they are the same, one record is simply reset twice.
    if (compute_data_) compute_data_->reset_hp_and_magic();
    if (output_data_) output_data_->reset_hp_and_magic();
    engine::service<EventBus>().update_ui.emit();
}

// --- saving and loading

CharacterDataPtr Player::record_to_save() const {
    const CharacterDataPtr& live = buff_manager_->compute_data();
    // Without temporary changes the live record itself is returned, not a copy. The manager is not
    // checked here, so callers must have done it.
    if (temporary_changes_.empty() || !live) return live;
    CharacterDataPtr copy = live->copy();
    // Takes every temporary amount off the copy, while the live record keeps it. Changes to one
    // property add up: a live value of 150 with +30 and +20 registered is saved as 100.
    for (const TemporaryChange& change : temporary_changes_)
        copy->set_raw(change.property, copy->get(change.property).to_real() - change.amount);
    return copy;
}

void Player::add_temporary_change(const engine::Object* holder, std::string property, double amount) {
    // Only registers what a save must leave out. The caller has to apply the same amount to the
    // live record itself, or saves would come out too low by it.
    temporary_changes_.push_back({holder, std::move(property), amount});
}

void Player::remove_temporary_change(const engine::Object* holder) {
    // Drops all changes of this holder at once, comparing the pointer only as an identity. The
    // live value is not touched, so the caller must take the amount back itself, before this call,
    // as the record is stored below.
    std::erase_if(temporary_changes_, [holder](const TemporaryChange& c) { return c.holder == holder; });
    // The store holds the live record again, so in-place changes reach every later save.
    if (temporary_changes_.empty() && buff_manager_)
        engine::service<TesselSaver>().set_data(KEY_COMPUTE_DATA, record_to_save());
}

void Player::on_save() {
    const TesselBuffManager* manager = buff_manager_.get();
    if (!manager) return;
    auto& saver = engine::service<TesselSaver>();
    // The compute record goes through record_to_save(), so temporary amounts never reach the save
    // as base values.
    saver.set_data(KEY_COMPUTE_DATA, record_to_save());
    saver.set_data(KEY_OUTPUT_DATA, manager->output_data());
    saver.set_data(KEY_BUFF_LIST, manager->buff_list());
    saver.set_data(KEY_CONFIG_SKILLS, config_skills_);
}

void Player::on_load_save() {
    if (!buff_manager_) return;
    const auto& saver = engine::service<TesselSaver>();
    // A save without the flag, or with a false one, loads the regular way. Only one path runs: the
    // ascension path does not read the stored records or buffs.
    if (saver.has_key("flyed_just_now") && saver.get_data("flyed_just_now").to_bool())
        load_after_fly();
    else
        load_regular();
}

void Player::load_after_fly() {
    engine::log_info("玩家飞升读档");
    auto& master = engine::service<Master>();
    TesselBuffManager* manager = buff_manager_.get();
    // Called once for each record; both start at level 1 from the origin data.
    auto fresh = [&master] {
        CharacterDataPtr data = master.get_origin_player_data();
        data->set_is_player(true);
        data->set_level(1);
        return data;
    };
    manager->set_compute_data(fresh());
    manager->set_output_data(fresh());
    compute_data_ = manager->compute_data();
    output_data_ = manager->output_data();
    // The output record has just been replaced, so the death listener must move to the new one.
    connect_hp_is_zero();
    if (master.flyed_obtain_buffs()) {
        // Each entry is a pair of property name and amount; shorter ones are skipped. The current
        // value is read anew each round, so repeated properties add up: 100 with amounts 20 and 5
        // is set to 125.
        for (const engine::Variant& entry : master.flyed_obtain_buffs()->items) {
            const engine::ListPtr pair = entry.as_list();
            if (!pair || pair->items.size() < 2) continue;
            const std::string property = pair->items[0].to_text();
            const engine::Variant now = compute_data_->get(property);
            if (!now.is_number()) {
                engine::log_info("飞升属性 {} 不是数值, 忽略", property);
                continue;
            }
            compute_data_->set(property, now.to_real() + pair->items[1].to_real());
        }
    }
    engine::log_info("玩家飞升获得属性：{}", master.flyed_obtain_buffs.value().describe());
    master.player_data = compute_data_;
    master.player_output_data = output_data_;
    // Only the compute record received the gains, so a computation must follow. Health and magic
    // are reset after it, not before.
    compute();
    reset_player_hp_and_magic();
}

void Player::load_regular() {
    engine::log_info("玩家常规读档");
    auto& saver = engine::service<TesselSaver>();
    auto& master = engine::service<Master>();
    TesselBuffManager* manager = buff_manager_.get();
    // A missing value, or one of another type, gives null here, and the manager then keeps the
    // record it has.
    if (auto stored = saver.get_data(KEY_COMPUTE_DATA).as<CharacterData>()) manager->set_compute_data(stored);
    if (auto stored = saver.get_data(KEY_OUTPUT_DATA).as<CharacterData>()) manager->set_output_data(stored);
    compute_data_ = manager->compute_data();
    output_data_ = manager->output_data();
    // A save keeps values as they were; assigning the speed again applies the hero's speed limits.
    compute_data_->set_speed(compute_data_->speed());
    output_data_->set_speed(output_data_->speed());
    connect_hp_is_zero();
    // The buffs join once the stored records are in place, so that they act on the loaded record
    // and not on the one it replaced.
    if (saver.has_key(KEY_BUFF_LIST)) manager->add_buff_list(saver.get_data(KEY_BUFF_LIST).as_list());
    // The offline reward levels this record, so the game state must hold it first.
    master.player_data = compute_data_;
    master.player_output_data = manager->output_data();
    master.get_offline_reward();
    // Reads the worn items from compute_data_, so it must come after the loaded record is cached.
    update_equipment_textures();
    engine::service<EventBus>().player_data_change.emit();
    rebuild_skills();
    // Comes last, so that health and magic are reset after the buffs and the offline reward have
    // had their effect.
    reset_player_hp_and_magic();
}

// --- equipment

engine::MapPtr Player::get_buffs_info(const std::vector<TesselBaseBuffPtr>& buffs) const {
    // Reads the present output value of every property the buffs target, each in a one-entry list
    // that merge_two_dic can join. A property targeted twice appears once; without an output
    // record its entry is an empty Variant.
    auto info = engine::make_map();
    for (const auto& buff : buffs) {
        if (!buff) continue;
        for (const auto& value : buff->compute_value_list()) {
            const std::string& property = value->target_property;
            info->set(property, engine::make_list({output_data_ ? output_data_->get(property) : engine::Variant()}));
        }
    }
    return info;
}

// Joins the lists of both maps key by key, a's entries first: [100] in a and [120] in b give [100,
// 120]. A key found in one map keeps that map's entries alone. The inputs stay unchanged.
engine::MapPtr Player::merge_two_dic(const engine::Map& a, const engine::Map& b) {
    auto merged = engine::make_map();
    for (const engine::Map* source : {&a, &b}) {
        for (const auto& entry : *source) {
            const engine::MapKey& key = entry.first;
            // On the second pass this skips the keys already joined from a, leaving those that
            // only b has.
            if (merged->contains(key)) continue;
            auto joined = engine::make_list();
            for (const engine::Map* part : {&a, &b}) {
                const engine::Variant* list = part->find(key);
                if (const engine::ListPtr items = list ? list->as_list() : nullptr)
                    joined->items.insert(joined->items.end(), items->items.begin(), items->items.end());
            }
            merged->set(key, joined);
        }
    }
    return merged;
}

void Player::set_look(std::string_view slot, const std::string& texture) {
    // A slot without a sprite is ignored, so callers may pass the empty slot of an item type that
    // has no look.
    if (engine::Sprite2D* sprite = get_sprite(slot)) sprite->set_texture(texture);
}

void Player::euipment_up(Const::EQUIPMENT_TYPE type, const InventoryItemPtr& item) {
    if (!compute_data_ || !buff_manager_) return;
    // Written before anything else: in a swap, equipment_down compares the record with the old
    // item to see that a new one took its place. A null item clears the entry and ends here, with
    // no event sent.
    compute_data_->set_quipment(type, item);
    if (!item) {
        engine::log_info("装备为null");
        return;
    }
    engine::log_info("装备装备：{}", item->name);
    const auto buffs = item->buffs();
    set_look(player_looks::slot_of(type), item->texture_path);
    // Must be read before the buffs are added, or both halves of the contrast would show the later
    // value. With 40 before and 55 after, the popup data holds [40, 55].
    const engine::MapPtr before = get_buffs_info(buffs);
    buff_manager_->add_buff_list(buffs);
    const engine::MapPtr after = get_buffs_info(buffs);
    auto& bus = engine::service<EventBus>();
    bus.show_animation.emit("PropertyContrast", merge_two_dic(*before, *after));
    bus.remove_item.emit(item);
    bus.equipment_up_ok.emit(type, item);
}

void Player::equipment_down(Const::EQUIPMENT_TYPE type, const InventoryItemPtr& item, bool add_item) {
    if (!compute_data_ || !buff_manager_) return;
    auto& bus = engine::service<EventBus>();
    const auto& bag = engine::service<Master>().player_inventory;
    // Checked before anything changes, so a refused removal leaves record, buffs and look as they
    // were. Callers passing add_item as false skip the check.
    if (add_item && bag && bag->is_full()) {
        bus.new_tips.emit(BAG_FULL_TIP);
        return;
    }
    if (!item) {
        compute_data_->set_quipment(type, nullptr);
        return;
    }
    // The old item's buffs go in every case, also in a swap where the record already names the new
    // item.
    buff_manager_->remove_buff_list(item->buffs());
    engine::log_info("移除装备");
    // In a swap the record already holds the new item, which keeps its place and its look.
    if (compute_data_->quipment(type) == item) {
        compute_data_->set_quipment(type, nullptr);
        const std::string_view slot = player_looks::slot_of(type);
        const std::string look = player_looks::empty_look(
            slot, engine::service<TesselSaver>().get_data(std::string(player_looks::SAVE_KEY)));
        // With no chosen or default look, as for the bow, the last picture stays.
        if (!look.empty()) set_look(slot, look);
    }
    // The item is not put into the bag here; add_item is passed on for the listeners to act on.
    bus.equipment_down_ok.emit(type, item, add_item);
}

void Player::update_equipment_textures() {
    // Empty slots show the look chosen at creation; worn items replace it.
    const engine::Variant chosen = engine::service<TesselSaver>().get_data(std::string(player_looks::SAVE_KEY));
    auto shown = engine::make_map();
    for (std::string_view slot : {player_looks::HEAD, player_looks::WEAPON, player_looks::BODY})
        shown->set(std::string(slot), player_looks::empty_look(slot, chosen));
    if (compute_data_ && compute_data_->quipments()) {
        for (const auto& [key, value] : *compute_data_->quipments()) {
            const auto item = value.as<InventoryItem>();
            // Entries without an item are skipped, so their slot keeps the empty look set above.
            if (!item || !std::holds_alternative<std::int64_t>(key)) continue;
            const std::string_view slot =
                player_looks::slot_of(static_cast<Const::EQUIPMENT_TYPE>(std::get<std::int64_t>(key)));
            if (slot != player_looks::HEAD && slot != player_looks::WEAPON && slot != player_looks::BODY) continue;
            shown->set(std::string(slot), item->texture_path);
        }
    }
    for (const auto& [slot, texture] : *shown) set_look(engine::map_key_text(slot), texture.to_text());
    // The map names all three slots, empty ones included, so a listener can redraw a whole figure
    // from it.
    engine::service<EventBus>().player_changed_display.emit(shown);
}

// --- skills

void Player::set_config_skills(engine::MapPtr skills) {
    // Null becomes an empty map, because rebuild_skills and on_player_set_a_ability use
    // config_skills_ without checking it.
    config_skills_ = skills ? std::move(skills) : engine::make_map();
    engine::service<TesselSaver>().set_data(KEY_CONFIG_SKILLS, config_skills_);
}

void Player::rebuild_skills() {
    // Emptied first, so that skills no longer configured disappear. The map holds skill ids as
    // keys and lists of sub-skill ids as values.
    ability_container_.remove_all_ability();
    const auto& master = engine::service<Master>();
    for (const auto& [key, subs] : *config_skills_) {
        if (!std::holds_alternative<std::int64_t>(key)) continue;
        TesselAbilityPtr skill = master.get_ability_by_id(std::get<std::int64_t>(key));
        // An id that Master cannot resolve is passed over, and the rest still load.
        if (!skill) continue;
        if (const engine::ListPtr ids = subs.as_list()) {
            for (const engine::Variant& id : ids->items) {
                TesselAbilityPtr sub = master.get_ability_by_id(id.to_int());
                if (!sub) continue;
                sub->is_sub_ability = true;
                skill->sub_ability->items.emplace_back(sub);
            }
        }
        // Added only after its sub-skills are attached, so the container receives the skill
        // complete. A value that is no list adds it without any.
        ability_container_.add_a_ability(skill);
    }
    engine::service<EventBus>().player_ability_change.emit();
}

void Player::on_player_set_a_ability(const TesselAbilityPtr& skill, const std::vector<std::int64_t>& subs) {
    if (!skill) return;
    auto& bus = engine::service<EventBus>();
    const engine::MapKey key = skill->id;
    if (engine::Variant* held = config_skills_->find(key); held && held->as_list()) {
        // The list is shared with the map, so appending changes the loadout in place: [1, 2] with
        // 3 becomes [1, 2, 3]. Ids already present are not filtered out.
        const engine::ListPtr list = held->as_list();
        for (std::int64_t id : subs) list->items.emplace_back(static_cast<long long>(id));
    } else {
        config_skills_->set(key, ids_to_list(subs));
    }
    // Carries only the ids of this call, not the whole stored list.
    bus.sub_ability_changed.emit(skill->id, subs);
    // Handed over once per configured skill; the container keeps one entry per skill.
    for (std::size_t i = 0; i < config_skills_->size(); ++i) ability_container_.add_a_ability(skill);
    bus.player_ability_change.emit();
}

}  // namespace game
