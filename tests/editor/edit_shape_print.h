// Readable test failures for the editor's shapes.
#pragma once

#include "editor/model/edit_shape.h"

#include <ostream>

// Googletest prints points and shapes in failures through these overloads; a shape of h0 1 with
// one triangle reads "h0 1 [2: 60,-20 90,-20 75,20]".
inline void PrintTo(const GridPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const EditShape& shape, std::ostream* out) {
    *out << "h0 " << shape.h0;
    for (const Figure& figure : shape.figures) {
        *out << " [" << figure.outerNumber << ":";
        for (const GridPoint& p : figure.points) {
            *out << " " << p.x << "," << p.y;
        }
        *out << "]";
    }
}
