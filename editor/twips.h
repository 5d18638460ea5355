// The editor's windows are laid out in twips (1/1440 inch), as their design
// gives them: 15 twips a pixel at 96 dots per inch, and proportionally more
// pixels on a screen of more dots per inch.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

int twipsToPixels(int twips, const QWidget* widget);
QRect twipsRect(const QWidget* widget, int left, int top, int width, int height);

// Places `widget` in its parent at a rectangle given in twips.
void placeInTwips(QWidget* widget, int left, int top, int width, int height);
// Places `widget` at a point given in twips, sized to its own text.
void placeAtTwips(QWidget* widget, int left, int top);

// The client size of a window whose outer size the design gives in twips:
// less the caption and the borders of a window with a thin frame (19 and 3
// pixels at 96 dots per inch), and never smaller than `contents` (twips),
// the extent of what the window holds.
void sizeWindowInTwips(QWidget* window, int outerWidth, int outerHeight, QSize contents = {});
