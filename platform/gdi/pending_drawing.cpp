#include "platform/gdi/pending_drawing.h"

#include "platform/gdi/block_copy.h"
#include "platform/gdi/coverage_mask.h"
#include "platform/gdi/line_raster.h"
#include "platform/gdi/pixel_fill.h"
#include "platform/gdi/scan_fill.h"
#include "platform/gdi/surface.h"

#include <algorithm>
#include <cstring>

namespace {

enum class CallKind : uint8_t { Fill, Outline, Line, Copy };

// One recorded call; its points and contour counts lie in the shared stores.
struct RecordedCall {
    CallKind kind;
    uint8_t fillMode;
    uint32_t pixel;
    int32_t firstPoint;
    int32_t pointCount;
    int32_t firstCount;
    int32_t contourCount;
    int32_t source; // Copy: the source bitmap, and the block below
    int32_t x, y, width, height, sourceX, sourceY;
};

// Room for a frame of the largest scene (some 400 calls and 1500 points) many
// times over; a fuller record is rasterised and recording goes on.
constexpr int callCapacity = 1024;
constexpr int pointCapacity = 8192;
constexpr int countCapacity = 1024;
constexpr int sourceCapacity = 4;

RecordedCall calls[callCapacity];
POINT points[pointCapacity];
INT counts[countCapacity];
int callCount = 0;
int pointCount = 0;
int countCount = 0;
int sources[sourceCapacity];
int sourceCount = 0;
int recording = -1; // the bitmap whose calls are recorded, or -1

CoverageMask mask;

// A bitmap that fits a core's own cache (1 MiB) is drawn over and over at
// little cost; the mask pays off beyond it, where every pixel written again
// goes out to the shared cache or memory.
constexpr int64_t defaultReverseOrderPixels = int64_t(1) << 18;
int64_t reverseOrderPixels = defaultReverseOrderPixels;

RasterTarget targetOfBitmap(int bitmap) {
    const GdiObject& o = gdiObjectAt(bitmap);
    return RasterTarget{o.memory, o.width, o.height, 0, 0};
}

// The memory of the context's bitmap as it is, settled or not.
RasterTarget targetOfContext(const GdiDeviceContext& dc) {
    const GdiObject& o = gdiObjectAt(dc.bitmap);
    return RasterTarget{o.memory, o.width, o.height, dc.originX, dc.originY};
}

// Each side of the closed outline through the points, from one point to the
// next and from the last back to the first.
template <typename DrawSide> void forEachSide(const POINT* outline, int count, DrawSide drawSide) {
    for (int k = 0; k < count; ++k) {
        drawSide(outline[k], outline[k + 1 < count ? k + 1 : 0]);
    }
}

void forgetRecord() {
    recording = -1;
    callCount = pointCount = countCount = sourceCount = 0;
}

const POINT* pointsOf(const RecordedCall& c) {
    return points + c.firstPoint;
}

void drawCall(const RasterTarget& t, const RecordedCall& c) {
    switch (c.kind) {
    case CallKind::Fill:
        gdiFillContours(t, pointsOf(c), counts + c.firstCount, c.contourCount, c.fillMode, c.pixel);
        break;
    case CallKind::Outline:
        gdiStrokeOutline(t, pointsOf(c), c.pointCount, c.pixel);
        break;
    case CallKind::Line:
        gdiRasterLine(t, pointsOf(c)[0].x, pointsOf(c)[0].y, pointsOf(c)[1].x, pointsOf(c)[1].y,
                      c.pixel);
        break;
    case CallKind::Copy:
        gdiCopyBlock(t, c.x, c.y, c.width, c.height, targetOfBitmap(c.source), c.sourceX,
                     c.sourceY);
        break;
    }
}

void drawCallUncovered(const RasterTarget& t, const MaskedOutput& out, const RecordedCall& c) {
    switch (c.kind) {
    case CallKind::Fill:
        gdiFillUncovered(t, out, pointsOf(c), counts + c.firstCount, c.contourCount, c.fillMode,
                         c.pixel);
        break;
    case CallKind::Outline:
        forEachSide(pointsOf(c), c.pointCount, [&](POINT a, POINT b) {
            gdiRasterLineUncovered(t, out, a.x, a.y, b.x, b.y, c.pixel);
        });
        break;
    case CallKind::Line: {
        const POINT* ends = pointsOf(c);
        gdiRasterLineUncovered(t, out, ends[0].x, ends[0].y, ends[1].x, ends[1].y, c.pixel);
        break;
    }
    case CallKind::Copy:
        gdiCopyBlockUncovered(t, out, c.x, c.y, c.width, c.height, targetOfBitmap(c.source),
                              c.sourceX, c.sourceY);
        break;
    }
}

// Whether the record is rasterised last call first through the mask.
bool reversible(const GdiObject& o) {
    return int64_t{o.width} * o.height >= reverseOrderPixels && callCount > 1 &&
           CoverageMask::suits(o.width, o.height);
}

// The recorded calls from the last to the first, and then, for the pixels
// of rows [firstRow, endRow) and columns [firstColumn, endColumn) that no
// call wrote, the recording bitmap's earlier pixels: black for a blank one.
// The caller has reset the mask and covered in it what lies outside that
// block.
void drawReversed(const MaskedOutput& out, int64_t firstRow, int64_t endRow, int64_t firstColumn,
                  int64_t endColumn) {
    const GdiObject& o = gdiObjectAt(recording);
    const RasterTarget t = targetOfBitmap(recording);
    for (int i = callCount - 1; i >= 0; --i) {
        if (i == 0) {
            mask.endColumnSummary();
        }
        drawCallUncovered(t, out, calls[i]);
    }
    for (int64_t row = firstRow; row < endRow; ++row) {
        mask.claimSpan(row, firstColumn, endColumn, [&](int64_t a, int64_t b) {
            if (o.blank) {
                gdiFillPixels(out.at(row, a), size_t(b - a), 0);
            } else if (out.out != o.memory) {
                std::memcpy(out.at(row, a), o.memory + row * o.width + a,
                            size_t(b - a) * sizeof(uint32_t));
            }
        });
    }
}

// Rasterises the record into the recording bitmap's memory and ends it.
void rasteriseRecord() {
    GdiObject& o = gdiObjectAt(recording);
    const int64_t total = int64_t{o.width} * o.height;
    if (reversible(o) && mask.reset(o.width, o.height)) {
        drawReversed(MaskedOutput{&mask, o.memory, o.width, 0}, 0, o.height, 0, o.width);
    } else {
        if (o.blank) {
            gdiFillPixels(o.memory, size_t(total), 0);
        }
        const RasterTarget t = targetOfBitmap(recording);
        for (int i = 0; i < callCount; ++i) {
            drawCall(t, calls[i]);
        }
    }
    o.blank = false;
    forgetRecord();
}

// Makes the bitmap's memory hold its pixels.
void settle(int bitmap) {
    if (bitmap < 0) {
        return;
    }
    if (bitmap == recording) {
        rasteriseRecord();
        return;
    }
    GdiObject& o = gdiObjectAt(bitmap);
    if (o.blank) {
        gdiFillPixels(o.memory, size_t(int64_t{o.width} * o.height), 0);
        o.blank = false;
    }
}

bool copiesFrom(int bitmap) {
    return std::find(sources, sources + sourceCount, bitmap) != sources + sourceCount;
}

// Before the bitmap's memory changes other than by its own recording.
void settleForWriting(int bitmap) {
    gdiObjectAt(bitmap).untouched = false;
    if (copiesFrom(bitmap)) {
        rasteriseRecord();
    }
    settle(bitmap);
}

bool recordable(int bitmap) {
    const GdiObject& o = gdiObjectAt(bitmap);
    return o.kind == GdiKind::Bitmap && !o.exposed && !o.stock;
}

// Makes room for a call of `newPoints` points and `newCounts` counts in the
// record of `bitmap`, settling what is recorded as far as needed; false when
// even an empty record has no room.
bool makeRoom(int bitmap, int64_t newPoints, int newCounts) {
    if (newPoints > pointCapacity || newCounts > countCapacity) {
        return false;
    }
    gdiObjectAt(bitmap).untouched = false;
    if (recording != bitmap) {
        settle(recording);
        recording = bitmap;
    }
    if (callCount == callCapacity || pointCount + newPoints > pointCapacity ||
        countCount + newCounts > countCapacity) {
        rasteriseRecord();
        recording = bitmap;
    }
    return true;
}

RecordedCall& appendCall(CallKind kind, uint32_t pixel, const POINT* newPoints, int newPointCount) {
    RecordedCall& c = calls[callCount++];
    c = RecordedCall{};
    c.kind = kind;
    c.pixel = pixel;
    c.firstPoint = pointCount;
    c.pointCount = newPointCount;
    std::copy(newPoints, newPoints + newPointCount, points + pointCount);
    pointCount += newPointCount;
    return c;
}

} // namespace

