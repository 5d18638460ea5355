/*
 * Draws a font's glyph and the shape made from it into one square, so that the two can be
 * compared. paintGlyphFit paints from back to front: ground, axes, glyph, dashed cell, then the
 * shape. View turns units into pixels for all of them, so they stay aligned at any size.
 * GlyphFitView keeps the last glyph and shape it was given and paints them anew on each paint
 * event.
 */
#include "editor/glyph_fit_view.h"

#include "editor/editor_look.h"
#include "editor/outline/cell_outline.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The preview shows -100 to 100 on both axes: the cell and as far as a glyph
// reaches up and down.
constexpr double viewReach = 100;

const QColor background(255, 255, 255);
const QColor glyphColour(200, 200, 200);
const QColor axisLine(225, 225, 225);
const QColor cellLine(120, 120, 120);

struct View {
    double side;
    QPointF at(double x, double y) const {
        // For a side of 400 a unit is 2 pixels, and the point (50, 50) lands at (300, 100): y is
        // turned over because pixels count downwards.
        double unit = side / (2 * viewReach);
        return {(x + viewReach) * unit, (viewReach - y) * unit};
    }
};

QPolygonF polygonOf(const View& view, const std::vector<GridPoint>& points) {
    QPolygonF polygon;
    for (GridPoint p : points) {
        polygon << view.at(p.x, p.y);
    }
    return polygon;
}

void paintGlyph(QPainter& painter, const View& view, const std::vector<Ring>& glyph) {
    // All rings go into one path, since filling them one by one would paint over the holes.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill); // as fonts fill their outlines
    for (const Ring& ring : glyph) {
        QPolygonF polygon;
        for (OutlinePoint p : ring) {
            polygon << view.at(p.x, p.y);
        }
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    painter.fillPath(path, glyphColour);
}

// Faces are filled in a first pass and lines drawn in a second, so that no face tints the line of
// another figure. An outer number of 0 marks a window, which belongs to the nearest outer figure
// before it in the list.
void paintShape(QPainter& painter, const View& view, const EditShape& shape) {
    int figures = static_cast<int>(shape.figures.size());
    for (int f = 0; f < figures; ++f) {
        const Figure& figure = shape.figures[f];
        if (figure.outerNumber == 0) {
            continue;
        }
        QPainterPath face;
        face.setFillRule(Qt::OddEvenFill); // as the viewer fills a cap
        face.addPolygon(polygonOf(view, figure.points));
        // Gathers the windows up to the next outer figure; the odd-even rule cuts them out
        // whatever their direction.
        for (int g = f + 1; g < figures && shape.figures[g].outerNumber == 0; ++g) {
            face.addPolygon(polygonOf(view, shape.figures[g].points));
        }
        QColor tint = figureColour(figure.outerNumber);
        tint.setAlpha(56);
        painter.fillPath(face, tint);
    }
    // A side of 400 gives squares of 5 pixels; below 240 they stay at 3.
    double pointSide = std::max(3.0, view.side / 80);
    int outer = 0;
    for (int f = 0; f < figures; ++f) {
        const Figure& figure = shape.figures[f];
        // A window keeps the number of the outer figure before it.
        outer = figure.outerNumber != 0 ? figure.outerNumber : outer;
        QColor colour = figureColour(outer, figure.outerNumber == 0);
        QPolygonF polygon = polygonOf(view, figure.points);
        painter.setPen(QPen(colour, std::max(1.0, view.side / 200)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(polygon);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(colour);
        for (QPointF p : polygon) {
            painter.drawRect(
                QRectF(p - QPointF(pointSide / 2, pointSide / 2), QSizeF(pointSide, pointSide)));
        }
    }
}

} // namespace

void paintGlyphFit(QPainter& painter, double side, const std::vector<Ring>& glyph,
                   const EditShape& shape) {
    View view{side};
    // Hint, pen and brush change below; the caller gets its painter back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, side, side), background);
    painter.setPen(QPen(axisLine, 1));
    painter.drawLine(view.at(-viewReach, 0), view.at(viewReach, 0));
    painter.drawLine(view.at(0, -viewReach), view.at(0, viewReach));
    paintGlyph(painter, view, glyph);
    painter.setPen(QPen(cellLine, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(view.at(-cellHalfWidth, cellHalfWidth), view.at(cellHalfWidth, -cellHalfWidth)));
    paintShape(painter, view, shape);
    painter.restore();
}

GlyphFitView::GlyphFitView(int side, QWidget* parent) : QWidget(parent) {
    setFixedSize(side, side);
    // Qt then does not clear the widget first, which works because paintGlyphFit fills the whole
    // square.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Makes nothing visible, and hides QWidget::show() for calls through this class.
void GlyphFitView::show(std::vector<Ring> glyph, EditShape shape) {
    glyph_ = std::move(glyph);
    shape_ = std::move(shape);
    update();
}

void GlyphFitView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintGlyphFit(painter, width(), glyph_, shape_);
}
