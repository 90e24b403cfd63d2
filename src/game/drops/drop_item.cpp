/*
 * Carries one item from a kill to the bag. set_item fills the card before it enters the tree;
 * ready then records its position, scales the icon and starts a tween that ends in get_item, the
 * same method the button calls. Both ways meet at handed_over_, so the item is emitted at most
 * once. recorded_ guards the entry in occupied_positions in the same way, whether the drop is
 * collected or just leaves the tree.
 */
#include "game/drops/drop_item.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/base_button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/global/const.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"

namespace game {

const engine::ClassInfo& DropItem::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("DropItem", &engine::Node2D::static_class_info());
        i.property("icon_max_size", &DropItem::get_icon_max_size, &DropItem::set_icon_max_size);
        return i;
    }();
    return info;
}

engine::Color DropItem::inverse_color(engine::Color color) { return {1 - color.r, 1 - color.g, 1 - color.b, color.a}; }

void DropItem::set_item(InventoryItemPtr item) {
    item_ = std::move(item);
    if (!item_) return;
    if (auto* icon = get_node_as<engine::Sprite2D>("Icon")) icon->set_texture(item_->texture_path);
    // The cell carries the quality's corner mark, so the quality does not rest on colour alone.
    if (auto* cell = get_node_as<engine::Sprite2D>("Cell"))
        cell->set_texture(std::string(quality_background(item_->quality)));
    const std::string_view hex = Const::quality_color(item_->quality);
    // An empty colour string gives the default Color, and the label takes the inverse of that same
    // value, so text and background stay a pair.
    const engine::Color background = hex.empty() ? engine::Color{} : engine::Color::from_hex(hex);
    if (auto* rect = get_node_as<engine::ColorRect>("Background")) rect->set_color(background);
    if (auto* label = get_node_as<engine::Label>("NameLabel")) {
        label->set_text(item_->name);
        label->set_font_color(inverse_color(background));
    }
}

void DropItem::ready() {
    if (auto* button = get_node_as<engine::BaseButton>("Button"))
        button->pressed.connect(*this, [this] { get_item(); });
    else
        engine::log_warn("掉落物 {} 没有按钮，只能自动拾取", get_name());

    // This is the place before the flight, not where the card lands. The copy lets forget_position
    // look for the same value after the tween has moved the node.
    recorded_position_ = get_position();
    recorded_ = true;
    engine::service<Master>().occupied_positions.modify(
        [this](engine::List& positions) { positions.items.emplace_back(recorded_position_); });

    fit_icon();

    // Both arc targets are offsets from this start: from (100, 500) the card rises to (288, 406)
    // and lands at (466, 500).
    const engine::Vec2 start = get_position();
    flight_ = create_tween();
    flight_->tween_property(*this, "position", start + ARC_TOP, ARC_STEP_SECONDS)
        .set_trans(engine::Tween::QUAD)
        .set_ease(engine::Tween::EASE_OUT);
    flight_->tween_property(*this, "position", start + ARC_END, ARC_STEP_SECONDS)
        .set_trans(engine::Tween::QUAD)
        .set_ease(engine::Tween::EASE_IN);
    // It fades while it rests, so a card never hides the fight for long; it can be pressed until it is gone.
    flight_->tween_interval(HOLD_SECONDS);
    flight_->tween_property(*this, "modulate", engine::Color{1, 1, 1, 0}, FADE_SECONDS);
    flight_->tween_callback([this] { get_item(); });
}

// A drop that leaves without being collected (the world closing) no longer lies anywhere.
void DropItem::exit_tree() { forget_position(); }

void DropItem::fit_icon() {
    // Only a drawing shows the icon's size, and finding it reads the picture.
    if (get_tree() && get_tree()->is_never_drawn()) return;
    auto* icon = get_node_as<engine::Sprite2D>("Icon");
    if (!icon || icon->get_texture().empty()) return;
    const engine::Vec2 size = icon->get_texture_size();
    if (size.x <= 0 || size.y <= 0) return;
    // Each axis is scaled on its own, so the picture fills the box even if that stretches it: 168
    // x 42 in the 84 x 84 box gives the scale (0.5, 2).
    icon->set_scale({icon_max_size_.x / size.x, icon_max_size_.y / size.y});
}

void DropItem::forget_position() {
    if (!recorded_) return;
    recorded_ = false;
    engine::service<Master>().occupied_positions.modify([this](engine::List& positions) {
        auto& list = positions.items;
        const auto it = std::find(list.begin(), list.end(), engine::Variant(recorded_position_));
        // Removes a single equal entry, since another drop may have recorded the same point.
        if (it != list.end()) list.erase(it);
    });
}

void DropItem::get_item() {
    if (handed_over_) return;
    handed_over_ = true;
    if (flight_) flight_->kill();
    // Clears recorded_, so the exit_tree that follows queue_free finds nothing left to remove.
    forget_position();
    if (item_) engine::service<EventBus>().add_item.emit(item_);
    queue_free();
}

}  // namespace game
