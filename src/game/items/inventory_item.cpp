/*
 * Registers the fields of the item record with the engine and turns its affix lists into typed
 * vectors. buffs() builds on that: it reads both lists through affixes_of() and collects what the
 * wearer gets. add_affix() is the writing side.
 */
#include "game/items/inventory_item.h"

namespace game {

const engine::ClassInfo& InventoryItem::static_class_info() {
    static const engine::ClassInfo info = [] {
        using I = InventoryItem;
        engine::ClassInfo i("InventoryItem");
        i.field("name", &I::name)
            .field("texture_path", &I::texture_path)
            .field("main_buffs", &I::main_buffs)
            .field("pre_affixs", &I::pre_affixs)
            .field("buf_affix", &I::buf_affix)
            .field("stackable", &I::stackable)
            .field("num", &I::num)
            .field("type", &I::type)
            .field("weapon_type", &I::weapon_type)
            .field("ranged_weapon_type", &I::ranged_weapon_type)
            .field("quality", &I::quality)
            .field("price", &I::price)
            .field("forge_count", &I::forge_count);
        return i;
    }();
    return info;
}

std::vector<AffixItemPtr> InventoryItem::affixes_of(const engine::ListPtr& list) {
    std::vector<AffixItemPtr> out;
    if (!list) return out;
    out.reserve(list->items.size());
    for (const auto& item : list->items)
        if (auto affix = item.as<AffixItem>()) out.push_back(std::move(affix));
    return out;
}

std::vector<TesselBaseBuffPtr> InventoryItem::buffs() const {
    std::vector<TesselBaseBuffPtr> out;
    // An affix may carry no buff and is then passed over: a main affix with a buff, two prefixes
    // of which one has a buff, and one suffix with a buff give three entries.
    if (main_buffs && main_buffs->buff) out.push_back(main_buffs->buff);
    for (const auto& affix : pre_affix_list())
        if (affix->buff) out.push_back(affix->buff);
    for (const auto& affix : buf_affix_list())
        if (affix->buff) out.push_back(affix->buff);
    return out;
}

// The list comes by reference because a missing one is replaced in the caller's own field.
void InventoryItem::add_affix(engine::ListPtr& list, AffixItemPtr affix) {
    if (!affix) return;
    if (!list) list = engine::make_list({}, AFFIX_LIST_TYPE);
    list->items.emplace_back(std::move(affix));
}

}  // namespace game
