// The sine and cosine of the projection, the same to the last bit on every
// system. The C libraries differ in the last bit of some results (one
// system's cosine of 90 degrees is dozens of units of the last place away
// from another's), and a projected point that lies on a pixel boundary or a
// rounded comparison of the occlusion test could then come out differently
// in the Windows program and glyphix-render. These are the doubles nearest
// to the true values, worked out with the basic operations alone, which
// every system rounds alike.
#pragma once

struct SineCosine {
    double sine;
    double cosine;
};

// Both values for an angle in radians; NaN for an infinite or NaN angle.
SineCosine sineCosineOf(double radians);
