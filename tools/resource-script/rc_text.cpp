/*
 * Turns UTF-8 text into an ASCII-only literal by way of UTF-16 code units, leaving `literal`
 * untouched when the text is refused.
 */
#include "tools/resource-script/rc_text.h"

#include "platform/text/utf16.h"

#include <cstdio>

bool wideStringLiteral(const std::string& utf8, std::string* literal) {
    const std::string units = utf8ToUtf16(utf8, ByteOrder::LittleEndian);
    // The conversion replaces what is not UTF-8; such text does not come back.
    if (utf16ToUtf8(units, ByteOrder::LittleEndian) != utf8) {
        return false;
    }
    std::string result = "L\"";
    for (size_t i = 0; i + 1 < units.size(); i += 2) {
        // The low byte comes first, as asked of the conversion. The unsigned char casts stop bytes
        // of 0x80 and above from sign-extending, so E9 00 gives 0x00e9, written as \x00e9.
        const unsigned unit = static_cast<unsigned char>(units[i]) |
                              static_cast<unsigned>(static_cast<unsigned char>(units[i + 1])) << 8;
        if (unit == '"') {
            result += "\"\"";
        } else if (unit == '\\') {
            result += "\\\\";
        } else if (unit >= 0x20 && unit < 0x7F) {
            result += static_cast<char>(unit);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%04x", unit);
            result += escape;
        }
    }
    *literal = result + "\"";
    return true;
}
