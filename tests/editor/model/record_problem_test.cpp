// What the shape list says of a record the viewer cannot draw: a record
// beyond its capacity, which is never written, and one outside the shape
// model, which is kept as it stands.
#include "editor/model/record_problem.h"

#include "record_values.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ProblemCase {
    std::string value;
    RecordProblem::Kind kind;
    const char* text;
};

TEST(RecordProblem, WhatTheListSaysOfARecord) {
    const ProblemCase cases[] = {
        {lineRecord("OK", 45, 13), RecordProblem::None, ""},
        {lineRecord("ABCDEFGHI", 3, 1), RecordProblem::None, ""},
        // Beyond the viewer's capacity: never written.
        {lineRecord("P50", 50, 1), RecordProblem::BeyondCapacity, "50 ポイント"},
        {lineRecord("C14", 20, 14), RecordProblem::BeyondCapacity, "14 図形"},
        {lineRecord("LONGNAME123", 3, 1), RecordProblem::BeyondCapacity, "名前 11 バイト"},
        {lineRecord("\x82\x60\x82\x61\x82\x62\x82\x63\x82\x64", 3, 1),
         RecordProblem::BeyondCapacity, "名前 10 バイト"},
        {lineRecord("LONGNAME123", 46, 14), RecordProblem::BeyondCapacity,
         "名前 11 バイト・46 ポイント・14 図形"},
        // Outside the model, read by the viewer as an empty slot: kept.
        {"", RecordProblem::OutsideModel, "空の記録"},
        {"odd,2,1,1", RecordProblem::OutsideModel, "2 ポイント"},
        {lineRecord("Z", 3, 0), RecordProblem::OutsideModel, "図形がありません"},
        {lineRecord("F", 4, 1).substr(0, lineRecord("F", 4, 1).rfind(',')),
         RecordProblem::OutsideModel, "数値が 1 個足りません"},
        {lineRecord("N", 3, 1, -10005), RecordProblem::OutsideModel, "座標が -9999 より小さい"},
        {"R,3,1,1,0,0,0,1,1,2" + repeated(",0,0", 12) + ",1,1,2,2,3,3", RecordProblem::OutsideModel,
         "図形の範囲が合いません"},
    };
    for (const ProblemCase& c : cases) {
        RecordProblem problem = recordProblem(c.value);
        EXPECT_EQ(problem.kind, c.kind) << c.value;
        EXPECT_EQ(problem.text, c.text) << c.value;
    }
}

} // namespace
