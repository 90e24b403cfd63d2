// How the table enemies grow with the stage: their health is the row's times the stage's factor. The hero's
// strength comes from its level and its gear, and gear fills all ten slots within minutes and then improves
// slowly, so the factor climbs steeply over the first ten stages and flattens after twenty; it is anchored at a
// few stages, grows geometrically in between and by BEYOND per stage after the last anchor (docs/balance.md).
#pragma once

#include <cstdint>

namespace game::stage_growth {

struct Anchor {
    std::int64_t stage;
    double health;
};

inline constexpr Anchor ANCHORS[] = {{1, 1},    {3, 6},    {5, 50},    {8, 170},   {10, 260}, {12, 340},
                                     {15, 530}, {18, 800}, {20, 1000}, {25, 1600}, {30, 2250}};
inline constexpr double BEYOND = 1.05;

// The factor of a stage; stages below the first anchor take its factor.
double health_factor(std::int64_t stage);

}  // namespace game::stage_growth
