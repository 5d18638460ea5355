// The shape on the editor's grid: its figures in record order, each a closed
// line of points. An outer figure holds the number 1 to 4 of the option
// button "追加（１）" to "追加（４）" that drew it (the record's h1 to h4);
// an inner figure, a window, belongs to the outer figure around it. Points
// are numbered from 1 through the figures in order, as the record numbers
// them.
#pragma once

#include "viewer/shapes/shape_record.h"

#include <cstdint>
#include <vector>

constexpr int outerFigureLimit = 4;

struct GridPoint {
    int32_t x;
    int32_t y;
    bool operator==(const GridPoint&) const = default;
};

struct Figure {
    int outerNumber; // 1 to 4 for an outer figure, 0 for an inner figure
    std::vector<GridPoint> points;
    bool operator==(const Figure&) const = default;
};

// Where point number k lies: figure index and index within the figure.
struct PointPlace {
    int figure;
    int index;
};

struct EditShape {
    int32_t h0 = 1; // kept as read; the built-in set and new shapes hold 1
    std::vector<Figure> figures;

    bool operator==(const EditShape&) const = default;

    int pointCount() const;
    // Point number k (1 to pointCount) of the shape; {-1, -1} for none.
    PointPlace placeOf(int number) const;
    // The point number of a place.
    int numberOf(PointPlace place) const;
    const GridPoint& point(int number) const;

    // The figure index of outer figure 1 to 4, or -1.
    int outerFigure(int outerNumber) const;
    // The outer figure (1 to 4) a figure belongs to: its own number, or for
    // an inner figure that of the outer figure around it; 0 for none.
    int ownerOf(int figure) const;
    // Whether a figure has fewer than three points, so it is still being
    // drawn.
    bool isOpen(int figure) const { return figures[figure].points.size() < 3; }
    bool hasOpenLine() const;

    // The largest distance of a coordinate from the origin.
    int32_t extent() const;

    // The record of this shape under `name` (CP932 bytes, cut to 9): the
    // figures as contours in order, h1 to h4 the first point numbers of outer
    // figures 1 to 4 (0 for an absent one), h5 the number of figures. The
    // caller keeps within 45 points and 13 figures.
    ShapeRecord toRecord(const char* name = "") const;
};

// The shape of a record that fits the model (shapeFitsModel): its contours
// as figures, a contour whose first point one of h1 to h4 names being that
// outer figure (the first such number when several name it).
EditShape editShapeOf(const ShapeRecord& record);
