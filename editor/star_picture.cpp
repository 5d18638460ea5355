/*
 * Draws one built-in shape record as a filled, outlined polygon: the record's text is parsed, its
 * corners are scaled into the box, and GDI fills and edges them. A record that does not parse
 * draws nothing.
 */
#include "editor/star_picture.h"

#include "editor/editor_look.h"
#include "viewer/shapes/builtin_shapes.h"
#include "viewer/shapes/shape_record.h"

#include <cstring>
#include <vector>

namespace {

// Counted from 1, so the record is at index 35 of the array.
constexpr int starRecord = 36; // "☆16"

} // namespace

void drawStar(HDC dc, const RECT& box) {
    const char* text = builtinShapeRecords[starRecord - 1];
    ShapeRecord star;
    if (!parseShapeRecord(text, static_cast<int>(std::strlen(text)), &star)) {
        return;
    }
    double size = box.right - box.left;
    std::vector<POINT> corners;
    for (int k = 1; k <= star.pointCount; ++k) {
        // Coordinates -40 to 40, y upwards, into the box.
        corners.push_back(POINT{box.left + static_cast<LONG>((star.x[k] + 42.0) * size / 84.0),
                                box.top + static_cast<LONG>((42.0 - star.y[k]) * size / 84.0)});
    }
    HBRUSH fill = CreateSolidBrush(figureColour(1));
    HPEN edge = CreatePen(PS_SOLID, 1, figureColour(1, true));
    HGDIOBJ oldBrush = SelectObject(dc, fill);
    HGDIOBJ oldPen = SelectObject(dc, edge);
    Polygon(dc, corners.data(), static_cast<int>(corners.size()));
    // The old objects go back first, since a pen or brush must not be deleted while selected.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(edge);
    DeleteObject(fill);
}
