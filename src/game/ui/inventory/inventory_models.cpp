/*
 * Looks a model up by node name and type, first under Master's world and then under each ancestor
 * of the asking node, nearest first.
 */
#include "game/ui/inventory/inventory_models.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/node.h"
#include "game/global/master.h"
#include "game/items/bag_keeper.h"
#include "game/items/equipment_slots.h"

namespace game {

namespace {

// A node of the wrong type counts as missing, so the search goes on. The asking node itself is not
// searched, only its ancestors.
template <class T>
T* find_model(engine::Node& from, const char* name) {
    if (engine::Node* world = engine::service<Master>().world.get())
        if (auto* model = world->get_node_as<T>(name)) return model;
    for (engine::Node* node = from.get_parent(); node; node = node->get_parent())
        if (auto* model = node->get_node_as<T>(name)) return model;
    engine::log_warn("{} 找不到世界的 {}", from.get_name(), name);
    return nullptr;
}

}  // namespace

BagKeeper* find_bag_keeper(engine::Node& from) { return find_model<BagKeeper>(from, "Bag"); }

EquipmentSlots* find_equipment_slots(engine::Node& from) { return find_model<EquipmentSlots>(from, "EquipmentSlots"); }

}  // namespace game
