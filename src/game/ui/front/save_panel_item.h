// SavePanelItem: one save slot on the main menu's slot panel (prefab "Scene/UI/SavePanelItem"): the saved hero's
// level and name read from the slot without loading it, and the way in ("进入") or to a new hero ("新建").
// A damaged slot shows as damaged and offers its backup ("恢复备份") when that is good, and its deletion.
// Deleting asks first. A name too wide for the room the buttons leave (older slots kept names of any length) is
// cut and ends in "…". Owned by the main menu scene.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace game {

class TesselSaver;

class SavePanelItem : public engine::Control {
public:
    static constexpr const char* EMPTY_NAME = "暂无存档";
    static constexpr const char* DAMAGED_NAME = "存档损坏";
    static constexpr const char* NEW_TEXT = "新建";
    static constexpr const char* ENTER_TEXT = "进入";
    static constexpr const char* RESTORE_TEXT = "恢复备份";
    // A used slot without a hero record (its level unknown) or without a stored name.
    static constexpr const char* UNKNOWN_LEVEL = "Lv. ?";
    static constexpr const char* UNNAMED = "未命名";
    static constexpr const char* DELETE_TITLE = "删除存档";
    static constexpr const char* ELLIPSIS = "…";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The save location of slot 1, 2 or 3; any other number is the root slot.
    static const std::string& location_of(std::int64_t slot, const TesselSaver& saver);

    std::int64_t get_slot() const { return slot_; }
    void set_slot(std::int64_t slot);
    const std::string& location() const;

    // Reads the slot again and shows what it holds.
    void refresh();
    // EnterBtn: into the world with the saved hero, on to the creation of a new one, or, for a damaged slot,
    // its backup restored in its place.
    void press_enter();
    // DelBtn: asks through EventBus.show_popup; confirmed, the slot is deleted and the entry shows it empty.
    void press_delete();

    engine::Signal<SavePanelItem> enter_game;
    engine::Signal<SavePanelItem> enter_creat;

    // The name as the slot holds it; the label may show it cut.
    const std::string& get_shown_name() const { return name_; }

    void ready() override;

protected:
    void arrange_children(engine::Canvas& metrics) override;

private:
    enum class Action { NONE, CREATE, ENTER, RESTORE };

    void show_name(const std::string& name);
    void delete_now();
    // Cuts the name label's text to the width the row leaves it.
    void fit_name(engine::Canvas& metrics);

    std::int64_t slot_ = 1;
    Action action_ = Action::CREATE;
    std::string name_;
    std::string fitted_name_;  // the name and the width fit_name() last cut for
    double fitted_width_ = -1;
};

}  // namespace game
