// CooldownSweep: the skill button's cooldown bar drawn as a clock sweep: a veil over the icon that the time left
// keeps covering, opening clockwise from twelve o'clock as the skill gets ready, with a gold hand at its edge. A
// TextureProgressBar in all else (maximum, value, fill picture), so the skill button sets it as any bar. Owned by
// its skill button.
#pragma once

#include "engine/ui/progress_bar.h"

namespace game {

class CooldownSweep : public engine::TextureProgressBar {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

protected:
    void draw_control(engine::Canvas& canvas) override;
};

}  // namespace game
