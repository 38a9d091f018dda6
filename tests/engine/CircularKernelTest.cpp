// SPDX-License-Identifier: GPL-3.0-or-later
// sin, cos and tan over the whole range of doubles, bit for bit against the correctly rounded
// values of reference_values.py: the edges of the reductions, huge arguments and the double
// nearest a multiple of π/2, which the engine's trigonometric functions never pass on (they give
// exact zeros there), and tiny ones.

#include "engine/CircularKernel.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>
#include <limits>

namespace mec::test {
namespace {

struct CircularCase {
    double x;
    double sin;
    double cos;
    double tan;
};

void PrintTo(const CircularCase& c, std::ostream* os) {
    *os << std::hexfloat << c.x;
}

class CircularValues : public testing::TestWithParam<CircularCase> {};

// sin and tan are odd and cos is even, so -x checks the other sign's path.
TEST_P(CircularValues, AreCorrectlyRounded) {
    const CircularCase& c = GetParam();
    for (const double sign : {1.0, -1.0}) {
        const double x = sign * c.x;
        EXPECT_TRUE(sameValue(circular::Sin(x), sign * c.sin)) << show(circular::Sin(x));
        EXPECT_TRUE(sameValue(circular::Cos(x), c.cos)) << show(circular::Cos(x));
        EXPECT_TRUE(sameValue(circular::Tan(x), sign * c.tan)) << show(circular::Tan(x));
    }
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

const CircularCase Cases[] = {
    {0.0, 0.0, 1, 0.0},
    {Inf, NaN, NaN, NaN},
    {NaN, NaN, NaN, NaN},
    {0x0.0000000000001p-1022, 0x0.0000000000001p-1022, 0x1.0000000000000p+0,
     0x0.0000000000001p-1022},
    {0x1.0000000000000p-27, 0x1.0000000000000p-27, 0x1.0000000000000p+0, 0x1.0000000000000p-27},
    {0x1.fffffffffffffp-28, 0x1.fffffffffffffp-28, 0x1.0000000000000p+0, 0x1.fffffffffffffp-28},
    {0x1.5798ee2308c3ap-27, 0x1.5798ee2308c3ap-27, 0x1.0000000000000p+0, 0x1.5798ee2308c3ap-27},
    {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1, 0x1.fffffffffffffp-1},
    {0x1.921fb54442d19p-1, 0x1.6a09e667f3bcdp-1, 0x1.6a09e667f3bccp-1, 0x1.0000000000001p+0},
    {0x1.ffffff0000000p+23, -0x1.f804285107093p-1, 0x1.684222ce7cf42p-3, -0x1.66278f3bb49a3p+2},
    {0x1.0000000000000p+24, -0x1.8f22f8433d6eep-1, 0x1.40ad67f3f0c9ap-1, -0x1.3ea28271a9beap+0},
    {0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1, 0x1.0be2cef01c8f4p-1, -0x1.a0f79c1b6b257p+0},
    {0x1.6ac5b262ca1ffp+849, 0x1.0000000000000p+0, -0x1.14ae72e6ba22fp-61, -0x1.d9ba9a7975636p+60},
    {0x1.7e43c8800759cp+996, -0x1.a2c16b010e385p-1, -0x1.2699022adc4c1p-1, 0x1.6be411f37ac77p+0},
    {0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8, -0x1.fffe62ecfab75p-1, -0x1.4530cfe729484p-8},
};
INSTANTIATE_TEST_SUITE_P(Table, CircularValues, testing::ValuesIn(Cases));

} // namespace
} // namespace mec::test
