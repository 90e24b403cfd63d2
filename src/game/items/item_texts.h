// The words and pictures that go with an item's quality and kind: the kind text "稀有弓", the kind word of a
// new item's name, the icon directory the generator draws from, the background of item cells.
// Constant data owned by no one.
#pragma once

#include <string>
#include <string_view>

#include "game/global/const.h"

namespace game {

class InventoryItem;

// "普通", "稀有", "魔法", "史诗", "传奇"; empty outside the enumeration.
std::string_view quality_word(Const::EQUIPMENT_QUALITY quality);
// "Assets/UI/Texture/ItemBgGray.png" ... "ItemBgGold.png", for item cells and worn slots.
std::string_view quality_background(Const::EQUIPMENT_QUALITY quality);
// "剑" ... "盾" for a weapon, "弓", "法杖", "短杖" for a ranged weapon, else the type's own name ("头盔").
std::string_view kind_word(const InventoryItem& item);
// The icon directory of the item's kind, ending with a slash: "Assets/Texture/Icons/Bows/".
std::string icon_directory(const InventoryItem& item);
// Quality word followed by kind word: "稀有弓", "传奇头盔".
std::string rate_text(const InventoryItem& item);

}  // namespace game