void gdiSetReversedDrawingPixels(int64_t pixels) {
    reverseOrderPixels = pixels > 0 ? pixels : defaultReverseOrderPixels;
}

bool gdiRecordFill(int bitmap, const POINT* newPoints, const INT* newCounts, int contours,
                   int64_t newPointCount, int fillMode, uint32_t pixel) {
    if (!recordable(bitmap) || newPointCount > gdiFillInlineEdges ||
        !makeRoom(bitmap, newPointCount, contours)) {
        return false;
    }
    RecordedCall& c = appendCall(CallKind::Fill, pixel, newPoints, int(newPointCount));
    c.fillMode = uint8_t(fillMode);
    c.firstCount = countCount;
    c.contourCount = contours;
    std::copy(newCounts, newCounts + contours, counts + countCount);
    countCount += contours;
    return true;
}

bool gdiRecordOutline(int bitmap, const POINT* newPoints, int count, uint32_t pixel) {
    if (!recordable(bitmap) || !makeRoom(bitmap, count, 0)) {
        return false;
    }
    appendCall(CallKind::Outline, pixel, newPoints, count);
    return true;
}

bool gdiRecordLine(int bitmap, POINT from, POINT to, uint32_t pixel) {
    if (!recordable(bitmap) || !makeRoom(bitmap, 2, 0)) {
        return false;
    }
    const POINT ends[2] = {from, to};
    appendCall(CallKind::Line, pixel, ends, 2);
    return true;
}

