/*
 * Steps an index through a list of image paths and shows the result on a label and a weakly held
 * sprite. The list comes from a folder scan or is assigned directly. Setters of the list and the
 * index do not redraw: show_index() does, and it is also the place where an index past the end
 * returns to 0. The button handlers add a click sound and then go through press_previous() and
 * press_next().
 */
#include "game/ui/widgets/toggle_button.h"

#include <algorithm>

#include "engine/assets/asset_index.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/sprite_2d.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/widget_motion.h"

namespace game {

const engine::ClassInfo& ToggleButton::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("ToggleButton", &engine::Control::static_class_info());
        i.property("display_text", &ToggleButton::get_display_text, &ToggleButton::set_display_text);
        i.property("signals", &ToggleButton::get_signals, &ToggleButton::set_signals);
        i.property("datas", &ToggleButton::get_datas_list, &ToggleButton::set_datas_list);
        i.property("current_index", &ToggleButton::get_current_index, &ToggleButton::set_current_index);
        return i;
    }();
    return info;
}

engine::ListPtr ToggleButton::get_datas_list() const {
    std::vector<engine::Variant> items(datas_.begin(), datas_.end());
    return engine::make_list(std::move(items));
}

// A null list empties the pictures. The index is left alone, so it may lie past the end until
// show_index() runs.
void ToggleButton::set_datas_list(engine::ListPtr list) {
    datas_.clear();
    if (list)
        for (const engine::Variant& v : list->items) datas_.push_back(v.to_text());
}

void ToggleButton::set_target_component(engine::Sprite2D* sprite) {
    target_ = engine::WeakRef<engine::Sprite2D>(sprite);
    show_index();
}

void ToggleButton::set_display_text(const std::string& text) {
    display_text_ = text;
    show_index();
}

void ToggleButton::set_signals(const std::string& folder) {
    signals_ = folder;
    read_folder();
}

void ToggleButton::read_folder() {
    const std::string dir = std::string(FOLDER_ROOT) + signals_;
    auto* assets = engine::Services::exists() ? engine::Services::current().find<engine::AssetIndex>() : nullptr;
    if (!assets || !assets->has_directory(dir)) {
        engine::log_warn("换装: 没有图片目录 {}，保留原来的图片", dir);
        return;
    }
    // An existing folder without pictures does replace the list, with an empty one; only a missing
    // folder or asset index keeps the old list.
    datas_ = assets->list_directory(dir);
    if (datas_.empty()) engine::log_warn("换装: 目录 {} 里没有图片", dir);
}

void ToggleButton::set_current_index(std::int64_t index) {
    // Clamps at the lower end only. The upper end is left to show_index(), which knows when to
    // wrap.
    current_index_ = std::max<std::int64_t>(0, index);
    changed.emit();
}

// An index past the end gives an empty string. A negative one cannot occur, as the setter clamps
// it.
std::string ToggleButton::current_image() const {
    return current_index_ < static_cast<std::int64_t>(datas_.size()) ? datas_[static_cast<std::size_t>(current_index_)]
                                                                     : std::string();
}

void ToggleButton::press_previous() {
    set_current_index(current_index_ - 1);
    show_index();
}

// With three pictures and index 2 the setter stores 3, then show_index() wraps it to 0, so
// `changed` is emitted for both steps.
void ToggleButton::press_next() {
    set_current_index(current_index_ + 1);
    show_index();
}

void ToggleButton::show_index() {
    // The test against 0 matters for an empty list: without it every refresh would assign 0 again
    // and emit `changed`.
    if (current_index_ >= static_cast<std::int64_t>(datas_.size()) && current_index_ != 0) set_current_index(0);
    if (auto* label = get_node_as<engine::Label>("%ValueLabel"))
        label->set_text(display_text_ + std::to_string(current_index_ + 1));
    engine::Sprite2D* sprite = target_.get();
    const std::string image = current_image();
    // With no sprite or no picture the label is already updated, and a sprite keeps the texture it
    // had.
    if (!sprite || image.empty()) return;
    sprite->set_texture(image);
    sprite->set_centered(false);
}

void ToggleButton::ready() {
    if (auto* button = get_node_as<engine::BaseButton>("%PreviousBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            press_previous();
        });
    if (auto* button = get_node_as<engine::BaseButton>("%NextBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            press_next();
        });
    // Starts on the first picture.
    press_next();
    // From index 0 of several pictures this goes to 1 and back to 0. With a single picture the
    // first step wraps to 0 and the second is clamped there. Calling the methods directly avoids
    // the click sound.
    press_previous();
}

}  // namespace game
