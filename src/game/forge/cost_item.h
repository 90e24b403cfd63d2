// CostItem: one line of a price (prefab "Scene/UI/CostItem"): the currency's icon `Icon` and the text `Label`.
// Owned by the page that shows the price.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace game {

class CostItem : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/CostItem";
    static constexpr const char* PLACEHOLDER_ICON = "icon.svg";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // An empty icon path shows the placeholder icon.
    void set_content(const std::string& text, const std::string& icon_path = "");
};

}  // namespace game
