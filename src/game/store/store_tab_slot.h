// StoreTabSlot: a tab of the store whose page another system provides. `page_scene` names the prefab; when the
// data folder holds it, the slot shows it, else a short note. A page that should redraw whenever the store is
// shown implements StoreTab. Owned by the store's tab container.
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace game {

class StoreTab {
public:
    virtual ~StoreTab() = default;
    virtual void update_ui() = 0;
};

class StoreTabSlot : public engine::Control, public StoreTab {
public:
    static constexpr const char* MISSING_TEXT = "暂未开放";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_page_scene() const { return page_scene_; }
    void set_page_scene(const std::string& scene) { page_scene_ = scene; }
    // The page shown; nullptr while none is registered.
    engine::Control* get_page() const;

    void update_ui() override;

    void ready() override;

private:
    std::string page_scene_;
};

}  // namespace game
