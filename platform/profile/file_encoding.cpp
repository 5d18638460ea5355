/*
 * Turns a file's bytes into text plus what is needed to rebuild them, and back again. decodeFile
 * picks the encoding from the leading mark and strips it; encodeFile restores that mark and any
 * saved odd byte.
 */
#include "platform/profile/file_encoding.h"

#include "platform/text/utf16.h"

namespace profile {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

// substr stops at the end of the bytes, so a file shorter than the mark simply compares unequal.
bool startsWith(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

void decodeUtf16(std::string_view bytes, ByteOrder order, DecodedFile& out) {
    std::string_view units = bytes.substr(2);
    // Clearing the size's lowest bit finds an unpaired last byte: of 5 bytes after the mark, the
    // tail starts at 4; an even size leaves it empty.
    out.tail = std::string(units.substr(units.size() & ~size_t{1}));
    out.text = utf16ToUtf8(units, order);
}

} // namespace

void decodeFile(std::string&& bytes, DecodedFile& out) {
    // The UTF-8 and Ansi branches do not set the tail, so a reused `out` would keep its old one.
    out.tail.clear();
    if (startsWith(bytes, kUtf8Mark)) {
        out.encoding = FileEncoding::Utf8;
        bytes.erase(0, kUtf8Mark.size());
        out.text = std::move(bytes);
    } else if (startsWith(bytes, kLittleEndianMark)) {
        out.encoding = FileEncoding::Utf16LittleEndian;
        decodeUtf16(bytes, ByteOrder::LittleEndian, out);
    } else if (startsWith(bytes, kBigEndianMark)) {
        out.encoding = FileEncoding::Utf16BigEndian;
        decodeUtf16(bytes, ByteOrder::BigEndian, out);
    } else {
        out.encoding = FileEncoding::Ansi;
        out.text = std::move(bytes);
    }
}

std::string encodeFile(const DecodedFile& file) {
    switch (file.encoding) {
    case FileEncoding::Utf8:
        return std::string(kUtf8Mark) + file.text;
    case FileEncoding::Utf16LittleEndian:
        return std::string(kLittleEndianMark) + utf8ToUtf16(file.text, ByteOrder::LittleEndian) +
               file.tail;
    case FileEncoding::Utf16BigEndian:
        return std::string(kBigEndianMark) + utf8ToUtf16(file.text, ByteOrder::BigEndian) +
               file.tail;
    case FileEncoding::Ansi:
        break;
    }
    return file.text;
}

} // namespace profile
