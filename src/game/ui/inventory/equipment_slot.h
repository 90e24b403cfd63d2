// EquipmentSlot: the inventory page's picture of one worn slot (prefab "Scene/UI/EquipmentSlot"). It draws what
// the world's EquipmentSlots shows for its kind: the item's icon at full brightness on its quality background,
// or the kind's placeholder dimmed on the empty background. A press opens the tooltip in its unequip form.
// Owned by the page's slot column; the item is shared with the hero's record.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/control.h"
#include "game/global/const.h"
#include "game/global/game_records.h"

namespace game {

class EquipmentSlots;

class EquipmentSlot : public engine::Control {
public:
    static constexpr const char* EMPTY_BACKGROUND = "Assets/UI/Texture/ItemBgNull.png";
    static constexpr const char* FILLED_TINT = "#FFFFFF";
    static constexpr const char* EMPTY_TINT = "#636363";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    Const::EQUIPMENT_TYPE get_current_equipment_type() const { return type_; }
    void set_current_equipment_type(Const::EQUIPMENT_TYPE type);
    // The kind's own placeholder, unless the layout gave one (the ranged weapon has none of its own).
    std::string get_placeholder_texture() const;
    void set_placeholder_texture(std::string path);
    // The kind's placeholder of the table; empty for the ranged weapon.
    static std::string_view default_placeholder(Const::EQUIPMENT_TYPE type);

    const InventoryItemPtr& get_item() const { return item_; }
    void set_item(InventoryItemPtr item);

    // What a click does: the tooltip in unequip form, or closed for an empty slot.
    void press();

    void ready() override;

private:
    // By name in scene files: "头盔", "远程武器", ...
    std::string get_type_text() const { return std::string(Const::name_of(type_)); }
    void set_type_text(std::string name);
    void update_ui();
    void follow(EquipmentSlots& model);

    Const::EQUIPMENT_TYPE type_ = Const::EQUIPMENT_TYPE::头盔;
    std::string placeholder_;
    InventoryItemPtr item_;
    engine::WeakRef<EquipmentSlots> model_;
};

}  // namespace game
