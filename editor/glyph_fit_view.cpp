/*
 * Paints a square preview of a font's glyph with the shape made from it on top, and offers it as a
 * child window class. showGlyphFit stores both in the file's single state and marks the window for
 * repainting; WM_PAINT then hands them to paintGlyphFit, which can equally paint into another
 * context. The layers go up from white ground and axes over the grey glyph, the tinted faces and
 * the dashed cell to the edges and points. Windows of this class share the state and so show the
 * same picture.
 */
#include "editor/glyph_fit_view.h"

#include "editor/drawing.h"
#include "editor/editor_classes.h"
#include "editor/editor_look.h"
#include "editor/outline/cell_outline.h"

#include <algorithm>
#include <cmath>

namespace {

// The preview shows -100 to 100 on both axes: the cell and as far as a glyph
// reaches up and down.
constexpr double viewReach = 100;

const COLORREF background = RGB(255, 255, 255);
const COLORREF glyphColour = RGB(200, 200, 200);
const COLORREF axisLine = RGB(225, 225, 225);
const COLORREF cellLine = RGB(120, 120, 120);
constexpr int tintAlpha = 56;

struct View {
    double side;
    // Units have y upwards and pixels downwards, so y is turned over. With a side of 400 a unit is
    // 2 pixels: (-100, 100) lands on (0, 0) and (50, 0) on (300, 200).
    PixelPoint at(double x, double y) const {
        double unit = side / (2 * viewReach);
        return {(x + viewReach) * unit, (viewReach - y) * unit};
    }
};

std::vector<POINT> cornersOf(const View& view, const std::vector<GridPoint>& points) {
    std::vector<POINT> corners;
    for (GridPoint p : points) {
        corners.push_back(pixelPoint(view.at(p.x, p.y)));
    }
    return corners;
}

// As fonts fill their outlines: the nonzero rule.
void paintGlyph(HDC dc, const View& view, const std::vector<Ring>& glyph) {
    // The rings are filled in one call, because the rule must see them together: one by one, the
    // inside of an "O" would turn grey too.
    std::vector<std::vector<POINT>> contours;
    for (const Ring& ring : glyph) {
        std::vector<POINT> corners;
        for (OutlinePoint p : ring) {
            corners.push_back(pixelPoint(view.at(p.x, p.y)));
        }
        contours.push_back(corners);
    }
    fillContours(dc, contours, WINDING, glyphColour);
}

void paintFaces(HDC dc, const View& view, const EditShape& shape) {
    int figures = static_cast<int>(shape.figures.size());
    // As the viewer fills a cap: the windows after an outer figure cut out.
    for (int f = 0; f < figures; ++f) {
        const Figure& figure = shape.figures[f];
        if (figure.outerNumber == 0) {
            continue;
        }
        // The outer figure and the windows up to the next outer figure form one face. Under
        // ALTERNATE a spot inside both is crossed twice and stays open, whichever way the contours
        // turn.
        std::vector<std::vector<POINT>> face{cornersOf(view, figure.points)};
        for (int g = f + 1; g < figures && shape.figures[g].outerNumber == 0; ++g) {
            face.push_back(cornersOf(view, shape.figures[g].points));
        }
        // Over the grey glyph and the white around it alike, as a tint.
        fillContours(dc, face, ALTERNATE,
                     blend(figureColour(figure.outerNumber), glyphColour, tintAlpha));
    }
}

void paintEdges(HDC dc, const View& view, const EditShape& shape) {
    int figures = static_cast<int>(shape.figures.size());
    // Points and lines grow with the preview but keep a least size: at 160 pixels a point would be
    // 2 wide and is drawn 3 wide.
    double pointSide = std::max(3.0, view.side / 80);
    double width = std::max(1.0, view.side / 200);
    int outer = 0;
    for (int f = 0; f < figures; ++f) {
        const Figure& figure = shape.figures[f];
        // A window has number 0, so it is drawn under the number of the last outer figure before
        // it.
        outer = figure.outerNumber != 0 ? figure.outerNumber : outer;
        COLORREF colour = figureColour(outer, figure.outerNumber == 0);
        std::vector<PixelPoint> points;
        for (GridPoint p : figure.points) {
            points.push_back(view.at(p.x, p.y));
        }
        polyline(dc, points, true, width, colour);
        for (PixelPoint p : points) {
            marker(dc, p, pointSide, colour);
        }
    }
}

struct FitView {
    std::vector<Ring> glyph;
    EditShape shape;
};

FitView fit;

LRESULT CALLBACK fitViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // The painting covers the square itself; erasing first would only flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        // The client's width serves as the side both ways, so the window has to be square.
        paintGlyphFit(dc, client.right, fit.glyph, fit.shape);
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

void paintGlyphFit(HDC dc, int side, const std::vector<Ring>& glyph, const EditShape& shape) {
    View view{static_cast<double>(side)};
    fillBox(dc, RECT{0, 0, side, side}, background);
    line(dc, view.at(-viewReach, 0), view.at(viewReach, 0), axisLine);
    line(dc, view.at(0, -viewReach), view.at(0, viewReach), axisLine);
    paintGlyph(dc, view, glyph);
    // The tinted faces let the cell's edge show through them.
    paintFaces(dc, view, shape);
    PixelPoint corners[4] = {
        view.at(-cellHalfWidth, cellHalfWidth), view.at(cellHalfWidth, cellHalfWidth),
        view.at(cellHalfWidth, -cellHalfWidth), view.at(-cellHalfWidth, -cellHalfWidth)};
    for (int i = 0; i < 4; ++i) {
        dashedLine(dc, corners[i], corners[(i + 1) % 4], 4, cellLine);
    }
    paintEdges(dc, view, shape);
}

void registerFitViewClass(HINSTANCE instance) {
    registerWindowClass(instance, fitViewClassName, fitViewProc);
}

void showGlyphFit(HWND view, std::vector<Ring> glyph, EditShape shape) {
    fit.glyph = std::move(glyph);
    fit.shape = std::move(shape);
    // Nothing is painted here: the state must be in place before the WM_PAINT that this brings
    // about.
    InvalidateRect(view, nullptr, FALSE);
}
