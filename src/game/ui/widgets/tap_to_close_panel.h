// TapToClosePanel: the base of the full-screen notices (stat comparison, level-up summary): a box that pops in
// over a light dim and goes with one press anywhere (its full-size %CloseBtn) or with Escape / Return.
// Owned by the container it is added to.
#pragma once

#include "engine/ui/control.h"

namespace game {

class TapToClosePanel : public engine::Control {
public:
    void close();

    void ready() override;
    void unhandled_input(engine::InputEvent& event) override;
};

}  // namespace game
