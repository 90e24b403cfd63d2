// Numbers for the player: below ten thousand as they are, from 10000 on with 万 (ten thousand) and from
// 100000000 on with 亿 (a hundred million), e.g. "12.3万". Pure function.
#pragma once

#include <string>

namespace engine {

// Truncates toward zero (never rounds up): a balance of 129999 shows "12.9万", not "13万", so the screen never
// promises more than the player has. Trailing zeros go ("1万", not "1.0万"); below 10000 only the integer part
// shows. Negative values keep their sign.
std::string format_big_number(double value, int decimals = 1);

}  // namespace engine
