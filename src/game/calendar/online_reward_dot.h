// OnlineRewardDot: the red dot on the HUD's 在线 button, shown while some online reward waits to be taken. It
// follows the OnlineRewardBook; nothing is saved, since the book knows at every moment.
#pragma once

#include "engine/ui/panel.h"

namespace game {

class OnlineRewardDot : public engine::Panel {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void ready() override;
};

}  // namespace game
