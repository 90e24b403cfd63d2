// GachaOdds: the gacha page's odds (概率公示, node "GachaOdds" of "Scene/UI/Gacha"): for every pool the page offers,
// each entry with its chance per draw as published_odds gives it (the draw's own weights, shown to two decimals
// and adding up to 100 %), grouped by kind, and the rules of the draw: independent draws, no pity, a companion
// already owned turning into its memory. Built anew each time it opens. Owned by the page.
#pragma once

#include <cstdint>

#include "game/ui/page_host.h"

namespace game {

class GachaOdds : public PagePanel {
public:
    static constexpr const char* RULES =
        "每次祈愿独立抽取，十连祈愿即连续十次单抽，没有保底。\n已拥有的伙伴再次抽到时，转化为该伙伴的记忆 ×1。";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Built and shown, the pool `first` listed first.
    void open(std::int64_t first);

    void ready() override;

private:
    void add_pool(engine::Node& list, std::int64_t id);
};

}  // namespace game
