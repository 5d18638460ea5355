#include "editor/grid_paint.h"

#include "editor/drawing.h"
#include "editor/editor_look.h"

#include <string>

namespace {

constexpr int cellHalf = 50; // neighbours stand 100 units apart in the viewer
constexpr double pointSize96 = 5;
constexpr double lineWidth96 = 2;
constexpr int tintAlpha = 48;

const COLORREF background = RGB(255, 255, 255);
const COLORREF fineLine = RGB(238, 238, 238);
const COLORREF gridLine = RGB(214, 214, 214);
const COLORREF axisLine = RGB(150, 150, 150);
const COLORREF cellLine = RGB(120, 120, 120);
const COLORREF numberColour = RGB(48, 48, 48);

// The view's pixels moved to the part drawn.
struct Shown {
    const GridView& view;
    double left;
    double top;
    PixelPoint at(GridPoint p) const {
        PixelPoint pixel = view.pixelOf(p);
        return {pixel.x - left, pixel.y - top};
    }
};

// Lines every `major` units (10, 100, 1000, ...: the first at least 12
// pixels apart) and finer ones between them where they stay 6 pixels apart:
// every unit, or every half of `major`. However far a shape reaches, a
// repaint draws no more lines than the grid has room for.
void paintLines(HDC dc, const Shown& shown, int width, int height) {
    const GridView& view = shown.view;
    double unit = view.unitPixels();
    int64_t limit = view.viewLimit();
    int64_t major = 10;
    while (major * unit < 12) {
        major *= 10;
    }
    int64_t fine = unit >= 6 ? 1 : (major / 2) * unit >= 6 ? major / 2 : major;
    auto lines = [&](int64_t step, bool majorOnes) {
        for (int64_t at = -limit / step * step; at <= limit; at += step) {
            bool isMajor = at % major == 0;
            if (isMajor != majorOnes) {
                continue;
            }
            COLORREF colour = !majorOnes ? fineLine : at == 0 ? axisLine : gridLine;
            double p = (at + static_cast<double>(limit)) * unit - shown.left;
            double q = (static_cast<double>(limit) - at) * unit - shown.top;
            if (p >= -1 && p <= width + 1) {
                line(dc, {p, 0}, {p, static_cast<double>(height)}, colour);
            }
            if (q >= -1 && q <= height + 1) {
                line(dc, {0, q}, {static_cast<double>(width), q}, colour);
            }
        }
    };
    if (fine < major) {
        lines(fine, false);
    }
    lines(major, true);
    PixelPoint corners[4] = {shown.at({-cellHalf, cellHalf}), shown.at({cellHalf, cellHalf}),
                             shown.at({cellHalf, -cellHalf}), shown.at({-cellHalf, -cellHalf})};
    int dash = std::max(2, static_cast<int>(4 * view.scale()));
    for (int i = 0; i < 4; ++i) {
        dashedLine(dc, corners[i], corners[(i + 1) % 4], dash, cellLine);
    }
}

std::vector<POINT> contourOf(const Shown& shown, const Figure& figure) {
    std::vector<POINT> corners;
    for (const GridPoint& p : figure.points) {
        corners.push_back(pixelPoint(shown.at(p)));
    }
    return corners;
}

// Faces first: every outer figure with its windows cut out.
void paintFaces(HDC dc, const Shown& shown, const EditShape& shape) {
    int figures = static_cast<int>(shape.figures.size());
    for (int f = 0; f < figures; ++f) {
        const Figure& figure = shape.figures[f];
        if (figure.outerNumber == 0 || shape.isOpen(f)) {
            continue;
        }
        std::vector<std::vector<POINT>> face{contourOf(shown, figure)};
        for (int g = 0; g < figures; ++g) {
            if (shape.figures[g].outerNumber == 0 && !shape.isOpen(g) &&
                shape.ownerOf(g) == figure.outerNumber) {
                face.push_back(contourOf(shown, shape.figures[g]));
            }
        }
        fillContours(dc, face, ALTERNATE,
                     blend(figureColour(figure.outerNumber), background, tintAlpha));
    }
}

void paintFigures(HDC dc, const Shown& shown, const EditShape& shape) {
    const GridView& view = shown.view;
    double scale = view.scale();
    HGDIOBJ oldFont = SelectObject(dc, editorFont(7));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, numberColour);
    UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    for (int f = 0; f < static_cast<int>(shape.figures.size()); ++f) {
        const Figure& figure = shape.figures[f];
        COLORREF colour = figureColour(shape.ownerOf(f), figure.outerNumber == 0);
        std::vector<PixelPoint> points;
        for (const GridPoint& p : figure.points) {
            points.push_back(shown.at(p));
        }
        polyline(dc, points, points.size() >= 3, lineWidth96 * scale, colour);
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            int number = shape.numberOf({f, i});
            double side = pointSize96 * scale * (number == view.hovered() ? 1.6 : 1.0);
            if (number == view.hovered()) {
                // The point a press takes, ringed as far as the mouse reaches.
                ring(dc, points[i], pointReach96 * scale, colour);
            }
            marker(dc, points[i], side, colour);
            if (number == view.selected()) {
                ring(dc, points[i], side + 2 * scale, RGB(0, 0, 0));
            }
            if (view.showsNumbers()) {
                std::string text = std::to_string(number);
                POINT at = pixelPoint({points[i].x + 4 * scale, points[i].y - 4 * scale});
                TextOutA(dc, at.x, at.y, text.c_str(), static_cast<int>(text.size()));
            }
        }
    }
    SetTextAlign(dc, oldAlign);
    SelectObject(dc, oldFont);
}

