// What an edge of the shape loses against the glyph: the area between the
// straight edge and the part of the glyph's outline it stands for.
#pragma once

#include "editor/outline/outline.h"

// The area between the straight edge from `from` to `to` and the path from
// `from` through `count` points of `ring` from index `first` on (wrapping
// round) to `to`. Where the path crosses the edge's line the pieces on
// either side count alike, so this is the area by which edge and path
// differ as long as the path crosses the line only within the edge. Summed
// over a shape's edges, it bounds the area by which shape and glyph
// differ, and equals it where the pieces do not overlap.
double spanError(OutlinePoint from, OutlinePoint to, const Ring& ring, int first, int count);
