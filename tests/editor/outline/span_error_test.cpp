// What an edge loses against the outline it stands for: the area between
// them, the pieces on both sides of the edge counted alike.
#include "editor/outline/span_error.h"

#include <gtest/gtest.h>

namespace {

TEST(SpanError, AreaBetweenAnEdgeAndItsPath) {
    const struct {
        const char* name;
        Ring path; // the points between the edge's ends (0, 0) and (10, 0)
        double area;
    } cases[] = {
        {"the path on the edge", {{5, 0}}, 0},
        {"a bump", {{5, 4}}, 20},
        {"a dent", {{5, -4}}, 20},
        {"a bump and a dent do not cancel", {{2.5, 2}, {5, 0}, {7.5, -2}}, 10},
        {"crossing between points", {{2.5, 2}, {7.5, -2}}, 10},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(spanError({0, 0}, {10, 0}, c.path, 0, static_cast<int>(c.path.size())), c.area,
                    1e-12)
            << c.name;
    }
    // An edge without length: the path's own area.
    EXPECT_NEAR(spanError({0, 0}, {0, 0}, Ring{{10, 0}, {10, 10}, {0, 10}}, 0, 3), 100, 1e-12);
}

} // namespace