// While a point is being added: the two edges it will make, from the point
// dragged from to the mouse and on to the point that follows.
void paintAdding(HDC dc, const Shown& shown) {
    const GridView& view = shown.view;
    const EditShape& shape = view.shape();
    PointPlace place = shape.placeOf(view.dragPoint());
    const std::vector<GridPoint>& points = shape.figures[place.figure].points;
    COLORREF colour = figureColour(view.addNumber(), shape.figures[place.figure].outerNumber == 0);
    int dash = std::max(2, static_cast<int>(4 * view.scale()));
    dashedLine(dc, shown.at(points[place.index]), shown.at(view.dragAt()), dash, colour);
    if (points.size() >= 2) {
        const GridPoint& next = points[(place.index + 1) % points.size()];
        dashedLine(dc, shown.at(view.dragAt()), shown.at(next), dash, colour);
    }
    marker(dc, shown.at(view.dragAt()), pointSize96 * view.scale(), colour);
}

// The notice in a band across the top of the part shown, where it is read
// before anything is tried.
void paintNotice(HDC dc, const GridView& view, int width) {
    const std::string& text = view.notice();
    if (text.empty()) {
        return;
    }
    int margin = static_cast<int>(6 * view.scale());
    HGDIOBJ oldFont = SelectObject(dc, editorFont(9));
    RECT textBox{2 * margin, 2 * margin, width - 2 * margin, 2 * margin};
    DrawTextA(dc, text.c_str(), -1, &textBox, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    textBox.right = width - 2 * margin;
    RECT band{margin, margin, width - margin, textBox.bottom + margin};
    fillBox(dc, band, RGB(255, 240, 240));
    frameBox(dc, band, RGB(200, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(160, 0, 0));
    DrawTextA(dc, text.c_str(), -1, &textBox, DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

} // namespace

void paintGrid(HDC dc, const GridView& view, int left, int top, int width, int height) {
    Shown shown{view, static_cast<double>(left), static_cast<double>(top)};
    fillBox(dc, RECT{0, 0, width, height}, background);
    EditShape shape = view.shape();
    if (view.moving()) {
        // The point follows the mouse; the rules judge it when it is let go.
        PointPlace place = shape.placeOf(view.dragPoint());
        shape.figures[place.figure].points[place.index] = view.dragAt();
    }
    paintFaces(dc, shown, shape);
    paintLines(dc, shown, width, height);
    paintFigures(dc, shown, shape);
    if (view.adding()) {
        paintAdding(dc, shown);
    }
    paintNotice(dc, view, width);
}
