// The check every shape made from an outline must pass: a shape the viewer
// draws, every rule kept, within the cell, and its record text read back by
// the viewer's record reader as the same shape.
#pragma once

#include "editor/outline/glyph_shape.h"
#include "tests/editor/edit_shape_print.h"
#include "viewer/shapes/shape_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

inline void expectSound(const GlyphShape& made, const std::string& name) {
    ASSERT_TRUE(made.made) << name << ": " << made.refusal;
    ShapeRecord record = made.shape.toRecord("X");
    EXPECT_EQ(checkShapeRules(record), ShapeRule::Kept) << name;
    char text[shapeValueMaxLength + 1];
    int length = formatShapeRecord(record, text, sizeof text);
    ASSERT_GT(length, 0) << name;
    ShapeRecord read;
    ASSERT_TRUE(parseShapeRecord(text, length, &read)) << name;
    EXPECT_TRUE(shapeFitsModel(read)) << name;
    EXPECT_EQ(editShapeOf(read), made.shape) << name;
    for (const Figure& figure : made.shape.figures) {
        for (GridPoint p : figure.points) {
            EXPECT_TRUE(std::abs(p.x) <= 50 && std::abs(p.y) <= 99) << name;
        }
    }
}
