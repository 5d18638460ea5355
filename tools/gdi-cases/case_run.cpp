/*
 * Draws a reference case with GDI calls into memory bitmaps and turns the resulting pixels into
 * rows of legend characters. runCase has prepare make the target and, where the case asks for one,
 * the source, applies the operations in order, then reads the pixels from the target or from a
 * copy. When the pixels are taken decides which path the surface goes through, so taking them
 * earlier would change what a recorded case tests. sideBySide sets the rows against the expected
 * ones for a failure message.
 */
#include "tools/gdi-cases/case_run.h"

#include "platform/gdi/surface.h"
#include "platform/win32.h"

#include <algorithm>

namespace {

// The source bitmap's pattern: red, green, blue, yellow along x, shifted by
// two for each row.
uint32_t sourceColour(int x, int y) {
    // At x 1, y 1 the index is (1 + 2) % 4 = 3, yellow. Neighbours differ along both axes, so a
    // blit that is off by one pixel changes the picture.
    static const uint32_t colours[4] = {0xff0000, 0x00ff00, 0x0000ff, 0xffff00};
    return colours[(x + 2 * y) % 4];
}

// The cases write colours as 0xRRGGBB, while a COLORREF holds red in its lowest byte: 0xff0000
// becomes 0x0000ff. RGB keeps the low byte of each argument, so the shifted values need no mask.
COLORREF colourRef(uint32_t rgb) {
    return RGB(rgb >> 16, rgb >> 8, rgb);
}

// Values pair up as x, y, and an odd one at the end is dropped: five values give two points.
std::vector<POINT> pointsOf(const std::vector<int32_t>& values) {
    std::vector<POINT> points;
    for (size_t i = 0; i + 1 < values.size(); i += 2)
        points.push_back(POINT{values[i], values[i + 1]});
    return points;
}

// A memory context holding a new bitmap; false when either cannot be made.
struct Surface {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    // Stays null until taken() succeeds, so a recorded surface has no pixels to read or write
    // directly before that.
    GdiPixels pixels{nullptr, 0, 0};

