/*
 * Sorts a record into fit, beyond capacity or outside the model, and words the reason. Capacity is
 * tested first because it decides whether the record may be written: one with 50 points and wrong
 * figures counts as beyond capacity. Only a record within capacity goes on to the model test.
 */
#include "editor/model/record_problem.h"

#include "editor/model/record_name.h"

#include <string>

namespace {

constexpr int headerFields = 34; // the name, N, h0 to h5 and the 13 pairs

void add(std::string& text, const std::string& part) {
    if (!text.empty()) {
        text += "・";
    }
    text += part;
}

// Gathers every excess, unlike modelProblem, which stops at the first: an 11-byte name with 50
// points gives "名前 11 バイト・50 ポイント".
std::string capacityProblems(std::string_view value, const ShapeRecord& record) {
    std::string text;
    if (auto length = static_cast<int>(nameFieldOf(value).size()); length > shapeNameBytes) {
        add(text, "名前 " + std::to_string(length) + " バイト");
    }
    if (record.pointCount > shapeRecordMaxPoints) {
        add(text, std::to_string(record.pointCount) + " ポイント");
    }
    if (record.header[5] > shapeRecordMaxContours) {
        add(text, std::to_string(record.header[5]) + " 図形");
    }
    return text;
}

// The first reason, in the order the viewer's loader meets them, why a
// record within the capacity does not fit the model.
std::string modelProblem(std::string_view value, const ShapeRecord& record) {
    if (record.fieldCount == 0) {
        return "空の記録";
    }
    if (record.pointCount < 3) {
        return std::to_string(record.pointCount) + " ポイント";
    }
    if (record.header[5] < 1) {
        return "図形がありません";
    }
    // Each point takes two numbers after the header fields. Four points need 34 + 8 = 42 fields,
    // so a record with 40 lacks 2.
    int missing = headerFields + 2 * record.pointCount - record.fieldCount;
    if (missing > 0) {
        // When the value is longer than shapeValueMaxLength, its length is given as the reason in
        // place of the count.
        bool cut = value.size() > static_cast<size_t>(shapeValueMaxLength);
        return cut ? "511 文字を越えます" : "数値が " + std::to_string(missing) + " 個足りません";
    }
    if (!coordinatesInRange(record)) {
        return "座標が -9999 より小さい";
    }
    if (!contoursCoverPoints(record)) {
        return "図形の範囲が合いません";
    }
    return {};
}

} // namespace

RecordProblem recordProblem(std::string_view value) {
    ShapeRecord record;
    parseShapeRecord(value.data(), static_cast<int>(value.size()), nullptr, &record);
    return recordProblem(value, record);
}

// `record` must come from this same `value`: the name's length is measured in the text, the other
// figures in the parsed record.
RecordProblem recordProblem(std::string_view value, const ShapeRecord& record) {
    if (std::string text = capacityProblems(value, record); !text.empty()) {
        return {RecordProblem::BeyondCapacity, text};
    }
    if (shapeFitsModel(record)) {
        return {};
    }
    return {RecordProblem::OutsideModel, modelProblem(value, record)};
}
