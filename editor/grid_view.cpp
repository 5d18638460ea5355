#include "editor/grid_view.h"

#include "editor/editor_look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int smallestViewLimit = 105;
constexpr int smallestEditLimit = 99;
constexpr int snapStep = 5;
constexpr int cellHalf = 50; // neighbours stand 100 units apart in the viewer

// Sizes in pixels at 96 dots per inch.
constexpr double pointSize96 = 5;
constexpr double lineWidth96 = 2;

const QColor background(255, 255, 255);
const QColor fineLine(238, 238, 238);
const QColor gridLine(214, 214, 214);
const QColor axisLine(150, 150, 150);
const QColor cellLine(120, 120, 120);
const QColor numberColour(48, 48, 48);

int64_t snapped(int64_t value) {
    int64_t step = value >= 0 ? snapStep / 2 : -(snapStep / 2);
    return (value + step) / snapStep * snapStep;
}

int32_t clampedTo(int64_t value, int32_t limit) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, -int64_t{limit}, limit));
}

} // namespace

GridView::GridView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridView::setShape(const EditShape& shape, bool fresh) {
    shape_ = shape;
    if (fresh) {
        int reach = shape.extent();
        editLimit_ = std::max(smallestEditLimit, reach);
        viewLimit_ = std::max<int64_t>(smallestViewLimit, int64_t{reach} + 6);
        selected_ = 0;
        drag_ = Drag::None;
    }
    if (selected_ > shape_.pointCount()) {
        selected_ = 0;
    }
    hovered_ = 0;
    update();
}

void GridView::setMode(GridMode mode, int addNumber) {
    mode_ = mode;
    addNumber_ = addNumber;
    drag_ = Drag::None;
    showHoverCursor();
    update();
}

void GridView::setNotice(const QString& text) {
    notice_ = text;
    update();
}

void GridView::setShowNumbers(bool show) {
    showNumbers_ = show;
    update();
}

void GridView::setZoom(int factor, int baseSide) {
    zoom_ = factor;
    setFixedSize(baseSide * factor, baseSide * factor);
    update();
}

void GridView::selectPoint(int number) {
    selected_ = number;
    update();
}

GridGeometry GridView::geometry() const {
    return {static_cast<double>(width()), viewLimit_, editLimit_};
}

double GridView::unitPixels() const {
    return geometry().unitPixels();
}

QPointF GridView::pixelOf(GridPoint point) const {
    PixelPoint pixel = geometry().pixelOf(point);
    return {pixel.x, pixel.y};
}

GridPoint GridView::gridPointAt(QPointF pixel) const {
    return geometry().gridPointAt({pixel.x(), pixel.y()});
}

double GridView::pixels96(double size) const {
    return size * logicalDpiX() / 96.0;
}

GridPoint GridView::placeAt(QPointF pixel) const {
    GridPoint at = gridPointAt(pixel);
    if (snap_) {
        at = {clampedTo(snapped(at.x), editLimit_), clampedTo(snapped(at.y), editLimit_)};
    }
    return at;
}

// In an adding mode only the lines of the chosen outer figure take points;
// moving and deleting reach every point.
bool GridView::takesPointsOf(int figure) const {
    return mode_ != GridMode::Add || shape_.ownerOf(figure) == addNumber_;
}

int GridView::hitPoint(QPointF pixel) const {
    return nearestPoint(shape_, geometry(), {pixel.x(), pixel.y()}, pixels96(pointReach96),
                        [this](int figure) { return takesPointsOf(figure); });
}

void GridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressPixel_ = event->position();
    shiftPressed_ = (event->modifiers() & Qt::ShiftModifier) != 0;
    int hit = hitPoint(pressPixel_);
    dragPoint_ = hit;
    if (hit != 0) {
        selected_ = hit;
        dragAt_ = shape_.point(hit);
    }
    if (mode_ == GridMode::Move) {
        drag_ = hit != 0 ? Drag::Moving : Drag::None;
    } else if (mode_ == GridMode::Add) {
        drag_ = hit != 0 ? Drag::Adding : Drag::Clicking;
    } else {
        drag_ = hit != 0 ? Drag::Clicking : Drag::None;
    }
    update();
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    QPointF pixel = event->position();
    if (onCursor) {
        onCursor(placeAt(pixel));
    }
    if (drag_ == Drag::Moving || drag_ == Drag::Adding) {
        dragAt_ = placeAt(pixel);
    }
    int hovered = drag_ == Drag::None ? hitPoint(pixel) : 0;
    if (hovered != hovered_ || drag_ != Drag::None) {
        hovered_ = hovered;
        showHoverCursor();
        update();
    }
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || drag_ == Drag::None) {
        return;
    }
    Drag drag = drag_;
    drag_ = Drag::None;
    update();
    QPointF offset = event->position() - pressPixel_;
    bool dragged = std::hypot(offset.x(), offset.y()) >= pixels96(dragDistance96);
    std::optional<GridRequest> request;
    if (drag == Drag::Moving && placeAt(event->position()) != shape_.point(dragPoint_)) {
        request = GridRequest{GridRequest::MovePoint, dragPoint_, placeAt(event->position()), 0};
    } else if (drag == Drag::Adding && dragged) {
        request =
            GridRequest{GridRequest::AddPoint, dragPoint_, placeAt(event->position()), addNumber_};
    } else if (drag == Drag::Clicking && mode_ == GridMode::Add) {
        request = GridRequest{GridRequest::StartLine, 0, placeAt(pressPixel_), addNumber_};
    } else if (drag == Drag::Clicking && hitPoint(event->position()) == dragPoint_) {
        request = GridRequest{shiftPressed_ ? GridRequest::DeleteFigure : GridRequest::DeletePoint,
                              dragPoint_,
                              {0, 0},
                              0};
    }
    if (request && onRequest) {
        onRequest(*request);
    }
}

