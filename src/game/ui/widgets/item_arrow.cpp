/*
 * Keeps the chip's icon and text in fields and copies them into its child nodes, and passes a
 * press of the inner button on as the chip's own signal after the interface click.
 */
#include "game/ui/widgets/item_arrow.h"

#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/widget_motion.h"

namespace game {

const engine::ClassInfo& ItemArrow::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("ItemArrow", &engine::Control::static_class_info());
        i.property("id", &ItemArrow::get_id, &ItemArrow::set_id);
        i.property("icon_path", &ItemArrow::get_icon_path, &ItemArrow::set_icon_path);
        i.property("desc", &ItemArrow::get_desc, &ItemArrow::set_desc);
        return i;
    }();
    return info;
}

void ItemArrow::set_icon_path(const std::string& path) {
    icon_path_ = path;
    apply();
}

void ItemArrow::set_desc(const std::string& desc) {
    desc_ = desc;
    apply();
}

// Called by both setters and by ready(). A setter that runs before the child nodes can be found
// changes only the field; ready() then writes both fields out.
void ItemArrow::apply() {
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon")) icon->set_texture(icon_path_);
    if (auto* label = get_node_as<engine::Label>("%DescLabel")) label->set_text(desc_);
}

void ItemArrow::ready() {
    if (auto* button = get_node_as<engine::BaseButton>("%Btn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            pressed.emit();
        });
    apply();
}

}  // namespace game
