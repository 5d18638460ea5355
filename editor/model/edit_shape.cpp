/*
 * Converts between the shape being drawn, held as figures with their own point lists, and the flat
 * record, where contours are ranges of one array numbered from 1. Point numbers are not stored:
 * they are worked out from the figure sizes at each call, so adding or deleting a point renumbers
 * those after it. The question of which outer figure surrounds an inner one goes through a
 * temporary record to the viewer's shape rules.
 */
#include "editor/model/edit_shape.h"

#include "viewer/shapes/shape_rules.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

int EditShape::pointCount() const {
    int count = 0;
    for (const Figure& figure : figures) {
        count += static_cast<int>(figure.points.size());
    }
    return count;
}

// Walks the figures with `first` as the point number each one starts at. With figures of 4 and 3
// points, number 6 passes the first figure, `first` becomes 5, and the result is {1, 1}; numberOf
// adds 1 + 4 + 1 to get 6 again.
PointPlace EditShape::placeOf(int number) const {
    int first = 1;
    for (int f = 0; f < static_cast<int>(figures.size()); ++f) {
        int size = static_cast<int>(figures[f].points.size());
        if (number >= first && number < first + size) {
            return {f, number - first};
        }
        first += size;
    }
    return {-1, -1};
}

int EditShape::numberOf(PointPlace place) const {
    int number = 1;
    for (int f = 0; f < place.figure; ++f) {
        number += static_cast<int>(figures[f].points.size());
    }
    return number + place.index;
}

// The number must lie in 1 to pointCount: the {-1, -1} of placeOf is used as an index without a
// check.
const GridPoint& EditShape::point(int number) const {
    PointPlace place = placeOf(number);
    return figures[place.figure].points[place.index];
}

int EditShape::outerFigure(int outerNumber) const {
    for (int f = 0; f < static_cast<int>(figures.size()); ++f) {
        if (figures[f].outerNumber == outerNumber) {
            return f;
        }
    }
    return -1;
}

int EditShape::ownerOf(int figure) const {
    if (figures[figure].outerNumber != 0) {
        return figures[figure].outerNumber;
    }
    if (figures[figure].points.empty()) {
        return 0;
    }
    // Contours count from 1 and figures from 0, in the same order, hence the + 1 going in and the
    // - 1 coming out.
    int around = enclosingOuterFigure(toRecord(), figure + 1);
    return around == 0 ? 0 : figures[around - 1].outerNumber;
}

bool EditShape::hasOpenLine() const {
    for (int f = 0; f < static_cast<int>(figures.size()); ++f) {
        if (isOpen(f)) {
            return true;
        }
    }
    return false;
}

int32_t EditShape::extent() const {
    int32_t largest = 0;
    for (const Figure& figure : figures) {
        for (const GridPoint& p : figure.points) {
            largest = std::max({largest, std::abs(p.x), std::abs(p.y)});
        }
    }
    return largest;
}

ShapeRecord EditShape::toRecord(const char* name) const {
    ShapeRecord record;
    // Counters start from zero here, and the header entry of an absent outer figure stays 0.
    std::memset(&record, 0, sizeof record);
    std::strncpy(record.name, name, shapeNameBytes);
    record.header[0] = h0;
    for (const Figure& figure : figures) {
        // Figures go in whole or not at all: after 40 points a figure of 6 would make 46, so it
        // and every later figure are left out.
        if (record.header[5] == shapeRecordMaxContours ||
            record.pointCount + static_cast<int>(figure.points.size()) > shapeRecordMaxPoints) {
            break; // beyond what a record holds: the caller's limits keep it from here
        }
        int contour = ++record.header[5];
        // Taken before the figure's points are counted: figures of 4 and 3 points give the ranges
        // 1 to 4 and 5 to 7.
        record.contourFirst[contour] = record.pointCount + 1;
        for (const GridPoint& p : figure.points) {
            ++record.pointCount;
            record.x[record.pointCount] = p.x;
            record.y[record.pointCount] = p.y;
        }
        record.contourLast[contour] = record.pointCount;
        if (figure.outerNumber >= 1 && figure.outerNumber <= outerFigureLimit) {
            record.header[figure.outerNumber] = record.contourFirst[contour];
        }
    }
    record.fieldCount = 34 + 2 * record.pointCount;
    return record;
}

EditShape editShapeOf(const ShapeRecord& record) {
    EditShape shape;
    shape.h0 = record.header[0];
    // A number goes to one figure at most, so outerFigure finds a single match. With h1 = 1 and h2
    // = 5, the contours starting at points 1 and 5 become outer figures 1 and 2; one starting at 9
    // that no entry names keeps 0, an inner figure.
    bool numberTaken[outerFigureLimit + 1] = {};
    for (int c = 1; c <= record.header[5]; ++c) {
        Figure figure{0, {}};
        for (int k = 1; k <= outerFigureLimit; ++k) {
            if (!numberTaken[k] && record.header[k] == record.contourFirst[c]) {
                figure.outerNumber = k;
                numberTaken[k] = true;
                break;
            }
        }
        for (int p = record.contourFirst[c]; p <= record.contourLast[c]; ++p) {
            figure.points.push_back({record.x[p], record.y[p]});
        }
        shape.figures.push_back(figure);
    }
    return shape;
}
