/*
 * Shows one stat by reading it by name from a character record. The row's node name serves as
 * title and, unless value_index is set, also as the stat to read. update_value does the work for
 * ready, for the player_data_change signal and for set_watch_data.
 */
#include "game/ui/inventory/property_info_item.h"

#include "engine/core/services.h"
#include "engine/ui/label.h"
#include "game/global/const.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/items/affix_item.h"
#include "game/resources/character_data.h"

namespace game {

const engine::ClassInfo& PropertyInfoItem::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("PropertyInfoItem", &engine::Control::static_class_info());
        i.property("value_index", &PropertyInfoItem::get_value_index, &PropertyInfoItem::set_value_index);
        i.property("watch_player", &PropertyInfoItem::get_watch_player, &PropertyInfoItem::set_watch_player);
        return i;
    }();
    return info;
}

void PropertyInfoItem::set_watch_data(CharacterDataPtr data) {
    watch_data_ = std::move(data);
    update_value();
}

void PropertyInfoItem::ready() {
    // The flag decides here, once, whether the row listens for changes, so it has to be set before
    // ready.
    if (watch_player_) engine::service<EventBus>().player_data_change.connect(*this, [this] { update_value(); });
    // The title must be stored before update_value, which falls back on it for the stat's name.
    title_ = get_name();
    if (auto* label = get_node_as<engine::Label>("%TitleLabel")) label->set_text(Const::property_label(title_));
    update_value();
}

void PropertyInfoItem::update_value() {
    if (!is_visible_in_tree()) return;
    const CharacterDataPtr& data = watch_player_ ? engine::service<Master>().player_output_data : watch_data_;
    // Without a record the label keeps its previous text.
    if (!data) return;
    const engine::Variant value = data->get(get_value_index());
    if (auto* label = get_node_as<engine::Label>("%ValueLabel")) label->set_text(two_decimals_cut(value.to_real()));
}

}  // namespace game
