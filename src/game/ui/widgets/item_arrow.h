// ItemArrow: an icon-and-count chip that can be pressed (prefab "Scene/UI/ItemArrow"): the companion panel's
// experience books, reward and cost rows. The creator sets id, icon_path and desc before adding it (or later:
// the chip follows). Owned by the row that holds it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/control.h"

namespace game {

class ItemArrow : public engine::Control {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_id() const { return id_; }
    void set_id(std::int64_t id) { id_ = id; }
    const std::string& get_icon_path() const { return icon_path_; }
    void set_icon_path(const std::string& path);
    const std::string& get_desc() const { return desc_; }
    void set_desc(const std::string& desc);

    engine::Signal<ItemArrow> pressed;

    void ready() override;

private:
    void apply();

    std::int64_t id_ = 0;
    std::string icon_path_;
    std::string desc_;
};

}  // namespace game
