/*
 * Scales the value to its unit, truncates it to a whole count of the last decimal place and builds
 * the digits from that integer.
 */
#include "engine/text/number_format.h"

#include <cmath>
#include <cstdint>

namespace engine {

std::string format_big_number(double value, int decimals) {
    if (!std::isfinite(value)) return "0";
    const bool negative = value < 0;
    double v = std::fabs(value);
    const char* unit = "";
    if (v >= 1e8) {
        v /= 1e8;
        unit = "亿";
    } else if (v >= 1e4) {
        v /= 1e4;
        unit = "万";
    } else {
        // With no decimals scale stays 1 and the trimming loop never runs, so 1200 keeps its
        // zeros.
        decimals = 0;
    }
    if (decimals < 0) decimals = 0;
    if (decimals > 6) decimals = 6;
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // The small epsilon keeps 1.2e8 / 1e8 * 10 = 11.999… from losing its last digit.
    const double scaled = std::floor(v * static_cast<double>(scale) + 1e-7);
    // Beyond this the cast to int64 would overflow.
    if (scaled > 9.2e18) return negative ? "-∞" : "∞";
    const auto n = static_cast<std::int64_t>(scaled);
    std::string out = std::to_string(n / scale);
    std::int64_t frac = n % scale;
    int digits = decimals;
    while (digits > 0 && frac % 10 == 0) {
        frac /= 10;
        --digits;
    }
    if (digits > 0) {
        // to_string drops leading zeros of the fraction: 120500 with two decimals gives n = 1205
        // and frac = 5, padded to "12.05万".
        std::string f = std::to_string(frac);
        out += '.';
        out.append(static_cast<std::size_t>(digits) - f.size(), '0');
        out += f;
    }
    // -0.5 truncates to 0 and shows without a sign.
    if (negative && out != "0") out.insert(out.begin(), '-');
    return out + unit;
}

}  // namespace engine
