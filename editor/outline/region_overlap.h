// How well two regions agree: the areas of each, and of what they have in
// common, computed exactly (up to rounding) by cutting the plane into bands
// between the heights of all corners and crossings, in each of which every
// region is a row of trapezoids.
#pragma once

#include "editor/outline/outline.h"

#include <vector>

enum class FillRule {
    NonZero, // inside where the rings wind around a point at all, as fonts fill
    EvenOdd, // inside where an odd number of rings surround it, as the viewer fills a cap
};

struct RegionOverlap {
    double first = 0;
    double second = 0;
    double both = 0;
    // Intersection over union: 1 for equal regions, 0 for regions apart
    // (and for two empty ones).
    double intersectionOverUnion() const;
};

RegionOverlap regionOverlap(const std::vector<Ring>& first, FillRule firstRule,
                            const std::vector<Ring>& second, FillRule secondRule);
