// ToggleButton: an image picker, "‹  label N  ›", stepping through the pictures of one folder under
// "Assets/Characters/PlayerAssets/" and showing the chosen one on a target sprite (prefab
// "Scene/UI/ToggleButton"). Next wraps past the last picture to the first; Previous stops at the first.
// Owned by the panel that holds it; the target sprite is only watched (it may go first).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/control.h"

namespace engine {
class Sprite2D;
}

namespace game {

class ToggleButton : public engine::Control {
public:
    static constexpr std::string_view FOLDER_ROOT = "Assets/Characters/PlayerAssets/";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The sprite whose picture this picker sets; it shows the current picture at once.
    engine::Sprite2D* get_target_component() const { return target_.get(); }
    void set_target_component(engine::Sprite2D* sprite);
    // The label's prefix: the label reads display_text followed by the picture's number (from 1).
    const std::string& get_display_text() const { return display_text_; }
    void set_display_text(const std::string& text);
    // A folder name under FOLDER_ROOT ("Head"); assigning it re-reads the pictures, keeping the old list when
    // the folder does not exist.
    const std::string& get_signals() const { return signals_; }
    void set_signals(const std::string& folder);
    const std::vector<std::string>& get_datas() const { return datas_; }
    void set_datas(std::vector<std::string> paths) { datas_ = std::move(paths); }
    std::int64_t get_current_index() const { return current_index_; }
    // Never below 0; every assignment emits `changed`.
    void set_current_index(std::int64_t index);
    // The picture now chosen; empty while the list is empty.
    std::string current_image() const;

    void press_previous();
    void press_next();

    engine::Signal<ToggleButton> changed;

    void ready() override;

private:
    void read_folder();
    // Brings the index back into the list, then shows it on the label and the target.
    void show_index();
    engine::ListPtr get_datas_list() const;
    void set_datas_list(engine::ListPtr list);

    engine::WeakRef<engine::Sprite2D> target_;
    std::string display_text_;
    std::string signals_;
    std::vector<std::string> datas_;
    std::int64_t current_index_ = 0;
};

}  // namespace game
