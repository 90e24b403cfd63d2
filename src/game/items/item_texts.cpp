/*
 * Turns an item's type, weapon kind and quality into the words and asset paths shown for it.
 * kind_of() is the one place that decides which weapon field counts; kind_word(), icon_directory()
 * and rate_text() all go through it. Quality words and backgrounds come from tables indexed by the
 * quality's number, and a number outside them gives an empty view.
 */
#include "game/items/item_texts.h"

#include <array>

#include "game/items/inventory_item.h"

namespace game {

namespace {

using Const::EQUIPMENT_TYPE;
using Const::RANGED_WEAPONS_TYPE;
using Const::WEAPONS_TYPE;

constexpr std::string_view ICONS_ROOT = "Assets/Texture/Icons/";

// Word and icon directory of one kind.
struct Kind {
    std::string_view word;
    // Empty for types other than the two weapon types; icon_directory() then uses the word as the
    // directory.
    std::string_view directory;
};

constexpr std::array<std::string_view, 5> QUALITY_WORDS{"普通", "稀有", "魔法", "史诗", "传奇"};
constexpr std::array<std::string_view, 5> QUALITY_BACKGROUNDS{
    "Assets/UI/Texture/ItemBgGray.png",   "Assets/UI/Texture/ItemBgBlue.png", "Assets/UI/Texture/ItemBgGreen.png",
    "Assets/UI/Texture/ItemBgPurple.png", "Assets/UI/Texture/ItemBgGold.png",
};
// These check the number of entries only; their order has to be kept in step with the
// enumeration's numbers by hand.
static_assert(QUALITY_WORDS.size() == Const::member_count<Const::EQUIPMENT_QUALITY>);
static_assert(QUALITY_BACKGROUNDS.size() == Const::member_count<Const::EQUIPMENT_QUALITY>);

Kind weapon_kind(WEAPONS_TYPE type) {
    switch (type) {
        case WEAPONS_TYPE::Sword:
            return {"剑", "Sword/"};
        case WEAPONS_TYPE::Axe:
            return {"斧", "Axes/"};
        case WEAPONS_TYPE::Hammer:
            return {"锤", "Hammers/"};
        case WEAPONS_TYPE::Shield:
            return {"盾", "Shields/"};
    }
    // A number without a case gives an empty word and directory.
    return {};
}

Kind ranged_kind(RANGED_WEAPONS_TYPE type) {
    switch (type) {
        case RANGED_WEAPONS_TYPE::Bow:
            return {"弓", "Bows/"};
        case RANGED_WEAPONS_TYPE::Spear:
            return {"法杖", "Spears/"};
        case RANGED_WEAPONS_TYPE::Staff:
            return {"短杖", "Staffs/"};
    }
    return {};
}

// The other types are named by their member, and so is their directory ("头盔/").
Kind kind_of(const InventoryItem& item) {
    if (item.type == EQUIPMENT_TYPE::武器) return weapon_kind(item.weapon_type);
    if (item.type == EQUIPMENT_TYPE::远程武器) return ranged_kind(item.ranged_weapon_type);
    return {Const::equipment_type_text(item.type), {}};
}

template <std::size_t N>
std::string_view by_quality(const std::array<std::string_view, N>& table, Const::EQUIPMENT_QUALITY quality) {
    // A negative number becomes a huge unsigned one, so the single test against N rejects both
    // ends.
    const auto i = static_cast<std::size_t>(static_cast<int>(quality));
    return i < N ? table[i] : std::string_view{};
}

}  // namespace

std::string_view quality_word(Const::EQUIPMENT_QUALITY quality) { return by_quality(QUALITY_WORDS, quality); }

std::string_view quality_background(Const::EQUIPMENT_QUALITY quality) {
    return by_quality(QUALITY_BACKGROUNDS, quality);
}

std::string_view kind_word(const InventoryItem& item) { return kind_of(item).word; }

std::string icon_directory(const InventoryItem& item) {
    const Kind kind = kind_of(item);
    // A weapon of kind Axe gives Assets/Texture/Icons/Axes/, a helmet Assets/Texture/Icons/头盔/;
    // both end in a slash, so a file name can follow directly.
    if (!kind.directory.empty()) return std::string(ICONS_ROOT) + std::string(kind.directory);
    return std::string(ICONS_ROOT) + std::string(kind.word) + "/";
}

std::string rate_text(const InventoryItem& item) {
    // A weapon of kind Axe with quality number 0 reads 普通斧.
    return std::string(quality_word(item.quality)) + std::string(kind_word(item));
}

}  // namespace game
