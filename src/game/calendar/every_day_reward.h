// EveryDayReward: the daily free draw (prefab "Scene/UI/EveryDayReward"), which the HUD opens on a new day. Its
// button spins a wheel over the base gacha pool: 50 weighted picks, each shown with a tick of sound, slowing down
// towards the last, which is granted with its popup. The draw stays pending (the HUD's saved flag) until the
// spin has ended, so quitting during the spin shows the panel again at the next start. Owned by the HUD; it
// removes itself after the draw.
#pragma once

#include <string_view>

#include "engine/scene/wait.h"
#include "engine/ui/control.h"
#include "game/rewards/reward.h"

namespace game {

class EveryDayReward : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/EveryDayReward";
    static constexpr int PICKS = 50;
    static constexpr int WHEEL_LIGHTS = 12;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The wait after pick `i` (0-based): short at first, longest before the last, about 5 s in all.
    static double pick_wait(int i);

    void ready() override;
    // The button: starts the spin, once.
    void pull();
    bool is_spinning() const { return spinning_; }

private:
    engine::Task spin();
    void show_pick(const Reward& reward, int i);
    void build_wheel();

    bool spinning_ = false;
};

}  // namespace game
