// Fly: the HUD page FLY (prefab "Scene/UI/Fly"), where the player trades the run for lasting gains. Locked until
// Master.unlocked_functions["fly"] is true (the FLY reward); then it shows, each time it is shown, a new price and
// what is lost, kept and gained. `%FlyBtn` asks to confirm, and Yes ascends: the points are granted (and kept
// with the ascension tree, so none are lost if the game ends now), the price paid, the ascension counted, the flag
// set and saved; once the slot's save is acknowledged the white-out leads to the ascension tree screen. Owned by
// the HUD's page container.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/wait.h"
#include "engine/ui/control.h"

namespace game {

class Fly : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/Fly";
    static constexpr const char* TITLE = "飞升";
    static constexpr const char* NOT_ENOUGH_TIP = "金币不足";
    static constexpr const char* CONFIRM_TITLE = "飞升";
    static constexpr const char* CONFIRM_TEXT = "确认飞升吗？";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_need_coins() const { return need_coins_; }
    // The lock state from Master.unlocked_functions: no "fly" entry keeps the look the page has.
    void update_ui();
    // A new price and the content lines, as when the page is shown.
    void show_offer();
    // The content's text for a price: the lines of the trade.
    static std::string content_text(std::int64_t fly_count, std::int64_t need_coins, std::int64_t points);
    // The button: the price checked, then the question.
    void fly();
    bool is_ascending() const { return ascending_; }

    void ready() override;

private:
    engine::Task ascend();

    std::int64_t need_coins_ = 0;
    bool ascending_ = false;
};

}  // namespace game
