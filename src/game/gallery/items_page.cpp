// The gallery's item page: every one of the fifteen item kinds in each of the five qualities, drawn as the bag
// draws a cell (quality background with its corner mark, the picture over it) with the kind text under it, and
// the interface icons of currencies, books and potions.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_index.h"
#include "engine/core/services.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/texture_rect.h"
#include "game/gallery/gallery_pages.h"
#include "game/gallery/gallery_parts.h"
#include "game/global/master.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"
#include "game/rewards/reward.h"

namespace game::gallery {

namespace {

using engine::VBoxContainer;
namespace flags = engine::size_flags;

// As in the bag.
constexpr double CELL = 150;
constexpr double ICON = 112;

// One item of every kind: the eight worn kinds, the four weapons, the three ranged weapons.
std::vector<std::shared_ptr<InventoryItem>> one_of_each_kind() {
    std::vector<std::shared_ptr<InventoryItem>> kinds;
    auto add_kind = [&kinds](Const::EQUIPMENT_TYPE type) {
        auto item = std::make_shared<InventoryItem>();
        item->type = type;
        kinds.push_back(std::move(item));
        return kinds.back().get();
    };
    for (Const::WEAPONS_TYPE weapon : Const::all_members<Const::WEAPONS_TYPE>())
        add_kind(Const::EQUIPMENT_TYPE::武器)->weapon_type = weapon;
    for (Const::RANGED_WEAPONS_TYPE ranged : Const::all_members<Const::RANGED_WEAPONS_TYPE>())
        add_kind(Const::EQUIPMENT_TYPE::远程武器)->ranged_weapon_type = ranged;
    for (Const::EQUIPMENT_TYPE type : Const::all_members<Const::EQUIPMENT_TYPE>())
        if (type != Const::EQUIPMENT_TYPE::武器 && type != Const::EQUIPMENT_TYPE::远程武器) add_kind(type);
    return kinds;
}

void add_equipment(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "EquipmentSection", "装备",
                                     "十五种装备 × 五种品质；角标依次为：无、一点、两点、三点、皇冠");
    auto* grid = add<engine::GridContainer>(*box, "EquipmentGrid");
    grid->set_columns(static_cast<int>(Const::member_count<Const::EQUIPMENT_QUALITY>));
    grid->set_v_separation(24);
    const auto& assets = engine::service<engine::AssetIndex>();
    const auto& master = engine::service<Master>();
    for (const auto& item : one_of_each_kind()) {
        const std::vector<std::string> pictures = assets.list_directory(icon_directory(*item));
        for (Const::EQUIPMENT_QUALITY quality : Const::all_members<Const::EQUIPMENT_QUALITY>()) {
            item->quality = quality;
            // A different picture of the kind in each quality, as drops vary.
            const auto q = static_cast<std::size_t>(quality);
            item->texture_path = pictures.empty() ? InventoryItem::PLACEHOLDER_ICON : pictures[q % pictures.size()];
            const std::string text = master.get_rate_text_from_item(item.get());
            auto* slot = add<VBoxContainer>(*grid, text);
            slot->set_h_size_flags(flags::EXPAND_FILL);
            slot->set_separation(4);
            add_item_cell(*slot, text + "Cell", std::string(quality_background(quality)), item->texture_path, CELL);
            add_label(*slot, text + "Label", text, engine::TextRole::SMALL)->set_align(engine::TextAlign::CENTER);
        }
    }
}

// An icon with its name under it.
void add_icon(engine::GridContainer& grid, const std::string& id, const std::string& path, const std::string& text) {
    auto* slot = add<VBoxContainer>(grid, id);
    slot->set_h_size_flags(flags::EXPAND_FILL);
    slot->set_separation(4);
    auto* picture = add<engine::TextureRect>(*slot, id + "Picture");
    picture->set_texture(path);
    picture->set_expand(true);
    picture->set_custom_minimum_size({ICON, ICON});
    picture->set_h_size_flags(flags::SHRINK_CENTER);
    add_label(*slot, id + "Label", text, engine::TextRole::SMALL)->set_align(engine::TextAlign::CENTER);
}

void add_icons(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "IconsSection", "界面图标", "货币、材料、秘籍、经验书与战斗中的标记");
    auto* grid = add<engine::GridContainer>(*box, "IconGrid");
    grid->set_columns(6);
    grid->set_v_separation(24);
    // The prizes by their own names and pictures, as reward popups show them.
    using Type = Reward::REWARD_TYPE;
    int n = 0;
    for (Type type :
         {Type::COINS, Type::MONEY_WHITE, Type::MONEY_BLUE, Type::MONEY_PURPLE, Type::MONEY_YELLOW, Type::GACHA_MONEY,
          Type::GACHA_MONEY_PART, Type::BOOK_SWORD, Type::BOOK_AXE, Type::BOOK_SPEAR, Type::BOOK_DAGGER, Type::BOOK_BOW,
          Type::XP_BOOK_1, Type::XP_BOOK_2, Type::XP_BOOK_3, Type::XP_BOOK_4})
        add_icon(*grid, "Icon" + std::to_string(++n), Reward::get_reward_icon_path(type), Reward::get_string(type));
    // Pictures that no prize names.
    struct Icon {
        const char* path;
        const char* text;
    };
    for (const Icon& icon :
         {Icon{"Assets/UI/Icons/Memory.png", "伙伴记忆"}, Icon{"Assets/UI/Icons/Xp.png", "经验"},
          Icon{"Assets/UI/Icons/HpPotion.png", "生命药水"}, Icon{"Assets/UI/Icons/MpPotion.png", "魔法药水"},
          Icon{"Assets/UI/Icons/Enemy.png", "怪物"}, Icon{"Assets/UI/Icons/Boss.png", "首领"},
          Icon{"Assets/UI/Icons/Ad.png", "看广告"}, Icon{"Assets/UI/Icons/Lock.svg", "未解锁"}})
        add_icon(*grid, "Icon" + std::to_string(++n), icon.path, icon.text);
}

}  // namespace

std::unique_ptr<engine::Control> build_items_page() {
    Page page = make_page("ItemsPage");
    add_equipment(*page.column);
    add_icons(*page.column);
    return std::move(page.root);
}

}  // namespace game::gallery