    // With `takePixels` false the pixels are left to the surface until
    // taken().
    bool make(int width, int height, bool takePixels = true) {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, width, height);
        previous = SelectObject(dc, bitmap);
        // SelectObject returns the object it replaced, or null on failure, so this one test also
        // covers a context or bitmap that could not be made.
        return previous != nullptr && (!takePixels || taken());
    }
    bool taken() { return gdiBitmapPixels(bitmap, &pixels); }
    ~Surface() {
        // A bitmap must leave its context before it can be deleted, so the old one goes back in
        // first. The handles are owned here, which is why surfaces are passed by reference.
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

// The brush is selected just while `draw` runs; the old one is put back before the delete, since
// an object still selected must not be deleted.
void withBrush(HDC dc, uint32_t rgb, auto draw) {
    HBRUSH brush = CreateSolidBrush(colourRef(rgb));
    HGDIOBJ old = SelectObject(dc, brush);
    draw();
    SelectObject(dc, old);
    DeleteObject(brush);
}

void applyOp(const CaseOp& op, HDC dc, HDC source) {
    std::vector<POINT> points = pointsOf(op.values);
    const std::vector<int32_t>& v = op.values;
    switch (op.kind) {
    case CaseOpKind::Polygon:
        SetPolyFillMode(dc, WINDING);
        // No pen is chosen here, so the outline is drawn with the context's own, black in a new
        // context.
        withBrush(dc, op.colour, [&] { Polygon(dc, points.data(), int(points.size())); });
        break;
    case CaseOpKind::Region:
        withBrush(dc, op.colour, [&] {
            // `counts` splits the flat point list into contours: 4, 4 makes two of four points
            // each. With ALTERNATE, a contour inside another cuts a hole whichever way it runs.
            HRGN region = CreatePolyPolygonRgn(points.data(), op.counts.data(),
                                               int(op.counts.size()), ALTERNATE);
            PaintRgn(dc, region);
            DeleteObject(region);
        });
        break;
    case CaseOpKind::Line: {
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(dc, pen);
        // Needs four values, start then end. LineTo leaves the end point itself undrawn: 0,0 to
        // 3,0 sets x 0 to 2.
        MoveToEx(dc, v[0], v[1], nullptr);
        LineTo(dc, v[2], v[3]);
        SelectObject(dc, old);
        DeleteObject(pen);
        break;
    }
    case CaseOpKind::Blit:
        // Needs six values: the target's x, y, width and height, then the source's x and y.
        BitBlt(dc, v[0], v[1], v[2], v[3], source, v[4], v[5], SRCCOPY);
        break;
    }
}

char symbolOf(const GdiCase& c, uint32_t pixel) {
    for (const CaseLegend& entry : c.legend) {
        // The top byte of a pixel is no part of its colour and is masked off. If two entries share
        // a colour, the first one gives the symbol.
        if (entry.colour == (pixel & 0xffffff))
            return entry.symbol;
    }
    return '?';
}

// A block of one colour through the brush, without a border.
void paintBlock(HDC dc, int x, int y, int width, int height, uint32_t rgb) {
    // Without a pen the fill leaves out the right and bottom edges, so the corners lie one past
    // the block: a 1 by 1 block at 3,2 runs to 4,3 and covers one pixel. The old pen must return,
    // because later polygon operations draw their outline with it.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    SetPolyFillMode(dc, WINDING);
    const POINT corners[4] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    withBrush(dc, rgb, [&] { Polygon(dc, corners, 4); });
    SelectObject(dc, oldPen);
}

// The start of the case's bitmaps: written straight into their pixels, or
// drawn through the calls while the pixels are left to the surface.
bool prepare(const GdiCase& c, bool recorded, Surface& target, Surface& source) {
    if (!target.make(c.width, c.height, !recorded))
        return false;
    if (recorded)
        paintBlock(target.dc, 0, 0, c.width, c.height, c.fill);
    else
        std::fill_n(target.pixels.pixels, size_t(c.width) * size_t(c.height), c.fill);
    if (!c.hasSource)
        return true;
    if (!source.make(c.sourceWidth, c.sourceHeight, !recorded))
        return false;
    for (int y = 0; y < c.sourceHeight; ++y) {
        for (int x = 0; x < c.sourceWidth; ++x) {
            if (recorded)
                paintBlock(source.dc, x, y, 1, 1, sourceColour(x, y));
            else
                source.pixels.pixels[y * c.sourceWidth + x] = sourceColour(x, y);
        }
    }
    return true;
}

} // namespace

std::vector<std::string> runCase(const GdiCase& c, CaseDrawing drawing) {
    Surface target;
    Surface source;
    Surface copy;
    // A bitmap that cannot be made gives no rows at all, which differs from any expected picture
    // that has rows.
    if (!prepare(c, drawing != CaseDrawing::AtOnce, target, source))
        return {};
    for (const CaseOp& op : c.ops)
        applyOp(op, target.dc, source.dc);
    GdiPixels shown = target.pixels;
    // The pixels are taken here, after the last operation, so the whole case has been recorded by
    // then.
    if (drawing == CaseDrawing::RecordedRead && target.taken()) {
        shown = target.pixels;
    } else if (drawing == CaseDrawing::RecordedCopied) {
        // The copy takes its pixels at once, while the target's stay untaken, so the blit has to
        // bring the target's record across.
        if (!copy.make(c.width, c.height))
            return {};
        BitBlt(copy.dc, 0, 0, c.width, c.height, target.dc, 0, 0, SRCCOPY);
        shown = copy.pixels;
    }
    std::vector<std::string> rows(size_t(c.height), std::string(size_t(c.width), '?'));
    // Rows lie top to bottom without padding, so y * width + x finds a pixel.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            rows[y][x] = symbolOf(c, shown.pixels[y * c.width + x]);
    return rows;
}

std::string sideBySide(const std::vector<std::string>& expected,
                       const std::vector<std::string>& actual) {
    std::string text = "expected | actual\n";
    size_t rows = std::max(expected.size(), actual.size());
    size_t width = expected.empty() ? 0 : expected[0].size();
    // Runs to the longer of the two pictures; a row missing on one side counts as empty and is
    // marked.
    for (size_t r = 0; r < rows; ++r) {
        std::string e = r < expected.size() ? expected[r] : std::string();
        std::string a = r < actual.size() ? actual[r] : std::string();
        // Padding keeps the bar in one column. Expected "cd" against actual "ce" gives "cd | ce
        // <".
        e.resize(std::max(width, e.size()), ' ');
        text += e + " | " + a + (e == a ? "" : "  <") + "\n";
    }
    return text;
}
