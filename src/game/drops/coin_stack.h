// CoinStack: the coin burst where an enemy died (prefab "Scene/Perfabs/Maps/CoinStack", added to the world).
// On entering it plays CollectCoin and slides its coins `Coin1`, `Coin2`, `Coin3` out one after another,
// 0.4 s each, then removes itself (1.2 s). Owned by the world.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node2d.h"

namespace game {

class CoinStack : public engine::Node2D {
public:
    static constexpr double MOVE_SECONDS = 0.4;
    struct Move {
        const char* coin;
        engine::Vec2 to;  // local position
    };
    static constexpr std::array<Move, 3> MOVES{{{"Coin1", {80, -24}}, {"Coin2", {-71, -26}}, {"Coin3", {-22, -27}}}};

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // A missing coin keeps its turn empty, so the burst always lasts 1.2 s.
    void ready() override;
};

}  // namespace game
