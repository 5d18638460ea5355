#include "platform/gdi/trace.h"

#include "platform/gdi/object_table.h"
#include "platform/gdi/trace_record.h"

#include <charconv>
#include <cstring>
#include <string>

bool gdiTraceActive = false;

namespace {

GdiTraceSink traceSink = nullptr;
void* traceContext = nullptr;
std::string lineText; // reused, so a traced call allocates only while it grows

void appendNumber(long long value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    lineText.push_back(' ');
    lineText.append(digits, end);
}

void appendColour(COLORREF colour) {
    static const char hex[] = "0123456789abcdef";
    char text[7] = {};
    int channels[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    for (int i = 0; i < 3; ++i) {
        text[2 * i] = hex[channels[i] >> 4];
        text[2 * i + 1] = hex[channels[i] & 15];
    }
    lineText.push_back(' ');
    lineText.append(text, 6);
}

void appendPoints(const POINT* points, long long count) {
    for (long long i = 0; i < count; ++i) {
        appendNumber(points[i].x);
        appendNumber(points[i].y);
    }
}

void emit(const char* line) {
    traceSink(line, traceContext);
}

// The lines a memory context's drawing waits in: those of its bitmap, or,
// while it holds the shared 1 x 1 bitmap (a frame whose own bitmap could not
// be made), its own, which go when the context is deleted.
std::string& heldLinesOf(GdiDeviceContext& context) {
    if (context.bitmap == gdiDefaultBitmapIndex)
        return context.traceLines;
    return gdiObjectAt(context.bitmap).traceLines;
}

// A window context's line is written now; a memory context's line waits
// until its frame is shown in a window.
void route(int dc) {
    GdiDeviceContext& context = gdiDeviceContextAt(dc);
    if (context.kind == GdiKind::WindowDC) {
        emit(lineText.c_str());
        return;
    }
    std::string& held = heldLinesOf(context);
    held.append(lineText);
    held.push_back('\n');
}

void writeHeldLines(std::string& held) {
    size_t start = 0;
    while (start < held.size()) {
        size_t end = held.find('\n', start);
        held[end] = '\0';
        emit(held.c_str() + start);
        start = end + 1;
    }
    held.clear();
}

// Whether a block copied from a memory context shows its frame: the whole
// bitmap from (0, 0). A context still holding the shared 1 x 1 bitmap shows a
// frame whose bitmap could not be made, a block of any size from (0, 0): the
// size the frame was asked for, of which the copy takes the one pixel there.
bool showsFrame(int dc, int x, int y, int width, int height) {
    const GdiDeviceContext& context = gdiDeviceContextAt(dc);
    if (x != 0 || y != 0)
        return false;
    if (context.bitmap == gdiDefaultBitmapIndex)
        return width >= 1 && height >= 1;
    const GdiObject& bitmap = gdiObjectAt(context.bitmap);
    return width == bitmap.width && height == bitmap.height;
}

} // namespace

void gdiSetTraceSink(GdiTraceSink sink, void* context) {
    traceSink = sink;
    traceContext = context;
    gdiTraceActive = sink != nullptr;
    // A new recording starts clean: nothing held from before is written.
    // Only live records hold lines; freed ones hold no memory.
    for (int i = 0; i < gdiObjectCapacity; ++i) {
        std::string& held = gdiObjectAt(i).traceLines;
        if (!held.empty())
            std::string().swap(held);
    }
    for (int i = 0; i < gdiDeviceContextCapacity; ++i) {
        std::string& held = gdiDeviceContextAt(i).traceLines;
        if (!held.empty())
            std::string().swap(held);
    }
}

void gdiTraceMark(const char* line) {
    if (gdiTraceActive && line != nullptr)
        emit(line);
}

void gdiTraceNameSource(HDC dc, const char* name) {
    int index = gdiFindDeviceContext(dc);
    if (index < 0)
        return;
    char* slot = gdiDeviceContextAt(index).traceName;
    size_t capacity = sizeof gdiDeviceContextAt(index).traceName;
    slot[0] = '\0';
    if (name != nullptr)
        std::strncat(slot, name, capacity - 1);
}

void gdiTracePolygon(int dc, COLORREF brush, const POINT* points, int count) {
    lineText.assign("polygon");
    appendColour(brush);
    appendPoints(points, count);
    route(dc);
}

void gdiTraceRegion(int dc, COLORREF brush, int region) {
    const GdiObject& r = gdiObjectAt(region);
    lineText.assign("region");
    appendColour(brush);
    appendNumber((long long)r.region.contourCount);
    for (int c = 0; c < r.region.contourCount; ++c)
        appendNumber(r.region.counts()[c]);
    appendPoints(r.region.points(), (long long)r.region.pointCount);
    route(dc);
}

void gdiTraceLine(int dc, POINT from, POINT to) {
    lineText.assign("line");
    appendNumber(from.x);
    appendNumber(from.y);
    appendNumber(to.x);
    appendNumber(to.y);
    route(dc);
}

// A copy names its source: "copy NAME" for a named context, "copy window"
// for a window's context, and "copy memory" for any other memory context,
// except that a memory context's frame copied to a window writes the "frame"
// line and then the lines held for it.
void gdiTraceCopy(int dest, int x, int y, int width, int height, int source, int sourceX,
                  int sourceY) {
    GdiDeviceContext& from = gdiDeviceContextAt(source);
    const GdiDeviceContext& to = gdiDeviceContextAt(dest);
    if (from.traceName[0] == '\0' && from.kind == GdiKind::MemoryDC &&
        to.kind == GdiKind::WindowDC && showsFrame(source, sourceX, sourceY, width, height)) {
        lineText.assign("frame");
        appendNumber(width);
        appendNumber(height);
        appendNumber(x);
        appendNumber(y);
        emit(lineText.c_str());
        writeHeldLines(heldLinesOf(from));
        return;
    }
    lineText.assign("copy ");
    if (from.traceName[0] != '\0')
        lineText.append(from.traceName);
    else
        lineText.append(from.kind == GdiKind::WindowDC ? "window" : "memory");
    appendNumber(sourceX);
    appendNumber(sourceY);
    route(dest);
}
