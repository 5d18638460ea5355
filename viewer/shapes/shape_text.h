// The pieces of a shape record's value text: comma-separated fields, number
// fields, and the shape name with its 9-byte limit.
#pragma once

#include <cstdint>

// Walks the fields of a text: maximal runs of characters other than the comma,
// so that adjacent, leading and trailing commas produce no empty field. The
// text ends at `end` or at its first zero byte, whichever comes first.
struct FieldCursor {
    const char* next;
    const char* end;
    // The next field as [begin, begin + length); false when none is left.
    bool nextField(const char*& begin, int& length);
};

// The number at the start of a field, read as decimal floating-point text
// (blanks skipped, optional sign, digits with optional fraction and exponent,
// or an infinity or NaN word, reading stopping at the first character that
// does not fit) and truncated toward zero. A field without a number reads 0.
int32_t readNumberField(const char* begin, int length);

// Copies a name field into a 10-byte name buffer: at most 9 bytes and the
// zero, cut before a two-byte CP932 character that would not fit whole.
void copyShapeName(const char* begin, int length, char* name);

// Whether a field is the terminator text of the shape list, without regard
// to case.
bool fieldIsTerminator(const char* begin, int length, const char* terminator);
