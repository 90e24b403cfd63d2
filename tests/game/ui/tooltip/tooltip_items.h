// Items for the interface tests of the tooltip and the stores: a named item of a kind and quality with a main
// affix and optional prefix and suffix texts. Each call makes a new instance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/items/affix_item.h"
#include "game/items/inventory.h"
#include "game/items/inventory_item.h"

namespace tooltip_test {

inline game::AffixItemPtr affix(const std::string& desc) {
    auto a = std::make_shared<game::AffixItem>();
    a->desc = desc;
    return a;
}

inline game::InventoryItemPtr make_item(const std::string& name,
                                        game::Const::EQUIPMENT_QUALITY quality = game::Const::EQUIPMENT_QUALITY::BLUE,
                                        game::Const::EQUIPMENT_TYPE type = game::Const::EQUIPMENT_TYPE::头盔,
                                        const std::vector<std::string>& prefixes = {},
                                        const std::vector<std::string>& suffixes = {}) {
    auto item = std::make_shared<game::InventoryItem>();
    item->name = name;
    item->quality = quality;
    item->type = type;
    item->price = 20;
    item->texture_path = "Assets/Texture/Icons/头盔/1.png";
    item->main_buffs = affix("力量 +[color=#FDF1D3]3.00[/color]");
    for (const auto& text : prefixes) game::InventoryItem::add_affix(item->pre_affixs, affix(text));
    for (const auto& text : suffixes) game::InventoryItem::add_affix(item->buf_affix, affix(text));
    return item;
}

// An inventory of `size` holding `count` fresh items named prefix + index.
inline game::InventoryPtr make_inventory(int count, const std::string& prefix, std::int64_t size = 50) {
    auto inventory = std::make_shared<game::Inventory>();
    inventory->size = size;
    for (int i = 0; i < count; ++i) inventory->items->items.emplace_back(make_item(prefix + std::to_string(i)));
    return inventory;
}

}  // namespace tooltip_test