bool gdiRecordCopy(int bitmap, int x, int y, int width, int height, int source, int sourceX,
                   int sourceY) {
    if (!recordable(bitmap) || !recordable(source) || source == bitmap) {
        return false;
    }
    // The source's pixels are settled now; from here on whatever would change
    // them settles this recording first.
    settle(source);
    if (!makeRoom(bitmap, 0, 0)) {
        return false;
    }
    if (!copiesFrom(source)) {
        if (sourceCount == sourceCapacity) {
            rasteriseRecord();
            recording = bitmap;
        }
        sources[sourceCount++] = source;
    }
    RecordedCall& c = appendCall(CallKind::Copy, 0, nullptr, 0);
    c.source = source;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.sourceX = sourceX;
    c.sourceY = sourceY;
    return true;
}

bool gdiCopyRecorded(const GdiDeviceContext& to, int x, int y, int width, int height, int source,
                     int sourceX, int sourceY) {
    if (source != recording || to.bitmap == source || !reversible(gdiObjectAt(source))) {
        return false;
    }
    const RasterTarget dest = gdiWritableTarget(to);
    if (source != recording) {
        return false; // settling the destination rasterised the record: it copies from there
    }
    const GdiObject& o = gdiObjectAt(source);
    const RasterTarget from = targetOfBitmap(source);
    GdiClippedBlock block;
    if (!gdiClipBlock(dest, x, y, width, height, from, sourceX, sourceY, block)) {
        return true; // nothing of the source lands in the destination
    }
    if (!mask.reset(o.width, o.height)) {
        return false;
    }
    // Only the block is wanted: everything around it counts as written.
    const int64_t firstRow = block.from / o.width;
    const int64_t firstColumn = block.from % o.width;
    const int64_t endRow = firstRow + block.rows;
    const int64_t endColumn = firstColumn + block.columns;
    auto nothing = [](int64_t, int64_t) {};
    for (int64_t row = 0; row < o.height; ++row) {
        if (row < firstRow || row >= endRow) {
            mask.claimSpan(row, 0, o.width, nothing);
        } else {
            mask.claimSpan(row, 0, firstColumn, nothing);
            mask.claimSpan(row, endColumn, o.width, nothing);
        }
    }
    // Source pixel (x, r) lands at block.to + (r - firstRow) * dest width +
    // (x - firstColumn).
    const MaskedOutput out{&mask, dest.pixels, dest.width,
                           block.to - firstRow * dest.width - firstColumn};
    drawReversed(out, firstRow, endRow, firstColumn, endColumn);
    return true;
}

