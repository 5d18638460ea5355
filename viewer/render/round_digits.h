// Derived values are compared after they have been written as decimal text
// with a fixed number of significant digits and read back, so that the
// comparisons of the layout and the occlusion test do not depend on the last
// bits of a double.
#pragma once

// The double obtained by writing `value` with `digits` significant digits
// (rounded to nearest, as the general "%.*g" conversion does) and reading
// that text back.
double roundToDigits(double value, int digits);
