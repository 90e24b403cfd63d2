// CheckInItem: one day of the seven-day check-in page (prefab "Scene/UI/CheckInItem"), chosen by its exported
// `current_day` (0 to 6): "第 n 天", the day's rewards, and the button that claims them, with when the day opens
// while it is still locked. It shows what the CheckInBook holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace game {

class CheckInItem : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/CheckInItem";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_current_day() const { return current_day_; }
    void set_current_day(std::int64_t day);

    void ready() override;
    void process(double delta) override;
    void update_ui();
    // The claim button.
    void get_reward();

private:
    std::int64_t current_day_ = 0;
    double since_update_ = 0;
};

// "还需 5 小时" or "还需 12 分钟": how long until a locked day (or reward) opens; seconds round up to a minute.
std::string wait_text(std::int64_t seconds);

}  // namespace game
