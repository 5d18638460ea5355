#include "platform/gdi/object_table.h"

#include "platform/gdi/colour.h"
#include "platform/gdi/pending_drawing.h"

#include <cstring>

namespace {

static_assert(sizeof(uintptr_t) >= 8, "handles pack a 32-bit generation above kind and index");

// Handle layout: bits 0-15 table index, bits 16-19 kind tag, bits 24-55 the
// slot's generation. Generations start at 1, so no handle is ever null.
constexpr unsigned kindShift = 16;
constexpr unsigned generationShift = 24;
constexpr uintptr_t indexMask = 0xffff;
constexpr uintptr_t kindMask = 0xf;
constexpr uintptr_t deviceContextTag = 0xf;

GdiObject objects[gdiObjectCapacity];
GdiDeviceContext deviceContexts[gdiDeviceContextCapacity];
bool stockMade = false;
int nextObjectSlot = gdiDefaultBitmapIndex + 1; // where the search for a free record starts
int nextDeviceContextSlot = 0;
uint32_t defaultBitmapPixel = 0;

uintptr_t packHandle(uint32_t generation, uintptr_t tag, int index) {
    return (uintptr_t(generation) << generationShift) | (tag << kindShift) | uintptr_t(index);
}

void makeStockPaint(int index, GdiKind kind, COLORREF colour, bool paintsNothing) {
    GdiObject& o = objects[index];
    o.kind = kind;
    o.stock = true;
    o.colour = colour;
    o.pixel = gdiPixelOf(colour);
    o.paintsNothing = paintsNothing;
}

// The fonts of a Japanese Windows: the system font and the one of the
// shell's controls.
void makeStockFont(int index, LONG height, LONG weight, const char* face) {
    GdiObject& o = objects[index];
    o.kind = GdiKind::Font;
    o.stock = true;
    o.font = LOGFONTA{};
    o.font.lfHeight = height;
    o.font.lfWeight = weight;
    o.font.lfCharSet = SHIFTJIS_CHARSET;
    std::strncpy(o.font.lfFaceName, face, LF_FACESIZE - 1);
}

void makeStockObjects() {
    stockMade = true;
    makeStockPaint(WHITE_BRUSH, GdiKind::Brush, RGB(255, 255, 255), false);
    makeStockPaint(LTGRAY_BRUSH, GdiKind::Brush, RGB(192, 192, 192), false);
    makeStockPaint(GRAY_BRUSH, GdiKind::Brush, RGB(128, 128, 128), false);
    makeStockPaint(DKGRAY_BRUSH, GdiKind::Brush, RGB(64, 64, 64), false);
    makeStockPaint(BLACK_BRUSH, GdiKind::Brush, RGB(0, 0, 0), false);
    makeStockPaint(NULL_BRUSH, GdiKind::Brush, 0, true);
    makeStockPaint(WHITE_PEN, GdiKind::Pen, RGB(255, 255, 255), false);
    makeStockPaint(BLACK_PEN, GdiKind::Pen, RGB(0, 0, 0), false);
    makeStockPaint(NULL_PEN, GdiKind::Pen, 0, true);
    makeStockFont(SYSTEM_FONT, 16, FW_NORMAL, "System");
    makeStockFont(DEFAULT_GUI_FONT, -12, FW_NORMAL, "MS UI Gothic");
    // The 1 x 1 bitmap of fresh memory contexts is shared by all of them,
    // as GDI's is, so any number of contexts may hold it at once.
    GdiObject& bitmap = objects[gdiDefaultBitmapIndex];
    bitmap.kind = GdiKind::Bitmap;
    bitmap.stock = true;
    bitmap.memory = &defaultBitmapPixel;
    bitmap.exposed = true;
    bitmap.width = 1;
    bitmap.height = 1;
}

void ensureStock() {
    if (!stockMade)
        makeStockObjects();
}

void bumpGeneration(uint32_t& generation) {
    generation = generation + 1 == 0 ? 1 : generation + 1;
}

void freeObject(int index) {
    GdiObject& o = objects[index];
    if (o.kind == GdiKind::Bitmap)
        gdiBitmapFreeing(index);
    if (o.kind == GdiKind::Bitmap && o.releasePixels != nullptr)
        o.releasePixels(o.memory);
    else if (o.kind == GdiKind::Bitmap)
        delete[] o.memory;
    // Assigning a fresh record would keep the string's memory in the table
    // (a string takes a short one into the room it has); freed objects hold
    // none.
    std::string().swap(o.traceLines);
    uint32_t generation = o.generation;
    o = GdiObject{};
    o.generation = generation;
    bumpGeneration(o.generation);
}

// Makes the first free record at or after `hint` (wrapping round within
// [first, N)) live with `kind`; -1 when all are in use.
template <typename Record, int N>
int claimFreeSlot(Record (&records)[N], int first, int& hint, GdiKind kind) {
    int span = N - first;
    for (int step = 0; step < span; ++step) {
        int index = first + (hint - first + step) % span;
        if (records[index].kind == GdiKind::Free) {
            records[index].kind = kind;
            hint = index + 1 < N ? index + 1 : first;
            return index;
        }
    }
    return -1;
}

// Decodes a handle to its slot index when tag and generation match the slot.
int decode(uintptr_t value, uintptr_t tag, int capacity, uint32_t generation(int)) {
    int index = int(value & indexMask);
    if (((value >> kindShift) & kindMask) != tag || index >= capacity)
        return -1;
    if ((value >> generationShift) != generation(index))
        return -1;
    return index;
}

} // namespace

