// StoreUi: the HUD page STORE (prefab "Scene/UI/StoreUi"), two tabs in `Tabs`: the skill store (SKILL_STORE,
// selected by `SkillShopBtn`) and the shard shop (SHARD_SHOP, `MoneyShopBtn`). Each time the page is shown every
// tab draws itself again. The skill store tab is a slot that shows the page registered under its name
// (`StoreTabSlot`); until one is, it says so. Owned by the HUD's page container.
#pragma once

#include <string_view>

#include "engine/ui/control.h"

namespace game {

class StoreUi : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/StoreUi";
    static constexpr const char* TITLE = "商店";
    enum class PAGE { SKILL_STORE = 0, SHARD_SHOP = 1 };

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    PAGE get_current_tab() const;
    void select_tab(PAGE tab);
    // Every tab draws itself again.
    void update_ui();

    void ready() override;
};

}  // namespace game
