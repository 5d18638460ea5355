#!/usr/bin/env python3
"""Writes sine_cases.txt: angles in radians with the doubles nearest to their
true sine and cosine, one case a line as hexadecimal doubles ("x sine cosine").

The true values come from exact rational arithmetic: pi to 2400 bits (Machin's
formula), the angle reduced by the nearest multiple of pi/2, both series
summed in 400-bit fixed point, and the result rounded to the nearest double
(Python rounds a fraction to a double exactly). The angles are the ones the
viewer's projection meets (whole degrees times the design's radians per
degree), random tilts, doubles next to multiples of pi/2 and magnitudes from
the smallest double to the largest.
"""
import math
import random
import struct
from fractions import Fraction

PI_BITS = 2400
FIXED_BITS = 400


def arctan_inverse(n, bits):
    x = (1 << bits) // n
    total, k, sign = x, 1, -1
    while x:
        x //= n * n
        k += 2
        total += sign * (x // k)
        sign = -sign
    return total


PI = Fraction(16 * arctan_inverse(5, PI_BITS + 20) - 4 * arctan_inverse(239, PI_BITS + 20),
              1 << (PI_BITS + 20))
HALF_PI = PI / 2


def fixed(value):
    return math.floor(value * (1 << FIXED_BITS))


def series(r, odd):
    """sin r (odd) or cos r in fixed point, |r| <= pi/4."""
    one = 1 << FIXED_BITS
    square = (r * r) >> FIXED_BITS
    term = r if odd else one
    total, n = term, 1 if odd else 0
    while term:
        term = -(term * square >> FIXED_BITS) // ((n + 1) * (n + 2))
        total += term
        n += 2
    return total


def tiny_sine_cosine(exact):
    """Exact series to x^13 for |x| < 2^-20, beyond the fixed point's reach."""
    s = sum(Fraction((-1) ** k, math.factorial(2 * k + 1)) * exact ** (2 * k + 1) for k in range(7))
    c = sum(Fraction((-1) ** k, math.factorial(2 * k)) * exact ** (2 * k) for k in range(7))
    return float(s), float(c)


def sine_cosine(x):
    if x == 0.0:
        return x, 1.0
    exact = Fraction(x)
    if abs(x) < 2.0 ** -20:
        return tiny_sine_cosine(exact)
    turns = round(exact / HALF_PI)
    r = fixed(exact - turns * HALF_PI)
    s = Fraction(series(r, True), 1 << FIXED_BITS)
    c = Fraction(series(r, False), 1 << FIXED_BITS)
    s, c = [(s, c), (c, -s), (-s, -c), (-c, s)][turns % 4]
    return float(s), float(c)


def next_up(x, steps):
    bits = struct.unpack("<q", struct.pack("<d", x))[0]
    return struct.unpack("<d", struct.pack("<q", bits + steps))[0]


def angles():
    radians_per_degree = 0.017453294444444444
    for degrees in range(-720, 721):
        yield degrees * radians_per_degree
    generator = random.Random(2026)
    for _ in range(300):
        yield generator.uniform(-1.6, 1.6)
    for _ in range(200):
        yield generator.uniform(-300.0, 300.0)
    for turns in list(range(1, 40)) + [1000, 123456, 2 ** 20, 2 ** 40 + 5, 10 ** 15]:
        nearest = float(turns * HALF_PI)
        for steps in (-1, 0, 1):
            yield next_up(nearest, steps)
    for exponent in range(-1074, 1024, 17):
        yield math.ldexp(generator.uniform(1.0, 2.0), exponent)
    yield from (5e-324, -5e-324, 2.2250738585072014e-308, 1e22, -1e22, 2.0 ** 1023,
                1.7976931348623157e308, math.pi / 4, -0.0)


def main():
    with open("sine_cases.txt", "w") as out:
        for x in angles():
            s, c = sine_cosine(x)
            out.write(f"{x.hex()} {s.hex()} {c.hex()}\n")


if __name__ == "__main__":
    main()
