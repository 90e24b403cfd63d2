// TesselConst: the enumerations of the buff runtime. Stateless constants; the numbers are the ones the
// data tables and saves store, so members keep their order from 0.
#pragma once

namespace game::TesselConst {

// How one compute value changes its target property; the arithmetic is in docs/buffs.md.
enum class COMPUTE_TYPE : int {
    MORE = 0,              // percentage, adds up with other MORE values (0.3 -> +3 %)
    INCREASE = 1,          // flat, added to the base before any percentage
    COMPLEX_MORE = 2,      // percentage that multiplies on its own
    COMPLEX_INCREASE = 3,  // flat, added after every percentage
};

inline constexpr int COMPUTE_TYPE_COUNT = 4;

}  // namespace game::TesselConst