GdiObject& gdiObjectAt(int index) {
    ensureStock();
    return objects[index];
}

GdiDeviceContext& gdiDeviceContextAt(int index) {
    return deviceContexts[index];
}

int gdiFindObject(HGDIOBJ handle, GdiKind kind) {
    ensureStock();
    uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    int index = decode(value, uintptr_t(kind), gdiObjectCapacity,
                       [](int i) { return objects[i].generation; });
    if (index < 0 || objects[index].kind != kind || objects[index].deletePending)
        return -1;
    return index;
}

GdiKind gdiObjectKind(HGDIOBJ handle) {
    uintptr_t tag = (reinterpret_cast<uintptr_t>(handle) >> kindShift) & kindMask;
    for (GdiKind kind :
         {GdiKind::Bitmap, GdiKind::Brush, GdiKind::Pen, GdiKind::Region, GdiKind::Font}) {
        if (tag == uintptr_t(kind))
            return gdiFindObject(handle, kind) >= 0 ? kind : GdiKind::Free;
    }
    return GdiKind::Free;
}

HGDIOBJ gdiObjectHandle(int index) {
    const GdiObject& o = gdiObjectAt(index);
    return reinterpret_cast<HGDIOBJ>(packHandle(o.generation, uintptr_t(o.kind), index));
}

int gdiAllocateObject(GdiKind kind) {
    ensureStock();
    return claimFreeSlot(objects, gdiDefaultBitmapIndex + 1, nextObjectSlot, kind);
}

void gdiDeleteObjectAt(int index) {
    GdiObject& o = gdiObjectAt(index);
    if (o.stock)
        return;
    if (o.selections > 0)
        o.deletePending = true;
    else
        freeObject(index);
}

void gdiRetainObject(int index) {
    if (index >= 0)
        ++gdiObjectAt(index).selections;
}

void gdiReleaseObject(int index) {
    if (index < 0)
        return;
    GdiObject& o = gdiObjectAt(index);
    if (--o.selections == 0 && o.deletePending)
        freeObject(index);
}

int gdiFindDeviceContext(HDC dc) {
    uintptr_t value = reinterpret_cast<uintptr_t>(dc);
    int index = decode(value, deviceContextTag, gdiDeviceContextCapacity,
                       [](int i) { return deviceContexts[i].generation; });
    if (index < 0 || deviceContexts[index].kind == GdiKind::Free)
        return -1;
    return index;
}

HDC gdiDeviceContextHandle(int index) {
    return reinterpret_cast<HDC>(
        packHandle(deviceContexts[index].generation, deviceContextTag, index));
}

int gdiAllocateDeviceContext(GdiKind kind) {
    return claimFreeSlot(deviceContexts, 0, nextDeviceContextSlot, kind);
}

void gdiFreeDeviceContext(int index) {
    GdiDeviceContext& dc = deviceContexts[index];
    gdiReleaseObject(dc.bitmap);
    gdiReleaseObject(dc.brush);
    gdiReleaseObject(dc.pen);
    gdiReleaseObject(dc.font);
    std::string().swap(dc.traceLines); // as freeObject: no memory left in the table
    uint32_t generation = dc.generation;
    dc = GdiDeviceContext{};
    dc.generation = generation;
    bumpGeneration(dc.generation);
}
