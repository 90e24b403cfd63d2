// ForgeAffix: one prefix or suffix row of the forge (prefab "Scene/UI/ForgeAffix"): the lock button `LockBtn`,
// whose press flips `locked`, and the text `DescLabel`. It stands for one affix of the item the forge shows and,
// after a forge, shows what that affix became. Owned by the forge page's row list.
#pragma once

#include <string_view>

#include "engine/ui/control.h"
#include "game/items/affix_item.h"

namespace game {

class ForgeAffix : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/ForgeAffix";
    static constexpr const char* LOCK_ICON = "Assets/UI/Icons/Lock.svg";
    static constexpr const char* UNLOCK_ICON = "Assets/UI/Icons/UnLock.svg";
    static constexpr const char* EMPTY_TEXT = "空词缀";
    static constexpr const char* DROPPED_TEXT = "无";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const AffixItemPtr& get_current_affix() const { return current_affix_; }
    // Shows the affix's text, "空词缀" without one.
    void set_current_affix(AffixItemPtr affix);
    const AffixItemPtr& get_forged_affix() const { return forged_affix_; }
    bool is_locked() const { return locked_; }
    void set_locked(bool locked);

    // The row's result of a forge: the new affix and its text, or "无" when it was dropped (nullptr).
    void show_forged(AffixItemPtr affix);

    void ready() override;

private:
    void show_text(const std::string& text);

    AffixItemPtr current_affix_;
    AffixItemPtr forged_affix_;
    bool locked_ = false;
};

}  // namespace game