void GridView::keyPressEvent(QKeyEvent* event) {
    int step = (event->modifiers() & Qt::ShiftModifier) != 0 ? 10 : 1;
    GridPoint by{0, 0};
    switch (event->key()) {
    case Qt::Key_Left:
        by.x = -step;
        break;
    case Qt::Key_Right:
        by.x = step;
        break;
    case Qt::Key_Up:
        by.y = step;
        break;
    case Qt::Key_Down:
        by.y = -step;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (selected_ < 1 || selected_ > shape_.pointCount()) {
        return;
    }
    GridPoint from = shape_.point(selected_);
    GridPoint to{clampedTo(int64_t{from.x} + by.x, editLimit_),
                 clampedTo(int64_t{from.y} + by.y, editLimit_)};
    if (to != from && onRequest) {
        onRequest({GridRequest::MovePoint, selected_, to, 0});
    }
}

void GridView::wheelEvent(QWheelEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) == 0 || !onZoomWheel) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    int steps = event->angleDelta().y() / 120;
    if (steps != 0) {
        onZoomWheel(steps, event->position());
    }
}

// The cursor says what a press does here: take the point under it (moved,
// dragged from, deleted), or start a new line.
void GridView::showHoverCursor() {
    if (hovered_ != 0) {
        setCursor(mode_ == GridMode::Move ? Qt::SizeAllCursor : Qt::PointingHandCursor);
    } else {
        setCursor(mode_ == GridMode::Add ? Qt::CrossCursor : Qt::ArrowCursor);
    }
}

void GridView::leaveEvent(QEvent*) {
    hovered_ = 0;
    if (onCursor) {
        onCursor(std::nullopt);
    }
    update();
}

void GridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background);
    paintGrid(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    if (drag_ == Drag::Moving) {
        // The point follows the mouse; the rules judge it when it is let go.
        EditShape moved = shape_;
        PointPlace place = moved.placeOf(dragPoint_);
        moved.figures[place.figure].points[place.index] = dragAt_;
        paintFigures(painter, moved);
    } else {
        paintFigures(painter, shape_);
    }
    paintDrag(painter);
    paintNotice(painter);
}

