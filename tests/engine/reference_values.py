#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the expected values of the engine's function and result tables from mpmath.

Every value is computed at 256 bits and rounded once to the nearest double, so it is the
correctly rounded answer and owes nothing to the engine's formulas or to the C library.
Run it (Debian: python3-mpmath) and paste its rows into FunctionsTest.cpp and ResultsTest.cpp;
the tolerance column there is set by hand, where the engine's libm-based result may be one ulp
from the correctly rounded value.
"""
import mpmath
from mpmath import mp, mpf

mp.prec = 256


def d(x):
    """A double given in the source, as an exact mpmath number."""
    return mpf(float(x))


PI = mp.pi
E = mp.e

# line -> the exact values it denotes (inputs written as decimals are first read as doubles).
FUNCTIONS = [
    ("exp(1)", [E]),
    ("log(1000)", [mpmath.log10(1000)]),
    ("log2(8)", [mpmath.log(8, 2)]),
    ("logb(8,2)", [mpmath.log(8, 2)]),
    ("sin(1)", [mpmath.sin(1)]),
    ("cot(1)", [mpmath.cot(1)]),
    ("sec(1)", [mpmath.sec(1)]),
    ("sin(0.259)", [mpmath.sin(d(0.259))]),
    ("cos(0.473)", [mpmath.cos(d(0.473))]),
    ("tan(0.08)", [mpmath.tan(d(0.08))]),
    ("sin(2.569)", [mpmath.sin(d(2.569))]),
    ("tan(0.7853981633974483)", [mpmath.tan(d(0.7853981633974483))]),
    ("tan(1.5707963267948)", [mpmath.tan(d(1.5707963267948))]),
    ("tan(71.969)", [mpmath.tan(d(71.969))]),  # quick evaluation undecided
    ("cos(237.988)", [mpmath.cos(d(237.988))]),
    ("sin(294.594)", [mpmath.sin(d(294.594))]),
    ("sin(75703)", [mpmath.sin(75703)]),
    ("csc(75703)", [mpmath.csc(75703)]),
    ("sin(355)", [mpmath.sin(355)]),
    ("sin(5419351)", [mpmath.sin(5419351)]),
    ("cos(42781604)", [mpmath.cos(42781604)]),
    ("sin(16777215.5)", [mpmath.sin(mpf(16777215.5))]),
    ("cos(16777216.5)", [mpmath.cos(mpf(16777216.5))]),
    ("cos(1#10)", [mpmath.cos(mpf(10) ** 10)]),
    ("sin(1#15)", [mpmath.sin(mpf(10) ** 15)]),
    ("tan(1#15)", [mpmath.tan(mpf(10) ** 15)]),
    ("cos(214112296674652)", [mpmath.cos(214112296674652)]),
    ("sin(1234567890123457)", [mpmath.sin(1234567890123457)]),
    ("acos(0.5)", [mpmath.acos(d(0.5))]),
    ("atan(1)", [mpmath.atan(1)]),
    ("acot(0)", [PI / 2]),
    ("acot(1#-13)", [PI / 2]),  # within the engine's 1e-12 of zero, taken as zero
    ("acot(-1)", [mpmath.atan(-1)]),  # the engine's branch: atan(1/x), in (-pi/2, pi/2)
    ("acsc(2)", [mpmath.acsc(2)]),
    ("deg(30)", [PI / 6]),
    ("dms(1,2,3)", [(1 + mpf(2) / 60 + mpf(3) / 3600) * PI / 180]),
    ("rpm(1)", [PI / 30]),
    ("grad(1)", [PI / 200]),
    ("todeg(1)", [180 / PI]),
    ("torpm(1)", [30 / PI]),
    ("tograd(1)", [200 / PI]),
    ("sinh(2)", [mpmath.sinh(2)]),
    ("coth(2)", [mpmath.coth(2)]),
    ("sech(2)", [mpmath.sech(2)]),
    ("tanh(0.5)", [mpmath.tanh(d(0.5))]),
    ("asinh(1)", [mpmath.asinh(1)]),
    ("atanh(0.5)", [mpmath.atanh(d(0.5))]),
    ("acoth(2)", [mpmath.acoth(2)]),
    ("asech(0.5)", [mpmath.asech(d(0.5))]),
    ("slope(3,4)", [mpmath.atan2(4, 3)]),
    ("slope(-1,0)", [PI]),
    ("slope(1,1)", [PI / 4]),
    ("vars(1,2,3,4)", [mpf(5) / 3]),
    ("qmean(1,2,3,4)", [mpmath.sqrt(mpf(30) / 4)]),
    ("stddevp(1,2,3,4)", [mpmath.sqrt(mpf(5) / 4)]),
    ("stddevs(1,2,3,4)", [mpmath.sqrt(mpf(5) / 3)]),
    ("hmean(1,2)", [mpf(4) / 3]),
    ("gmean(2,8)", [mpf(4)]),
    ("mean(1,1#100,-1#100)", [mpf(1) / 3]),
]

RESULTS = [
    ("2^3//1", [mpmath.sqrt(8)]),
    ("x=2;sin(x)\\u00B2", [2, mpmath.sin(2) ** 2]),
    ("2\\u03C0", [2 * PI]),
    ("2sin(1)", [2 * mpmath.sin(1)]),
    ("8/^2", [mpf(3)]),
    ("1.1^2", [d(1.1) ** 2]),
    ("1.1^-3", [d(1.1) ** -3]),
    ("1.1^5", [d(1.1) ** 5]),
    ("2^0.5", [mpmath.sqrt(2)]),
    ("30\\u00B0", [PI / 6]),
    ("\\u06F3\\u06F0\\u00B0", [PI / 6]),
    ("\\u0663\\u0660\\u00B0", [PI / 6]),
    ("euler", [E]),
    ("\\u03C0;pi", [PI, PI]),
    ("golden;silver;plastic",
     [(1 + mpmath.sqrt(5)) / 2, 1 + mpmath.sqrt(2),
      mpmath.findroot(lambda x: x**3 - x - 1, 1.3247)]),
    ("SIN(0.5)", [mpmath.sin(d(0.5))]),
]


# Arguments of the circular functions themselves: the edges of their reductions, huge ones, the
# double nearest a multiple of π/2 (6381956970095103·2^797), tiny and subnormal ones.
CIRCULAR = [
    5e-324,
    2.0 ** -27,
    float.fromhex("0x1.fffffffffffffp-28"),
    1e-8,
    float.fromhex("0x1.921fb54442d18p-1"),
    float.fromhex("0x1.921fb54442d19p-1"),
    2.0 ** 24 - 0.5,
    2.0 ** 24,
    1e22,
    6381956970095103 * 2.0 ** 797,
    1e300,
    float.fromhex("0x1.fffffffffffffp+1023"),
]


def nearest_double(x):
    with mp.workprec(53):
        return float(+mpf(x))


def row(line, values, braced):
    literals = ", ".join(nearest_double(v).hex() for v in values)
    return f'{{u"{line}", {{{literals}}}}},' if braced else f'{{u"{line}", {literals}}},'


if __name__ == "__main__":
    print("// FunctionsTest.cpp")
    for line, values in FUNCTIONS:
        print(row(line, values, braced=False))
    print("// CircularKernelTest.cpp")
    for x in CIRCULAR:
        values = [f(d(x)) for f in (mpmath.sin, mpmath.cos, mpmath.tan)]
        print(f'{{{x.hex()}, {", ".join(nearest_double(v).hex() for v in values)}}},')
    print("// ResultsTest.cpp")
    for line, values in RESULTS:
        print(row(line, values, braced=True))
