/*
 * Runs format_big_number over a table of values and compares the exact text it returns.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Case {
    double value;
    const char* text;
};

class BigNumbers : public ::testing::TestWithParam<Case> {};

// Digits past the first decimal are cut, not rounded: 129999 is 12.9999万 and gives 12.9万. A value
// cut to zero also loses its sign, so -0.5 gives 0.
TEST_P(BigNumbers, UseWanAndYiAndNeverRoundUp) {
    EXPECT_EQ(engine::format_big_number(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, BigNumbers,
                         ::testing::Values(Case{0, "0"}, Case{9999, "9999"}, Case{9999.9, "9999"}, Case{10000, "1万"},
                                           Case{123000, "12.3万"}, Case{129999, "12.9万"}, Case{99999999, "9999.9万"},
                                           Case{100000000, "1亿"}, Case{120000000, "1.2亿"}, Case{-15000, "-1.5万"},
                                           Case{-0.5, "0"}, Case{std::numeric_limits<double>::quiet_NaN(), "0"}));

}  // namespace
