// Arbitrary shapes through the editor's rule check: the bytes are a record's
// value text, or, when they begin with a zero byte, the shape record itself
// with any 32-bit values in every field. Besides the sanitizers' checks, a
// shape the check lets through must lie within the model.
#include "viewer/shapes/shape_record.h"
#include "viewer/shapes/shape_rules.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ShapeRecord shape;
    std::memset(&shape, 0, sizeof shape);
    if (size > 0 && data[0] == 0) {
        std::memcpy(&shape, data + 1, size - 1 < sizeof shape ? size - 1 : sizeof shape);
    } else {
        parseShapeRecord(reinterpret_cast<const char*>(data), static_cast<int>(size), &shape);
    }
    ShapeRule rule = checkShapeRules(shape);
    if (rule == ShapeRule::Kept) {
        if (shape.pointCount < 3 || shape.pointCount > shapeRecordMaxPoints ||
            !contoursCoverPoints(shape) || !coordinatesInRange(shape)) {
            std::abort();
        }
    }
    shapeRuleMessage(rule);
    return 0;
}
