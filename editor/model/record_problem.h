// What keeps a record of the file from being a shape the viewer draws, in a
// few words for the shape list.
//
// A record beyond the viewer's capacity (more than 45 points, more than 13
// figures, a name longer than 9 bytes) is never written: the viewer would
// cut or refuse it. Any other record outside the shape model (too few
// points, figures that do not cover the points, missing numbers, ...) is
// one the viewer reads and leaves empty; it is kept as it stands.
#pragma once

#include "viewer/shapes/shape_record.h"

#include <string>
#include <string_view>

struct RecordProblem {
    enum Kind {
        None,
        BeyondCapacity, // never written
        OutsideModel,   // kept as it stands, not editable
    } kind = None;
    // UTF-8, such as "50 ポイント", "14 図形", "名前 11 バイト", several
    // joined by "・"; empty for None.
    std::string text;
};

// The problem of a record's value text as the file holds it.
RecordProblem recordProblem(std::string_view value);
// The same, for a value already read into `parsed` (parseShapeRecord of the
// whole value).
RecordProblem recordProblem(std::string_view value, const ShapeRecord& parsed);
