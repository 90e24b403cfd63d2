/*
 * Turns a claim state into what a card shows. Each part is set again on each call, so a card can
 * go from any state to any other without keeping a glow or tick from before. The breathing runs
 * apart from that, frame by frame, and changes only the glow's own opacity.
 */
#include "game/quests/claim_look.h"

#include <cmath>
#include <numbers>

#include "engine/ui/button.h"

namespace game {

namespace {

constexpr engine::Color CLAIMED_TINT{0.55, 0.55, 0.55, 1};
constexpr engine::Color PLAIN_TINT{1, 1, 1, 1};

void show(engine::Control& card, const char* path, bool shown) {
    if (auto* node = card.get_node_as<engine::Control>(path)) node->set_visible(shown);
}

}  // namespace

void show_claim_state(engine::Control& card, ClaimState state, engine::Button* action) {
    if (action)
        action->set_variant(state == ClaimState::CLAIMABLE ? engine::ButtonVariant::PRIMARY
                                                           : engine::ButtonVariant::STANDARD);
    show(card, "%Glow", state == ClaimState::CLAIMABLE);
    show(card, "%RedPoint", state == ClaimState::CLAIMABLE);
    show(card, "%Tick", state == ClaimState::CLAIMED);
    card.set_modulate(state == ClaimState::CLAIMED ? CLAIMED_TINT : PLAIN_TINT);
}

const engine::ClassInfo& ClaimGlow::static_class_info() {
    static const engine::ClassInfo info("ClaimGlow", &engine::Panel::static_class_info());
    return info;
}

void ClaimGlow::process(double delta) {
    if (!is_visible()) return;
    // The phase is the fraction of a breath gone by, wrapped below 1. At 0.4 s it is 0.25 and the
    // opacity peaks at 1.0; at 1.2 s it is 0.75 and the opacity is lowest, 0.2.
    phase_ = std::fmod(phase_ + delta / PERIOD, 1.0);
    engine::Color tint = get_modulate();
    tint.a = 0.6 + 0.4 * std::sin(phase_ * 2 * std::numbers::pi);
    set_modulate(tint);
}

}  // namespace game
