// DropPlacer: the world's screen layer for dropped items (the node `Drops` of the world scene). On new_drop_item
// it builds a DropItem for the item and places it at the given screen position, kept on the portrait screen;
// the drop joins at the end of the frame. It owns the drops it placed, as their parent.
#pragma once

#include "engine/render/canvas_layer.h"
#include "game/global/game_records.h"

namespace game {

class DropPlacer : public engine::CanvasLayer {
public:
    // The portrait screen: a drop at or beyond its right or bottom edge is brought back to this point's
    // coordinate; smaller (also negative) coordinates stay.
    static constexpr engine::Vec2 SCREEN_SIZE{1080, 1920};
    static constexpr engine::Vec2 FALLBACK{600, 800};

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    static engine::Vec2 limit_position(engine::Vec2 pos);
    // Without a drop prefab nothing is placed (logged).
    void new_drop_item(InventoryItemPtr item, engine::Vec2 pos);

    void ready() override;
};

}  // namespace game