// Lines every `major` units (10, 100, 1000, ...: the first at least 12
// pixels apart) and finer ones between them where they stay 6 pixels apart:
// every unit, or every half of `major`. However far a shape reaches, a
// repaint draws no more lines than the grid has room for.
void GridView::paintGrid(QPainter& painter) const {
    double unit = unitPixels();
    int64_t major = 10;
    while (major * unit < 12) {
        major *= 10;
    }
    int64_t fine = unit >= 6 ? 1 : (major / 2) * unit >= 6 ? major / 2 : major;
    double limit = static_cast<double>(viewLimit_);
    auto lines = [&](int64_t step, bool majorOnes) {
        for (int64_t at = -viewLimit_ / step * step; at <= viewLimit_; at += step) {
            bool isMajor = at % major == 0;
            if (isMajor != majorOnes) {
                continue;
            }
            painter.setPen(QPen(!majorOnes ? fineLine : at == 0 ? axisLine : gridLine, 1));
            double p = (at + limit) * unit;
            double q = (limit - at) * unit;
            painter.drawLine(QPointF(p, 0), QPointF(p, height()));
            painter.drawLine(QPointF(0, q), QPointF(width(), q));
        }
    };
    if (fine < major) {
        lines(fine, false);
    }
    lines(major, true);
    painter.setPen(QPen(cellLine, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(pixelOf({-cellHalf, cellHalf}), pixelOf({cellHalf, -cellHalf})));
}

void GridView::paintFigures(QPainter& painter, const EditShape& shape) const {
    double scale = logicalDpiX() / 96.0;
    int figures = static_cast<int>(shape.figures.size());
    auto outline = [&](int f) {
        QPolygonF polygon;
        for (const GridPoint& p : shape.figures[f].points) {
            polygon << pixelOf(p);
        }
        return polygon;
    };
    // Faces first: every outer figure with its windows cut out.
    for (int f = 0; f < figures; ++f) {
        const Figure& figure = shape.figures[f];
        if (figure.outerNumber == 0 || shape.isOpen(f)) {
            continue;
        }
        QPainterPath face;
        face.setFillRule(Qt::OddEvenFill);
        face.addPolygon(outline(f));
        for (int g = 0; g < figures; ++g) {
            if (shape.figures[g].outerNumber == 0 && !shape.isOpen(g) &&
                shape.ownerOf(g) == figure.outerNumber) {
                face.addPolygon(outline(g));
            }
        }
        QColor tint = figureColour(figure.outerNumber);
        tint.setAlpha(48);
        painter.fillPath(face, tint);
    }
    QFont numberFont = editorFont(7);
    painter.setFont(numberFont);
    for (int f = 0; f < figures; ++f) {
        const Figure& figure = shape.figures[f];
        QColor colour = figureColour(shape.ownerOf(f), figure.outerNumber == 0);
        QPolygonF polygon = outline(f);
        painter.setPen(QPen(colour, lineWidth96 * scale));
        painter.setBrush(Qt::NoBrush);
        if (polygon.size() >= 3) {
            painter.drawPolygon(polygon);
        } else {
            painter.drawPolyline(polygon);
        }
        for (int i = 0; i < polygon.size(); ++i) {
            int number = shape.numberOf({f, i});
            double side = pointSize96 * scale * (number == hovered_ ? 1.6 : 1.0);
            QRectF marker(polygon[i] - QPointF(side / 2, side / 2), QSizeF(side, side));
            if (number == hovered_) {
                // The point a press takes, ringed as far as the mouse reaches.
                painter.setPen(QPen(colour, scale));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(polygon[i], pointReach96 * scale, pointReach96 * scale);
            }
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(colour);
            painter.drawRect(marker);
            if (number == selected_) {
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(polygon[i], side + 2 * scale, side + 2 * scale);
            }
            if (showNumbers_) {
                painter.setPen(numberColour);
                painter.drawText(polygon[i] + QPointF(4 * scale, -4 * scale),
                                 QString::number(number));
            }
        }
    }
}

// While a point is being added: the two edges it will make, from the point
// dragged from to the mouse and on to the point that follows.
void GridView::paintDrag(QPainter& painter) const {
    if (drag_ != Drag::Adding) {
        return;
    }
    PointPlace place = shape_.placeOf(dragPoint_);
    const std::vector<GridPoint>& points = shape_.figures[place.figure].points;
    QColor colour = figureColour(addNumber_, shape_.figures[place.figure].outerNumber == 0);
    painter.setPen(QPen(colour, lineWidth96 * logicalDpiX() / 96.0, Qt::DashLine));
    painter.drawLine(pixelOf(points[place.index]), pixelOf(dragAt_));
    if (points.size() >= 2) {
        const GridPoint& next = points[(place.index + 1) % points.size()];
        painter.drawLine(pixelOf(dragAt_), pixelOf(next));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour);
    double side = pointSize96 * logicalDpiX() / 96.0;
    painter.drawRect(QRectF(pixelOf(dragAt_) - QPointF(side / 2, side / 2), QSizeF(side, side)));
}

// The notice in a band across the top of the visible grid, where it is read
// before anything is tried.
void GridView::paintNotice(QPainter& painter) const {
    if (notice_.isEmpty()) {
        return;
    }
    QRect visible = visibleRegion().boundingRect();
    if (visible.isEmpty()) {
        visible = rect(); // drawn off the screen
    }
    double margin = pixels96(6);
    QRectF band(visible.left() + margin, visible.top() + margin, visible.width() - 2 * margin, 0);
    painter.setFont(editorFont(9));
    QRectF text = painter.boundingRect(band.adjusted(margin, margin, -margin, 0),
                                       Qt::TextWordWrap | Qt::AlignLeft, notice_);
    band.setHeight(text.height() + 2 * margin);
    painter.setPen(QPen(QColor(200, 0, 0), 1));
    painter.setBrush(QColor(255, 240, 240));
    painter.drawRect(band);
    painter.setPen(QColor(160, 0, 0));
    painter.drawText(text, Qt::TextWordWrap | Qt::AlignLeft, notice_);
}
