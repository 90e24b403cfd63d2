// Tips: a short message in a pill near the top of the field that rises a little, fades and removes itself
// exactly LIFETIME seconds after it was added (prefab "Scene/UI/Tips", made by the HUD for EventBus.new_tips).
// Tips do not queue: each takes the first free row below the tips still shown, so several stay readable.
// Owned by the node it is added to (the HUD).
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace game {

class Tips : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/Tips";
    static constexpr double LIFETIME = 2.0;
    // Where the first row sits, how far apart rows are, and how far a tip rises over its life.
    static constexpr double FIRST_ROW_Y = 420;
    static constexpr double ROW_SPACING = 136;
    static constexpr double RISE = 24;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_text() const { return text_; }
    void set_text(const std::string& text);
    // The row it took when added (0 is the top one).
    int get_row() const { return row_; }

    void ready() override;

private:
    int first_free_row() const;

    std::string text_;
    int row_ = 0;
};

}  // namespace game
