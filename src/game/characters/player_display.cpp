/*
 * Keeps a figure of the hero dressed like the hero itself. On ready it fills the head, weapon and
 * body slots from the player record in Master, then follows the bus events for items put on, items
 * taken off and a changed look. A slot without a worn item falls back to the look that
 * player_looks::empty_look picks from the saved choice.
 */
#include "game/characters/player_display.h"

#include "engine/core/services.h"
#include "engine/render/sprite_2d.h"
#include "game/characters/player_looks.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/items/inventory_item.h"

namespace game {

namespace {

constexpr const char* RIG = "Skeleton";

// The figure shows the three slots of the rig's bones; the bow is not part of it.
std::string_view figure_slot_of(Const::EQUIPMENT_TYPE type) {
    // The bow becomes an empty slot name, so callers skip it with the one test they make for types
    // without a slot.
    const std::string_view slot = player_looks::slot_of(type);
    return slot == player_looks::BOW ? std::string_view{} : slot;
}

}  // namespace

const engine::ClassInfo& PlayerDisplay::static_class_info() {
    static const engine::ClassInfo info("PlayerDisplay", &engine::Node2D::static_class_info());
    return info;
}

engine::Sprite2D* PlayerDisplay::get_sprite(std::string_view slot) const {
    const std::string_view bone = player_looks::bone_of(slot);
    // The bow is refused here as well, so show_look does nothing for it even when called with that
    // slot directly.
    if (bone.empty() || slot == player_looks::BOW) return nullptr;
    return get_node_as<engine::Sprite2D>(std::string(RIG) + "/" + std::string(bone));
}

void PlayerDisplay::show_look(std::string_view slot, const std::string& texture) {
    if (engine::Sprite2D* sprite = get_sprite(slot)) sprite->set_texture(texture);
}

void PlayerDisplay::show_worn(Const::EQUIPMENT_TYPE type) {
    const std::string_view slot = figure_slot_of(type);
    if (slot.empty()) return;
    const auto& record = engine::service<Master>().player_data;
    // A missing record, an empty slot and an entry that is not an InventoryItem all end as
    // nullptr, and so show the fallback look.
    const auto worn = record ? std::dynamic_pointer_cast<InventoryItem>(record->quipment(type)) : nullptr;
    if (worn) {
        show_look(slot, worn->texture_path);
        return;
    }
    const engine::Variant chosen = engine::service<TesselSaver>().get_data(std::string(player_looks::SAVE_KEY));
    show_look(slot, player_looks::empty_look(slot, chosen));
}

void PlayerDisplay::ready() {
    for (auto type : {Const::EQUIPMENT_TYPE::头盔, Const::EQUIPMENT_TYPE::武器, Const::EQUIPMENT_TYPE::胸甲})
        show_worn(type);

    auto& bus = engine::service<EventBus>();
    // The texture comes from the item in the event, so this does not depend on the record being
    // updated already.
    bus.equipment_up_ok.connect(*this, [this](Const::EQUIPMENT_TYPE type, const InventoryItemPtr& item) {
        const std::string_view slot = figure_slot_of(type);
        if (!slot.empty() && item) show_look(slot, item->texture_path);
    });
    // After a swap the record holds the new item: the slot shows it rather than the default.
    bus.equipment_down_ok.connect(
        *this, [this](Const::EQUIPMENT_TYPE type, const InventoryItemPtr&, bool) { show_worn(type); });
    // The map may name only some slots; those it lacks keep the texture they have.
    bus.player_changed_display.connect(*this, [this](const engine::MapPtr& looks) {
        if (!looks) return;
        for (std::string_view slot : {player_looks::HEAD, player_looks::WEAPON, player_looks::BODY})
            if (const engine::Variant* texture = looks->find(std::string(slot))) show_look(slot, texture->to_text());
    });
}

}  // namespace game
