// Where the records of the section "MOJI ZAHYO" come from: while the file
// holds no key "ZAHYO1" in that section (no file, no section, or a section
// without that key), the built-in set stands in for the section as records 1
// to 52; as soon as the file holds "ZAHYO1", whatever its value, the file
// alone counts.
#pragma once

#include "platform/win32.h"

enum class ShapeSource {
    BuiltinSet,
    File,
};

// Looks at the file once; a reader decides at its start and reads every
// record of its pass from the same source.
ShapeSource currentShapeSource();

// The value text of record `recordNumber` ("ZAHYO" and the number as "%u")
// into `buffer` of `size` bytes, cut to size - 1 bytes like a profile read;
// returns the bytes copied, as GetPrivateProfileStringA does. A missing
// record reads as the terminator text.
DWORD readShapeValue(ShapeSource source, UINT recordNumber, char* buffer, DWORD size);
