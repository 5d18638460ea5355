/*
 * Converts layout lengths in twips to device pixels and sets widget geometry with them. Lengths go
 * through twipsToPixels, which uses the horizontal DPI for both axes and rounds to the nearest
 * pixel, so 1440 twips at 96 DPI give 96 pixels. Rectangles are converted edge by edge, not by
 * their size.
 */
#include "editor/twips.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int twipsPerInch = 1440;
constexpr int captionTwips = 19 * 15;
constexpr int borderTwips = 3 * 15;

} // namespace

int twipsToPixels(int twips, const QWidget* widget) {
    return static_cast<int>(
        std::lround(static_cast<double>(twips) * widget->logicalDpiX() / twipsPerInch));
}

QRect twipsRect(const QWidget* widget, int left, int top, int width, int height) {
    int x = twipsToPixels(left, widget);
    int y = twipsToPixels(top, widget);
    // Right and bottom edges round like the left and top ones, so adjacent
    // elements stay adjacent.
    return QRect(x, y, twipsToPixels(left + width, widget) - x,
                 twipsToPixels(top + height, widget) - y);
}

void placeInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsRect(widget, left, top, width, height));
}

void placeAtTwips(QWidget* widget, int left, int top) {
    widget->adjustSize();
    widget->move(twipsToPixels(left, widget), twipsToPixels(top, widget));
}

void sizeWindowInTwips(QWidget* window, int outerWidth, int outerHeight, QSize contents) {
    // At 96 DPI an outer 4800 x 3600 leaves 4710 x 3225 twips, which is 314 x 215 pixels.
    int width = std::max(outerWidth - 2 * borderTwips, contents.width());
    int height = std::max(outerHeight - captionTwips - 2 * borderTwips, contents.height());
    window->setFixedSize(twipsToPixels(width, window), twipsToPixels(height, window));
}
