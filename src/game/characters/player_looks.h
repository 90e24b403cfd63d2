// The hero's appearance slots: which worn item types show on the rig, in which slot, and the look of an empty
// slot (the one chosen at character creation, else the default). Shared by the hero and its display-only figure,
// so both put the same picture in the same place.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/variant.h"
#include "game/global/const.h"

namespace game::player_looks {

inline constexpr std::string_view HEAD = "head";
inline constexpr std::string_view WEAPON = "weapon";
inline constexpr std::string_view BODY = "body";
inline constexpr std::string_view BOW = "bow";

// The slot that shows an item of this type; empty for the six types without a look.
constexpr std::string_view slot_of(Const::EQUIPMENT_TYPE type) {
    switch (type) {
        case Const::EQUIPMENT_TYPE::头盔:
            return HEAD;
        case Const::EQUIPMENT_TYPE::武器:
            return WEAPON;
        case Const::EQUIPMENT_TYPE::胸甲:
            return BODY;
        case Const::EQUIPMENT_TYPE::远程武器:
            return BOW;
        default:
            return {};
    }
}

// The look of an empty slot; empty for the bow, which has none and keeps its last look.
constexpr std::string_view default_texture(std::string_view slot) {
    if (slot == HEAD) return "Assets/Characters/Warrior/Head.png";
    if (slot == WEAPON) return "Assets/Characters/Warrior/Weapon.png";
    if (slot == BODY) return "Assets/Characters/Warrior/Body.png";
    return {};
}

// The slot's save key holding the look chosen at character creation: {"head": path, "body": path, "weapon": path}.
inline constexpr std::string_view SAVE_KEY = "player_look";

// The look of an empty slot: the picture `chosen` (the value saved under SAVE_KEY) holds for it, else the default.
inline std::string empty_look(std::string_view slot, const engine::Variant& chosen) {
    if (const engine::MapPtr looks = chosen.as_map())
        if (const engine::Variant* picture = looks->find(std::string(slot));
            picture && picture->kind() == engine::VariantKind::TEXT && !picture->to_text().empty())
            return picture->to_text();
    return std::string(default_texture(slot));
}

// The rig's bone (a Sprite2D below the rig's root) that carries a slot's picture.
constexpr std::string_view bone_of(std::string_view slot) {
    if (slot == HEAD) return "Body/Head";
    if (slot == WEAPON) return "Body/Weapon";
    if (slot == BODY) return "Body";
    if (slot == BOW) return "Body/Bow";
    return {};
}

}  // namespace game::player_looks
