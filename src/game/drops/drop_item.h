// DropItem: an item that flies out of a killed enemy on the screen layer, fades while it rests and goes into the
// bag by itself after 1.4 s, or at once when pressed. Its parts come from the prefab "Scene/Perfabs/Others/DropItem":
// `Button` (covers the drop), `Background` (the quality colour), `Cell` (the quality's cell), `Icon` and `NameLabel`.
// It holds the shared InventoryItem until it hands it over; while it lies on the screen its place is recorded
// in Master.occupied_positions, so the next drop lands elsewhere. Owned by its parent (the DropPlacer).
#pragma once

#include <memory>

#include "engine/scene/color.h"
#include "engine/scene/node2d.h"
#include "engine/scene/tween.h"
#include "game/global/game_records.h"

namespace game {

class DropItem : public engine::Node2D {
public:
    // The flight: an arc to the right, then a rest before the pick-up: it holds, then fades out.
    static constexpr engine::Vec2 ARC_TOP{188, -94};
    static constexpr engine::Vec2 ARC_END{366, 0};
    static constexpr double ARC_STEP_SECONDS = 0.2;
    static constexpr double HOLD_SECONDS = 0.4;
    static constexpr double FADE_SECONDS = 0.6;
    static constexpr double REST_SECONDS = HOLD_SECONDS + FADE_SECONDS;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Before entering the field: the icon shows the item's picture, the background its quality colour, the cell
    // the quality's cell picture and the label its name in the inverse colour.
    void set_item(InventoryItemPtr item);
    const InventoryItemPtr& item() const { return item_; }
    // Hands the item over, once: forgets the recorded place (one entry), raises add_item and removes the drop.
    // Later calls, the pick-up after a press among them, do nothing.
    void get_item();

    // The size the icon is drawn at, whatever its picture's own size.
    engine::Vec2 get_icon_max_size() const { return icon_max_size_; }
    void set_icon_max_size(engine::Vec2 size) { icon_max_size_ = size; }

    // Each channel inverted (1 − value), alpha kept: the label reads on its background.
    static engine::Color inverse_color(engine::Color color);

    void ready() override;
    void exit_tree() override;

private:
    void fit_icon();
    void forget_position();

    InventoryItemPtr item_;
    engine::Vec2 icon_max_size_{84, 84};
    engine::Vec2 recorded_position_{0, 0};
    bool recorded_ = false;
    bool handed_over_ = false;
    std::shared_ptr<engine::Tween> flight_;
};

}  // namespace game
