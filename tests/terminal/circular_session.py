#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes circular-session.txt: sin, cos and their reciprocals and tan of awkward arguments.

The Windows program's output of these lines must equal the Linux program's byte for byte
(scripts/test-windows.sh). sin x·2^53 and its fraction times 2^53 show every bit of sin x
at 16 digits. Usage: circular_session.py [LINES [SEED]] > circular-session.txt
"""
import math
import random
import sys

from mpmath import mp

mp.prec = 200


def near_half_pi_multiple(rng):
    """A double within an ulp or two of a multiple of π/2 below 2^53."""
    k = rng.randint(1, 10 ** rng.randint(1, 15))
    x = float(k * mp.pi / 2)
    return rng.choice([x, math.nextafter(x, math.inf), math.nextafter(x, -math.inf)])


def argument(rng, i):
    sign = rng.choice([1, -1])
    kind = i % 6
    if kind == 0:
        return rng.uniform(-4, 4)
    if kind == 1:
        return rng.uniform(-1e7, 1e7)
    if kind == 2:
        return sign * rng.uniform(1, 2) * 2.0 ** rng.randint(-30, 54)
    if kind == 3:
        return sign * near_half_pi_multiple(rng)
    if kind == 4:
        return sign * float(rng.randint(1, 10 ** 16))
    return sign * rng.uniform(1, 2) * 2.0 ** rng.randint(54, 1000)


def line(x):
    exact = "sin(x)*2^53;frac(sin(x)*2^53)*2^53;cos(x)*2^53;frac(cos(x)*2^53)*2^53"
    number = repr(x).replace("e+", "#").replace("e", "#")  # the engine's exponent sign
    return f"x={number};{exact};tan(x);cot(x);csc(x);sec(x)"


if __name__ == "__main__":
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 19)
    for i in range(count):
        print(line(argument(rng, i)))