RasterTarget gdiWritableTarget(const GdiDeviceContext& dc) {
    settleForWriting(dc.bitmap);
    return targetOfContext(dc);
}

RasterTarget gdiReadableBitmap(int bitmap) {
    settle(bitmap);
    return targetOfBitmap(bitmap);
}

RasterTarget gdiCopyTarget(const GdiDeviceContext& dc, int x, int y, int width, int height,
                           const RasterTarget& source, int sourceX, int sourceY, bool beyond) {
    GdiObject& o = gdiObjectAt(dc.bitmap);
    GdiClippedBlock block;
    const RasterTarget t = targetOfContext(dc);
    if (!o.blank || beyond || dc.bitmap == recording ||
        !gdiClipBlock(t, x, y, width, height, source, sourceX, sourceY, block)) {
        return gdiWritableTarget(dc);
    }
    // Cleared around the block, which the copy writes whole. No recording
    // copies from a blank bitmap: a recorded copy settles its source first.
    o.untouched = false;
    const int64_t firstRow = block.to / o.width;
    const int64_t firstColumn = block.to % o.width;
    gdiFillPixels(o.memory, size_t(firstRow * o.width), 0);
    for (int64_t row = firstRow; row < firstRow + block.rows; ++row) {
        gdiFillPixels(o.memory + row * o.width, size_t(firstColumn), 0);
        gdiFillPixels(o.memory + row * o.width + firstColumn + block.columns,
                      size_t(o.width - firstColumn - block.columns), 0);
    }
    const int64_t endRow = firstRow + block.rows;
    gdiFillPixels(o.memory + endRow * o.width, size_t((o.height - endRow) * o.width), 0);
    o.blank = false;
    return t;
}

RasterTarget gdiReadableTarget(const GdiDeviceContext& dc) {
    settle(dc.bitmap);
    return targetOfContext(dc);
}

void gdiExposeBitmap(int bitmap) {
    settleForWriting(bitmap);
    gdiObjectAt(bitmap).exposed = true;
}

void gdiBitmapFreeing(int bitmap) {
    if (copiesFrom(bitmap)) {
        rasteriseRecord();
    }
    if (bitmap == recording) {
        forgetRecord();
    }
}

void gdiStrokeOutline(const RasterTarget& t, const POINT* outline, int count, uint32_t pixel) {
    forEachSide(outline, count,
                [&](POINT a, POINT b) { gdiRasterLine(t, a.x, a.y, b.x, b.y, pixel); });
}
