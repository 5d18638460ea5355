// The built-in shape set: the records that every read of the section
// "MOJI ZAHYO" sees while the file holds no record "ZAHYO1", so that a first
// start shows characters.
#pragma once

constexpr int builtinShapeCount = 52;

// Record k (1 to 52) is builtinShapeRecords[k - 1], in the record format itself.
extern const char* const builtinShapeRecords[builtinShapeCount];
