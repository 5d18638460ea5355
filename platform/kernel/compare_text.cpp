// lstrcmpiA as the viewer uses it: texts compared byte by byte with the ASCII
// letters folded to one case. The second byte of a two-byte CP932 character
// may have the value of an ASCII letter; it is compared unfolded, so that two
// different Japanese characters never compare equal. IsDBCSLeadByte tells
// which bytes begin such a character.
#include "platform/win32.h"

namespace {

unsigned char foldAsciiCase(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') {
        return static_cast<unsigned char>(byte - 'A' + 'a');
    }
    return byte;
}

int compareBytes(unsigned char left, unsigned char right) {
    if (left == right) {
        return 0;
    }
    return left < right ? -1 : 1;
}

} // namespace

// The system's code page is 932: lead bytes 0x81 to 0x9F and 0xE0 to 0xFC.
BOOL IsDBCSLeadByte(BYTE testChar) {
    return (testChar >= 0x81 && testChar <= 0x9F) || (testChar >= 0xE0 && testChar <= 0xFC);
}

int lstrcmpiA(LPCSTR a, LPCSTR b) {
    // A null text compares like the empty text.
    auto left = reinterpret_cast<const unsigned char*>(a != nullptr ? a : "");
    auto right = reinterpret_cast<const unsigned char*>(b != nullptr ? b : "");
    bool trailByte = false; // the bytes just compared were equal lead bytes
    for (;; ++left, ++right) {
        int order = trailByte ? compareBytes(*left, *right)
                              : compareBytes(foldAsciiCase(*left), foldAsciiCase(*right));
        if (order != 0 || *left == 0) {
            return order;
        }
        trailByte = !trailByte && IsDBCSLeadByte(*left);
    }
}
