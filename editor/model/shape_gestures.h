// The editing gestures of the grid as operations on the shape. Each one
// either changes the shape and keeps it within the rules, or leaves it
// exactly as it was and says why, with the editor's message.
//
// The rules are checked with checkShapeRules, lines still being drawn (one
// or two points) allowed. A shape read from a file that already breaks a
// rule stays editable: an edit is accepted when it keeps every rule or
// breaks only the rule the shape broke before.
#pragma once

#include "editor/model/edit_shape.h"

#include <string>

struct EditOutcome {
    bool changed = false;
    std::string message; // UTF-8; empty when nothing needs saying
};

// "変更": point `number` dragged to `to`.
EditOutcome movePoint(EditShape& shape, int number, GridPoint to);

// "追加（n）", a drag from point `number` of a line of outer figure
// `outerNumber` (the outer figure itself or a window in it) to `at`: the new
// point follows the point dragged from, taking the number after it. When it
// would fit only before that point, the drag should have started at the
// point with the smaller number, and it is refused as out of order.
EditOutcome addPointAfter(EditShape& shape, int outerNumber, int number, GridPoint at);

// "追加（n）", a click at `at` away from the points: the first point of a new
// line. The line is outer figure `outerNumber` while the shape has none of
// that number, otherwise a window in it, whose points must lie inside it.
// No new line starts while another is still shorter than three points.
EditOutcome startLine(EditShape& shape, int outerNumber, GridPoint at);

// "削除": point `number` taken out. A figure of three points keeps them, and
// the shape's last point stays.
EditOutcome deletePoint(EditShape& shape, int number);

// The whole figure that holds point `number`, and with an outer figure the
// windows in it. The shape's last figure stays.
EditOutcome deleteFigure(EditShape& shape, int number);
