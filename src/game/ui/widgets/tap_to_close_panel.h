// TapToClosePanel: the base of the notices (stat comparison, level-up summary): a box that pops in and goes with a
// press on its %CloseBtn (the comparison's covers the screen, the summary's only its box) or with Escape / Return.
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
