// Arbitrary glyph outlines, as a broken or odd font could give them, made
// into shapes. The bytes are a cap height and then commands: a new contour,
// a line or a cubic curve, each point as two 16-bit font units, or, when the
// command's high bit is set, as two doubles of any value (infinities and
// NaN among them). Besides the sanitizers' checks, a shape that is made must
// keep every rule within the cell.
#include "editor/outline/glyph_shape.h"
#include "viewer/shapes/shape_rules.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool has(size_t bytes) const { return size - at >= bytes; }
    double number(bool raw) {
        if (raw && has(8)) {
            double value;
            std::memcpy(&value, data + at, 8);
            at += 8;
            return value;
        }
        if (!has(2)) {
            at = size;
            return 0;
        }
        int16_t value;
        std::memcpy(&value, data + at, 2);
        at += 2;
        return value;
    }
    OutlinePoint point(bool raw) {
        double x = number(raw);
        return {x, number(raw)};
    }
};

GlyphOutline outlineOf(const uint8_t* data, size_t size) {
    Reader in{data, size};
    GlyphOutline outline;
    outline.capHeight = in.number(false);
    while (in.has(1)) {
        uint8_t command = in.data[in.at++];
        bool raw = (command & 0x80) != 0;
        switch (command % 3) {
        case 0:
            outline.contours.push_back({in.point(raw), {}});
            break;
        case 1:
            if (!outline.contours.empty()) {
                outline.contours.back().segments.push_back(
                    {OutlineSegment::Line, {}, {}, in.point(raw)});
            }
            break;
        default:
            if (!outline.contours.empty()) {
                OutlinePoint c1 = in.point(raw), c2 = in.point(raw);
                outline.contours.back().segments.push_back(
                    {OutlineSegment::Cubic, c1, c2, in.point(raw)});
            }
            break;
        }
    }
    return outline;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GlyphShape made = makeGlyphShape(outlineOf(data, size));
    if (!made.made) {
        return 0;
    }
    ShapeRecord record = made.shape.toRecord("X");
    if (checkShapeRules(record) != ShapeRule::Kept || !shapeContentFitsModel(record) ||
        !(made.intersectionOverUnion >= 0 && made.intersectionOverUnion <= 1 + 1e-9)) {
        std::abort();
    }
    for (const Figure& figure : made.shape.figures) {
        for (GridPoint p : figure.points) {
            if (std::abs(p.x) > 50 || std::abs(p.y) > 99) {
                std::abort();
            }
        }
    }
    return 0;
}
