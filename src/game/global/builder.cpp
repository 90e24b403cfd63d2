/*
 * Makes node trees from prefab paths through the scene loader and records which paths are known.
 * The named build methods end in build, which consults the catalogue only to warn and then asks
 * the loader; bullets pass through build_bullet, which also sets their hit properties. Systems
 * should fill the catalogue before warm_up and the first builds, or their prefabs are not parsed
 * ahead and are warned about. get_a_simple_buff stands apart: it needs neither loader nor
 * catalogue.
 */
#include "game/global/builder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_file.h"

namespace game {

void PrefabCatalogue::add(std::string_view prefab) { prefabs_.emplace(prefab); }

void PrefabCatalogue::add(std::initializer_list<std::string_view> prefabs) {
    for (std::string_view prefab : prefabs) add(prefab);
}

void PrefabCatalogue::add_often_placed(std::string_view prefab) {
    add(prefab);
    // The set drops duplicates by itself, but this vector does not, and warm_up would instantiate
    // a repeated prefab twice.
    if (std::find(often_placed_.begin(), often_placed_.end(), prefab) == often_placed_.end())
        often_placed_.emplace_back(prefab);
}

void PrefabCatalogue::add_directory(std::string_view directory) {
    // contains compares plain prefixes, so without the slash "Scene/UI" would also cover
    // "Scene/UIExtra/Panel".
    if (!directory.ends_with('/')) {
        engine::log_error("预制体目录 {} 要以 / 结尾，没有登记", directory);
        return;
    }
    directories_.emplace(directory);
}

bool PrefabCatalogue::contains(std::string_view prefab) const {
    if (prefabs_.contains(prefab)) return true;
    // The size test keeps the bare directory path from counting as a prefab:
    // "Scene/Perfabs/Bullets/" itself fails, "Scene/Perfabs/Bullets/Arrow" passes.
    return std::any_of(directories_.begin(), directories_.end(), [prefab](const std::string& dir) {
        return prefab.starts_with(dir) && prefab.size() > dir.size();
    });
}

Builder::Builder(engine::SceneLoader& loader) : loader_(loader) {}

// Goes straight to the loader, since add_often_placed has already catalogued these names. A name
// without a prefab is skipped silently.
void Builder::warm_up() {
    // Parsing fills the loader's cache; the instance itself is not needed.
    for (const std::string& prefab : catalogue_.often_placed())
        if (loader_.exists(prefab)) loader_.instantiate(prefab);
}

std::unique_ptr<engine::Node> Builder::build(std::string_view prefab) {
    // emplace runs only for an uncatalogued path and reports true only on its first insertion, so
    // each such path is logged once per Builder. The build goes on either way.
    if (!catalogue_.contains(prefab) && warned_.emplace(prefab).second)
        engine::log_warn("预制体 {} 不在预制体清单里（它的系统安装时没有登记它）", prefab);
    return loader_.instantiate(prefab);
}

std::unique_ptr<engine::Node> Builder::build_bullet(std::string_view prefab, engine::RecordPtr damage_data,
                                                    bool is_player_hitbox) {
    auto bullet = build(prefab);
    // Without a node there is nothing to carry the hit record, so the caller gets null and must
    // test for it.
    if (!bullet) return nullptr;
    bullet->set("damage_data", engine::Variant(std::move(damage_data)));
    bullet->set("is_player_bullet", is_player_hitbox);
    return bullet;
}

std::unique_ptr<engine::Node> Builder::build_a_enemy() { return build(prefabs::ENEMY); }
std::unique_ptr<engine::Node> Builder::build_a_friend() { return build(prefabs::FRIEND); }

std::unique_ptr<engine::Node> Builder::build_a_base_bullet(engine::RecordPtr damage_data, bool is_player_hitbox) {
    return build_bullet(prefabs::BASE_BULLET, std::move(damage_data), is_player_hitbox);
}

std::unique_ptr<engine::Node> Builder::build_a_custome_bullet(engine::RecordPtr damage_data, bool is_player_hitbox,
                                                              std::string_view name) {
    // The name is appended unchanged: "Arrow" gives "Scene/Perfabs/Bullets/Arrow". Testing
    // existence first means an unknown name is logged here and never reaches the catalogue warning
    // in build.
    const std::string path = std::string(prefabs::BULLETS_DIR) + std::string(name);
    if (!loader_.exists(path)) {
        engine::log_info("没有这种子弹: {}", name);
        return nullptr;
    }
    return build_bullet(path, std::move(damage_data), is_player_hitbox);
}

std::unique_ptr<engine::Node> Builder::build_a_sprite_vfx() { return build(prefabs::SPRITE_VFX); }
std::unique_ptr<engine::Node> Builder::build_a_drop_item() { return build(prefabs::DROP_ITEM); }
std::unique_ptr<engine::Node> Builder::build_a_inventory_item() { return build(prefabs::INVENTORY_ITEM); }
std::unique_ptr<engine::Node> Builder::build_a_affix_label() { return build(prefabs::AFFIX_LABEL); }
std::unique_ptr<engine::Node> Builder::build_a_recycle_panel() { return build(prefabs::RECYCLE_PANEL); }
std::unique_ptr<engine::Node> Builder::build_a_skill_btn() { return build(prefabs::SKILL_ITEM); }
std::unique_ptr<engine::Node> Builder::build_a_info_skill_btn() { return build(prefabs::SKILL_BTN); }
std::unique_ptr<engine::Node> Builder::build_a_select_sills_panel() { return build(prefabs::SELECT_SKILLS_PANEL); }
std::unique_ptr<engine::Node> Builder::build_a_popup() { return build(prefabs::POPUP); }
std::unique_ptr<engine::Node> Builder::build_a_damage_label() { return build(prefabs::DAMAGE_LABEL); }
std::unique_ptr<engine::Node> Builder::build_a_reward_item_ui() { return build(prefabs::REWARD_ITEM_UI); }

// Each call makes a new buff with its own compute value, so changing one result leaves the others
// alone.
TesselBaseBuffPtr Builder::get_a_simple_buff(const std::string& target_property, double value,
                                             TesselConst::COMPUTE_TYPE type) {
    auto buff = std::make_shared<TesselBaseBuff>();
    buff->name.clear();
    buff->repeat = false;
    buff->infinite = true;
    buff->prepare_time = 0;
    buff->active_time = 0;
    buff->cooldown_time = 0;
    auto compute = std::make_shared<TesselComputeData>();
    // All buffs made here share this id, so it cannot tell two of them apart.
    compute->id = "temp";
    compute->type = type;
    compute->value = value;
    compute->target_property = target_property;
    buff->add_compute_value(std::move(compute));
    return buff;
}

}  // namespace game
