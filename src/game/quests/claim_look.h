// The look every claimable card shares (chain quest, daily quests, check-in days, online rewards): while its
// reward can be taken a gold glow breathes round it and a red dot sits on it; once taken it is greyed and ticked.
// The card's scene holds the unique nodes %Glow (a ClaimGlow), %RedPoint and %Tick; a missing one is skipped.
#pragma once

#include "engine/ui/panel.h"

namespace engine {
class Button;
}

namespace game {

enum class ClaimState { LOCKED, CLAIMABLE, CLAIMED };

// `action`, a button that stays pressable while locked (to say why not), is gold only while the reward waits.
void show_claim_state(engine::Control& card, ClaimState state, engine::Button* action = nullptr);

// A frame whose opacity rises and falls while shown, so a waiting reward catches the eye.
class ClaimGlow : public engine::Panel {
public:
    static constexpr double PERIOD = 1.6;  // seconds for one breath

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void process(double delta) override;

private:
    double phase_ = 0;
};

}  // namespace game
