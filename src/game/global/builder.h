// Builder: makes instances of the game's prefabs by name and keeps the prefab catalogue, the paths of every prefab
// the installed systems own. One instance lives in the service registry; every call returns a new, unattached
// tree owned by the caller. A prefab that does not exist yields nothing (callers test it).
#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"
#include "engine/scene/node.h"
#include "game/tessel/tessel_base_buff.h"
#include "game/tessel/tessel_const.h"

namespace engine {
class SceneLoader;
}

namespace game {

// Prefab paths that Builder builds by name or that several folders name. A path only one class names is a constant
// of that class (Hud::SCENE); the system owning a prefab adds it to the catalogue when it is installed.
namespace prefabs {
inline constexpr std::string_view BOOT_SPLASH = "Scene/UI/BootSplash";
inline constexpr std::string_view MAIN_MENU = "Scene/UI/MainMenu";
inline constexpr std::string_view WORLD = "Scene/World";
inline constexpr std::string_view ABILITIES_DIR = "Scene/Perfabs/Abilitys/";
inline constexpr std::string_view WEATHERS_DIR = "Scene/Perfabs/Wheathers/";
inline constexpr std::string_view ENEMY = "Scene/Perfabs/NonPlayCharacter/Enemy";
inline constexpr std::string_view FRIEND = "Scene/Perfabs/PlayabelCharacter/BaseFriend";
inline constexpr std::string_view BASE_BULLET = "Scene/Perfabs/Bullets/BaseBullet";
inline constexpr std::string_view ARROW = "Scene/Perfabs/Bullets/Arrow";
inline constexpr std::string_view BULLETS_DIR = "Scene/Perfabs/Bullets/";
inline constexpr std::string_view SPRITE_VFX = "Scene/Perfabs/Vfx/AnimationVFX";
inline constexpr std::string_view LEVEL_UP_ANIMATION = "Scene/Perfabs/Vfx/LevelUpAnimation";
inline constexpr std::string_view COIN_STACK = "Scene/Perfabs/Maps/CoinStack";
inline constexpr std::string_view DROP_ITEM = "Scene/Perfabs/Others/DropItem";
inline constexpr std::string_view INVENTORY_ITEM = "Scene/UI/InventoryItem";
inline constexpr std::string_view AFFIX_LABEL = "Scene/UI/AffixLabel";
inline constexpr std::string_view RECYCLE_PANEL = "Scene/UI/RecyclePanel";
inline constexpr std::string_view SKILL_ITEM = "Scene/UI/SkillItem";
inline constexpr std::string_view SKILL_BTN = "Scene/UI/SkillBtn";
inline constexpr std::string_view SELECT_SKILLS_PANEL = "Scene/UI/SelectSkillsPanel";
inline constexpr std::string_view POPUP = "Scene/UI/Popup";
inline constexpr std::string_view DAMAGE_LABEL = "Scene/UI/DamageLable";
inline constexpr std::string_view REWARD_ITEM_UI = "Scene/UI/RewardItemUi";
}  // namespace prefabs

// Every prefab path the installed systems own: single prefabs and directories of prefabs whose names the game
// computes (bullets, skins, maps). Adding a path twice keeps one entry.
class PrefabCatalogue {
public:
    void add(std::string_view prefab);
    void add(std::initializer_list<std::string_view> prefabs);
    // A prefab placed so often that its file is parsed once at start.
    void add_often_placed(std::string_view prefab);
    // `directory` ends with '/': every prefab below it.
    void add_directory(std::string_view directory);

    // The path is a catalogued prefab or lies under a catalogued directory.
    bool contains(std::string_view prefab) const;

    const std::set<std::string, std::less<>>& prefabs() const { return prefabs_; }
    const std::set<std::string, std::less<>>& directories() const { return directories_; }
    const std::vector<std::string>& often_placed() const { return often_placed_; }

private:
    std::set<std::string, std::less<>> prefabs_;
    std::set<std::string, std::less<>> directories_;
    std::vector<std::string> often_placed_;
};

class Builder {
public:
    explicit Builder(engine::SceneLoader& loader);

    PrefabCatalogue& catalogue() { return catalogue_; }
    const PrefabCatalogue& catalogue() const { return catalogue_; }
    // Parses the often placed prefabs that exist, once the systems have catalogued them and registered their
    // classes.
    void warm_up();

    std::unique_ptr<engine::Node> build_a_enemy();
    std::unique_ptr<engine::Node> build_a_friend();
    // `damage_data` is the hit's stat record; it and the side are set as the bullet's properties
    // "damage_data" and "is_player_bullet".
    std::unique_ptr<engine::Node> build_a_base_bullet(engine::RecordPtr damage_data, bool is_player_hitbox);
    // The bullet prefab "Scene/Perfabs/Bullets/<name>"; nothing when there is no such prefab.
    std::unique_ptr<engine::Node> build_a_custome_bullet(engine::RecordPtr damage_data, bool is_player_hitbox,
                                                         std::string_view name);
    std::unique_ptr<engine::Node> build_a_sprite_vfx();
    std::unique_ptr<engine::Node> build_a_drop_item();
    std::unique_ptr<engine::Node> build_a_inventory_item();
    std::unique_ptr<engine::Node> build_a_affix_label();
    std::unique_ptr<engine::Node> build_a_recycle_panel();
    std::unique_ptr<engine::Node> build_a_skill_btn();
    std::unique_ptr<engine::Node> build_a_info_skill_btn();
    std::unique_ptr<engine::Node> build_a_select_sills_panel();
    std::unique_ptr<engine::Node> build_a_popup();
    std::unique_ptr<engine::Node> build_a_damage_label();
    // The caller fills in the reward.
    std::unique_ptr<engine::Node> build_a_reward_item_ui();

    // Any prefab; one that is not catalogued is still built, with one warning naming it.
    std::unique_ptr<engine::Node> build(std::string_view prefab);

    // A buff that lasts until its owner removes it, with one compute value of id "temp".
    static TesselBaseBuffPtr get_a_simple_buff(const std::string& target_property, double value,
                                               TesselConst::COMPUTE_TYPE type);

private:
    std::unique_ptr<engine::Node> build_bullet(std::string_view prefab, engine::RecordPtr damage_data,
                                               bool is_player_hitbox);

    engine::SceneLoader& loader_;
    PrefabCatalogue catalogue_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace game
