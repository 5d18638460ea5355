// Drawing recorded for later. While nobody can see a memory bitmap's pixels
// (a frame being built before it is copied to a window), the fills, lines
// and copies drawn on it through its memory context are recorded, not
// rasterised. They are rasterised together once somebody can see the pixels:
// when the bitmap is copied from, its memory is handed out or drawn on
// otherwise, another bitmap starts a recording, or the record is full.
//
// Then the calls are rasterised from the last to the first, each writing
// only the pixels that no later call writes (a coverage mask), and the
// pixels no call writes get the bitmap's earlier colour. Every recorded call
// writes a set of pixels that depends on its geometry and the bitmap's size
// alone, each with a value of the call's own (a brush's or a pen's colour,
// or the pixel of a source that no call changes before the rasterising), so
// a pixel's final colour is that of the last call that writes it: exactly
// what drawing the calls one after another in their order leaves, with every
// pixel written once instead of once for every call that covers it. Without
// memory for the mask the calls are drawn in their order instead.
//
// A new bitmap is black without its memory being cleared: the clearing is
// the last step of its first rasterising, and only where no call wrote.
//
// Only a bitmap whose memory stays inside this module is recorded: one that
// was handed out (gdiBitmapPixels), drawn through a window context or made
// over memory from elsewhere is "exposed" and drawn on at once, and a copy
// is recorded only from such an unexposed source, whose every change comes
// through these calls and settles the recording that copies from it first.
// One bitmap is recorded at a time.
#pragma once

#include "platform/gdi/object_table.h"
#include "platform/gdi/raster_target.h"

#include <cstdint>

// Records drawing on `bitmap`, the bitmap of a memory context: false when it
// is not recorded (an exposed bitmap, a call too large for the record), and
// the caller draws at once through gdiWritableTarget. The points are in the
// bitmap's own coordinates. A fill is taken only with at most
// gdiFillInlineEdges edges, so that rasterising it can never fail.
bool gdiRecordFill(int bitmap, const POINT* points, const INT* counts, int contours,
                   int64_t pointCount, int fillMode, uint32_t pixel);
// The closed outline through the points, each side drawn as a line.
bool gdiRecordOutline(int bitmap, const POINT* points, int count, uint32_t pixel);
bool gdiRecordLine(int bitmap, POINT from, POINT to, uint32_t pixel);
bool gdiRecordCopy(int bitmap, int x, int y, int width, int height, int source, int sourceX,
                   int sourceY);

// A copy from the recording bitmap `source` into the bitmap of `to` (another
// one, settled here) without rasterising the record into the source's own memory: the
// recorded calls write the copied block straight into `dest`, each pixel
// once, and the record stays for whoever needs the source's pixels later
// (if nobody, as for a frame deleted after it is shown, they are never
// made). False, with nothing done, where that does not pay (a small
// bitmap, a single call) or `source` is not recording.
bool gdiCopyRecorded(const GdiDeviceContext& to, int x, int y, int width, int height, int source,
                     int sourceX, int sourceY);

// The pixels a drawing call through `dc` writes at once: its bitmap settled,
// and any recording that copies from it settled before it changes.
RasterTarget gdiWritableTarget(const GdiDeviceContext& dc);
// The same for a copy of the block (x, y, width, height) from `source` at
// (sourceX, sourceY) that is made at once: a blank bitmap is cleared only
// around the part the copy writes (all of it when the copy also takes
// pixels from `beyond` the source).
RasterTarget gdiCopyTarget(const GdiDeviceContext& dc, int x, int y, int width, int height,
                           const RasterTarget& source, int sourceX, int sourceY, bool beyond);
// A bitmap's pixels, settled, for a read without a context.
RasterTarget gdiReadableBitmap(int bitmap);
// The pixels a call reads through `dc` (a copy's source), settled.
RasterTarget gdiReadableTarget(const GdiDeviceContext& dc);

// Before a bitmap's memory is handed out for good: settled as for writing,
// and drawn on at once from now on.
void gdiExposeBitmap(int bitmap);

// Before a bitmap's memory is freed: a recording that copies from it is
// settled, its own recording forgotten.
void gdiBitmapFreeing(int bitmap);

// The outline of a polygon as Polygon draws its border: each side from one
// point to the next, its end point left out (the next side draws it).
void gdiStrokeOutline(const RasterTarget& target, const POINT* points, int count, uint32_t pixel);
