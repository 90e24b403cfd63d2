// InventoryItem: one piece of equipment with its main, prefix and suffix affixes. A shared record: the same
// instance moves from the drop to the bag, the worn slots and the repository; only the forge copies one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "game/global/const.h"
#include "game/global/game_records.h"
#include "game/items/affix_item.h"

namespace game {

class InventoryItem : public engine::RecordOf<InventoryItem> {
public:
    static constexpr const char* AFFIX_LIST_TYPE = "AffixItem";
    static constexpr const char* PLACEHOLDER_ICON = "icon.svg";

    std::string name = "默认物品";
    std::string texture_path = PLACEHOLDER_ICON;
    AffixItemPtr main_buffs;
    engine::ListPtr pre_affixs = engine::make_list({}, AFFIX_LIST_TYPE);
    engine::ListPtr buf_affix = engine::make_list({}, AFFIX_LIST_TYPE);
    bool stackable = false;  // carried and copied only
    std::int64_t num = 1;    // carried and copied only
    Const::EQUIPMENT_TYPE type = Const::EQUIPMENT_TYPE::头盔;
    Const::WEAPONS_TYPE weapon_type = Const::WEAPONS_TYPE::Axe;                       // when type is 武器
    Const::RANGED_WEAPONS_TYPE ranged_weapon_type = Const::RANGED_WEAPONS_TYPE::Bow;  // when type is 远程武器
    Const::EQUIPMENT_QUALITY quality = Const::EQUIPMENT_QUALITY::NORMAL;
    std::int64_t price = 0;  // coins paid on recycling
    std::int64_t forge_count = 0;

    static const engine::ClassInfo& static_class_info();

    // The affixes of a list that are AffixItem records, in order.
    static std::vector<AffixItemPtr> affixes_of(const engine::ListPtr& list);
    std::vector<AffixItemPtr> pre_affix_list() const { return affixes_of(pre_affixs); }
    std::vector<AffixItemPtr> buf_affix_list() const { return affixes_of(buf_affix); }
    // What the wearer gets: the main affix's buff, then the prefixes', then the suffixes'.
    std::vector<TesselBaseBuffPtr> buffs() const;
    // Appends to a typed affix list (made when missing); a null affix is not added.
    static void add_affix(engine::ListPtr& list, AffixItemPtr affix);
};

}  // namespace game
