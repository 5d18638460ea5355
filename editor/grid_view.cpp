/*
 * Turns the mouse and the arrow keys on the grid into editing requests, leaving the shape itself
 * unchanged. A press picks a gesture from the mode and the point it hits, moves update the hover
 * or the dragged place, and the release ends the gesture with one request or none. A changed shape
 * comes in through setShape, which also settles the ranges for placing and showing points.
 */
#include "editor/grid_view.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int smallestViewLimit = 105;
constexpr int smallestEditLimit = 99;
constexpr int snapStep = 5;

// Rounds to the nearest multiple of 5. Integer division cuts toward zero, so half a step is first
// added away from zero: 7 becomes 9 and then 5, 8 becomes 10, and -8 becomes -10.
int64_t snapped(int64_t value) {
    int64_t step = value >= 0 ? snapStep / 2 : -(snapStep / 2);
    return (value + step) / snapStep * snapStep;
}

int32_t clampedTo(int64_t value, int32_t limit) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, -int64_t{limit}, limit));
}

double distance(PixelPoint a, PixelPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

void GridView::setShape(const EditShape& shape, bool fresh) {
    shape_ = shape;
    if (fresh) {
        int reach = shape.extent();
        editLimit_ = std::max(smallestEditLimit, reach);
        // Summed in 64 bits, as a reach of 2147483647 plus 6 would overflow an int.
        viewLimit_ = std::max<int64_t>(smallestViewLimit, int64_t{reach} + 6);
        selected_ = 0;
        drag_ = Drag::None;
    }
    if (selected_ > shape_.pointCount()) {
        selected_ = 0;
    }
    hovered_ = 0;
}

void GridView::setMode(GridMode mode, int addNumber) {
    mode_ = mode;
    addNumber_ = addNumber;
    drag_ = Drag::None;
}

LPCSTR GridView::cursor() const {
    if (hovered_ != 0) {
        return mode_ == GridMode::Move ? IDC_SIZEALL : IDC_HAND;
    }
    return mode_ == GridMode::Add ? IDC_CROSS : IDC_ARROW;
}

void GridView::setZoom(int factor, int baseSide) {
    zoom_ = factor;
    side_ = std::max(1, baseSide * factor);
}

void GridView::selectPoint(int number) {
    selected_ = number;
}

GridGeometry GridView::geometry() const {
    return {static_cast<double>(side_), viewLimit_, editLimit_};
}

double GridView::unitPixels() const {
    return geometry().unitPixels();
}

PixelPoint GridView::pixelOf(GridPoint point) const {
    return geometry().pixelOf(point);
}

GridPoint GridView::gridPointAt(PixelPoint pixel) const {
    return geometry().gridPointAt(pixel);
}

GridPoint GridView::placeAt(PixelPoint pixel) const {
    GridPoint at = gridPointAt(pixel);
    if (snap_) {
        // The clamp comes after the snap, so at the edge a point can land off the steps: with a
        // limit of 99, 98 snaps to 100 and is held at 99.
        at = {clampedTo(snapped(at.x), editLimit_), clampedTo(snapped(at.y), editLimit_)};
    }
    return at;
}

// In an adding mode only the lines of the chosen outer figure take points;
// moving and deleting reach every point.
bool GridView::takesPointsOf(int figure) const {
    return mode_ != GridMode::Add || shape_.ownerOf(figure) == addNumber_;
}

int GridView::hitPoint(PixelPoint pixel) const {
    return nearestPoint(shape_, geometry(), pixel, pointReach96 * scale(),
                        [this](int figure) { return takesPointsOf(figure); });
}

void GridView::press(PixelPoint pixel, bool shift) {
    pressPixel_ = pixel;
    shiftPressed_ = shift;
    int hit = hitPoint(pixel);
    dragPoint_ = hit;
    // A press that misses keeps the earlier selection, though dragPoint_ becomes 0.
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
}

bool GridView::move(PixelPoint pixel) {
    if (drag_ == Drag::Moving || drag_ == Drag::Adding) {
        dragAt_ = placeAt(pixel);
    }
    // While a gesture runs no point counts as hovered, and each move reports a changed picture.
    int hovered = drag_ == Drag::None ? hitPoint(pixel) : 0;
    bool changed = hovered != hovered_ || drag_ != Drag::None;
    hovered_ = hovered;
    return changed;
}

bool GridView::leave() {
    bool changed = hovered_ != 0;
    hovered_ = 0;
    return changed;
}

std::optional<GridRequest> GridView::release(PixelPoint pixel) {
    if (drag_ == Drag::None) {
        return std::nullopt;
    }
    Drag drag = drag_;
    drag_ = Drag::None;
    bool dragged = distance(pixel, pressPixel_) >= dragDistance96 * scale();
    // Compares grid places, not pixels: letting go at the point's own place asks for nothing.
    if (drag == Drag::Moving && placeAt(pixel) != shape_.point(dragPoint_)) {
        return GridRequest{GridRequest::MovePoint, dragPoint_, placeAt(pixel), 0};
    }
    if (drag == Drag::Adding && dragged) {
        return GridRequest{GridRequest::AddPoint, dragPoint_, placeAt(pixel), addNumber_};
    }
    if (drag == Drag::Clicking && mode_ == GridMode::Add) {
        // Only a press that hit no point gets here, and the line starts where the button went
        // down, wherever it was let go.
        return GridRequest{GridRequest::StartLine, 0, placeAt(pressPixel_), addNumber_};
    }
    // Deletion needs the release on the point that was pressed, so pulling away cancels it; Shift
    // counts as it was at the press.
    if (drag == Drag::Clicking && hitPoint(pixel) == dragPoint_) {
        return GridRequest{shiftPressed_ ? GridRequest::DeleteFigure : GridRequest::DeletePoint,
                           dragPoint_,
                           {0, 0},
                           0};
    }
    return std::nullopt;
}

std::optional<GridRequest> GridView::arrow(WPARAM key, bool shift) const {
    int step = shift ? 10 : 1;
    GridPoint by{0, 0};
    switch (key) {
    case VK_LEFT:
        by.x = -step;
        break;
    case VK_RIGHT:
        by.x = step;
        break;
    case VK_UP:
        by.y = step;
        break;
    case VK_DOWN:
        by.y = -step;
        break;
    default:
        return std::nullopt;
    }
    // selectPoint stores its number unchecked, so the range is tested before the point is looked
    // up.
    if (selected_ < 1 || selected_ > shape_.pointCount()) {
        return std::nullopt;
    }
    GridPoint from = shape_.point(selected_);
    // Added in 64 bits, since a coordinate near the int32_t limit could overflow. With a limit of
    // 99, Shift and Right take x from 95 to 105, held at 99; pressed again, they change nothing
    // and no request is made.
    GridPoint to{clampedTo(int64_t{from.x} + by.x, editLimit_),
                 clampedTo(int64_t{from.y} + by.y, editLimit_)};
    if (to == from) {
        return std::nullopt;
    }
    return GridRequest{GridRequest::MovePoint, selected_, to, 0};
}
