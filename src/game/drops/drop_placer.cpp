/*
 * Turns each new_drop_item signal into a DropItem child: it builds the prefab, checks its type,
 * fills and places it, then attaches it.
 */
#include "game/drops/drop_placer.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "game/drops/drop_item.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"

namespace game {

const engine::ClassInfo& DropPlacer::static_class_info() {
    static const engine::ClassInfo info("DropPlacer", &engine::CanvasLayer::static_class_info());
    return info;
}

engine::Vec2 DropPlacer::limit_position(engine::Vec2 pos) {
    // Each axis is checked alone and takes the fallback instead of the edge: (1080, 300) becomes
    // (600, 300).
    if (pos.x >= SCREEN_SIZE.x) pos.x = FALLBACK.x;
    if (pos.y >= SCREEN_SIZE.y) pos.y = FALLBACK.y;
    return pos;
}

void DropPlacer::ready() {
    engine::service<EventBus>().new_drop_item.connect(
        *this, [this](InventoryItemPtr item, engine::Vec2 pos) { new_drop_item(std::move(item), pos); });
}

void DropPlacer::new_drop_item(InventoryItemPtr item, engine::Vec2 pos) {
    std::unique_ptr<engine::Node> node = engine::service<Builder>().build_a_drop_item();
    auto* drop = dynamic_cast<DropItem*>(node.get());
    if (!drop) {
        engine::log_warn("掉落物预制体缺失或不是掉落物，物品未放置");
        return;
    }
    // Item and position are set before the node is attached, because DropItem::ready reads both
    // the icon's texture and the start of the flight.
    drop->set_item(std::move(item));
    drop->set_position(limit_position(pos));
    add_child_deferred(std::move(node));
}

}  // namespace game
