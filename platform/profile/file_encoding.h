// The encodings a profile file may have, told by its byte-order mark as
// Windows tells them: none (code page 932 bytes, which the layer reads and
// keeps as they are), UTF-8, and UTF-16 in either byte order (what Notepad
// saves as "Unicode"). A Unicode file is read and edited in its UTF-8 form
// and written back in its own encoding, with its own mark, so that a file
// saved by Notepad stays such a file.
#pragma once

#include "platform/profile/ini_text.h"

#include <string>
#include <string_view>

namespace profile {

enum class FileEncoding { Ansi, Utf8, Utf16LittleEndian, Utf16BigEndian };

struct DecodedFile {
    FileEncoding encoding = FileEncoding::Ansi;
    std::string text; // without the mark; the UTF-8 form for a UTF-16 file
    std::string tail; // an odd last byte of a UTF-16 file, kept as it is
};

// Decodes the bytes of a file, which it takes over.
void decodeFile(std::string&& bytes, DecodedFile& out);

// The bytes of the file again: decoding them gives `file` back.
std::string encodeFile(const DecodedFile& file);

inline Charset charsetOf(FileEncoding encoding) {
    return encoding == FileEncoding::Ansi ? Charset::Cp932 : Charset::Utf8;
}

} // namespace profile
