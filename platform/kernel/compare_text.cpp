// lstrcmpiA as the viewer uses it: texts compared byte by byte with the ASCII
// letters folded to one case. The second byte of a two-byte CP932 character
// may have the value of an ASCII letter; it is compared unfolded, so that two
// different Japanese characters never compare equal.
#include "platform/win32.h"

namespace {

bool isCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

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
        trailByte = !trailByte && isCp932LeadByte(*left);
    }
}
