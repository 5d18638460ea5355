// UTF-16 text, as the "Unicode" files of Windows hold it, and the UTF-8 form
// in which the profile layer reads and edits such a file. Both conversions
// keep every 16-bit unit: a surrogate without its partner becomes the
// three-byte form of its own value (as WTF-8 does) and comes back as the
// same unit, so a file converted to UTF-8 and back is the same file.
#pragma once

#include <string>
#include <string_view>

enum class ByteOrder { LittleEndian, BigEndian };

// The UTF-8 form of the 16-bit units in `bytes` (an odd last byte is not
// part of it; the caller keeps it).
std::string utf16ToUtf8(std::string_view bytes, ByteOrder order);

// The UTF-16 units of UTF-8 text in the form above. A byte that begins no
// well-formed sequence becomes U+FFFD.
std::string utf8ToUtf16(std::string_view utf8, ByteOrder order);
