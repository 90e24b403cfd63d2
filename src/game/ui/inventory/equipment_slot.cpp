/*
 * Keeps a slot's kind and item in step with its picture. Scene properties set the kind by name and
 * an optional placeholder; ready then finds the world's model, follow subscribes to it and takes
 * the current item, and update_ui draws both. Later changes come in through the model's changed
 * signal or the setters, which redraw as well. A press only announces the item on the EventBus and
 * changes nothing here.
 */
#include "game/ui/inventory/equipment_slot.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/event_bus.h"
#include "game/items/equipment_slots.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"
#include "game/ui/interface_click.h"
#include "game/ui/inventory/inventory_models.h"

namespace game {

namespace {

// In EQUIPMENT_TYPE order.
constexpr std::array<std::string_view, Const::member_count<Const::EQUIPMENT_TYPE>> PLACEHOLDERS{
    "Assets/Texture/Icons/头盔/4.png",       "Assets/Texture/Icons/胸甲/2.png",
    "Assets/Texture/Icons/手套/7.png",       "Assets/Texture/Icons/靴子/1.png",
    "Assets/Texture/Icons/皮带/1.png",       "Assets/Texture/Icons/裤子/1.png",
    "Assets/Texture/Icons/护身符/25.png",    "Assets/Texture/Icons/戒指/1.png",
    "Assets/Texture/Icons/Sword/Sword1.png", "",
};

}  // namespace

const engine::ClassInfo& EquipmentSlot::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("EquipmentSlot", &engine::Control::static_class_info());
        i.property("current_equipment_type", &EquipmentSlot::get_type_text, &EquipmentSlot::set_type_text);
        i.property("placeholder_texture", &EquipmentSlot::get_placeholder_texture,
                   &EquipmentSlot::set_placeholder_texture);
        return i;
    }();
    return info;
}

// The cast to an unsigned index lets one comparison cover both ends: a value of -1 becomes a huge
// number and fails the bound check just like one past the table, and both give an empty view.
std::string_view EquipmentSlot::default_placeholder(Const::EQUIPMENT_TYPE type) {
    const auto i = static_cast<std::size_t>(static_cast<int>(type));
    return i < PLACEHOLDERS.size() ? PLACEHOLDERS[i] : std::string_view{};
}

// Before ready there is no model, so only the kind is stored and the item stays as it was. Once a
// model is followed, the item must be read again here, because changed is not emitted for a slot
// that merely switches kind.
void EquipmentSlot::set_current_equipment_type(Const::EQUIPMENT_TYPE type) {
    type_ = type;
    if (EquipmentSlots* model = model_.get()) item_ = model->get_item(type_);
    update_ui();
}

// An unknown name leaves the previous kind in place and only logs a warning.
void EquipmentSlot::set_type_text(std::string name) {
    if (const auto type = Const::parse<Const::EQUIPMENT_TYPE>(name))
        set_current_equipment_type(*type);
    else
        engine::log_warn("装备槽 {} 的种类 {} 不存在", get_name(), name);
}

std::string EquipmentSlot::get_placeholder_texture() const {
    return placeholder_.empty() ? std::string(default_placeholder(type_)) : placeholder_;
}

void EquipmentSlot::set_placeholder_texture(std::string path) {
    placeholder_ = std::move(path);
    update_ui();
}

void EquipmentSlot::set_item(InventoryItemPtr item) {
    item_ = std::move(item);
    update_ui();
}

void EquipmentSlot::update_ui() {
    if (auto* background = get_node_as<engine::TextureRect>("%Background"))
        background->set_texture(item_ ? std::string(quality_background(item_->quality)) : EMPTY_BACKGROUND);
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon")) {
        icon->set_texture(item_ ? item_->texture_path : get_placeholder_texture());
        // The tint has to be set in both cases, since the same icon node serves both: #636363 is
        // 99 of 255 per channel, about 39 % brightness, and would otherwise stay on the next item.
        icon->set_modulate(engine::Color::from_hex(item_ ? FILLED_TINT : EMPTY_TINT));
    }
    if (auto* label = get_node_as<engine::Label>("%KindLabel")) label->set_text(std::string(Const::name_of(type_)));
}

void EquipmentSlot::press() {
    play_interface_click();
    engine::service<EventBus>().change_item_tooltip_state.emit(item_, true);
}

// The lambda compares with type_ at the time of the signal, so one connection stays right after
// the kind changes. The item is assigned without a redraw because ready calls update_ui straight
// afterwards.
void EquipmentSlot::follow(EquipmentSlots& model) {
    model_ = &model;
    model.changed.connect(*this, [this](Const::EQUIPMENT_TYPE type) {
        if (type != type_) return;
        if (EquipmentSlots* slots = model_.get()) set_item(slots->get_item(type_));
    });
    item_ = model.get_item(type_);
}

void EquipmentSlot::ready() {
    if (auto* button = get_node_as<engine::BaseButton>("%Button")) button->pressed.connect(*this, [this] { press(); });
    if (EquipmentSlots* model = find_equipment_slots(*this)) follow(*model);
    update_ui();
}

}  // namespace game
