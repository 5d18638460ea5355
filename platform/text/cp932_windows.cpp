// The conversions of cp932.h by Windows' own code page 932, a character at
// a time, so that each character the other side cannot hold is found and
// handled as the iconv conversions handle it.
#ifdef _WIN32

#include "platform/text/cp932_convert.h"

#include <windows.h>

namespace cp932 {

namespace {

constexpr UINT codePage = 932;

// The UTF-16 of `bytes` in `from`, or nothing when they are no character
// of it.
std::wstring wideOf(UINT from, std::string_view bytes) {
    wchar_t wide[4];
    int count = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, bytes.data(),
                                    static_cast<int>(bytes.size()), wide, 4);
    return count > 0 ? std::wstring(wide, static_cast<size_t>(count)) : std::wstring();
}

// The bytes of `wide` in `to`; false when `to` has no form for it.
bool bytesOf(UINT to, const std::wstring& wide, std::string& out) {
    char bytes[16];
    BOOL defaulted = FALSE;
    bool exact = to == CP_UTF8;
    int count = WideCharToMultiByte(to, exact ? 0 : WC_NO_BEST_FIT_CHARS, wide.data(),
                                    static_cast<int>(wide.size()), bytes, sizeof bytes, nullptr,
                                    exact ? nullptr : &defaulted);
    if (count <= 0 || defaulted) {
        return false;
    }
    out.append(bytes, static_cast<size_t>(count));
    return true;
}

// The bytes of the code page 932 character at `at`: two for a lead byte
// with a byte after it, else one.
size_t cp932Length(std::string_view bytes, size_t at) {
    return IsDBCSLeadByteEx(codePage, static_cast<BYTE>(bytes[at])) && at + 1 < bytes.size() ? 2
                                                                                             : 1;
}

} // namespace

bool convert(Direction direction, std::string_view in, std::string& out, OnFailure onFailure) {
    out.clear();
    bool toUtf8 = direction == Direction::Cp932ToUtf8;
    for (size_t at = 0; at < in.size();) {
        size_t length = toUtf8 ? cp932Length(in, at) : sequenceLength(in, at);
        std::wstring wide = length > 0 ? wideOf(toUtf8 ? codePage : CP_UTF8, in.substr(at, length))
                                       : std::wstring();
        if (!wide.empty() && bytesOf(toUtf8 ? CP_UTF8 : codePage, wide, out)) {
            at += length;
            continue;
        }
        size_t skip = handleFailure(onFailure, in, at, out);
        if (skip == 0) {
            return false;
        }
        at += skip;
    }
    return true;
}

} // namespace cp932

#endif
