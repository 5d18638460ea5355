// DrawTextA: text laid out in a rectangle with TextOutA, line by line at its
// line breaks. The alignments place each line; DT_CALCRECT only measures;
// without DT_NOPREFIX an '&' is taken out and "&&" stands for one (the
// letter after it is not underlined here). DT_WORDBREAK breaks no line
// beyond the text's own breaks, and the text is not clipped to the
// rectangle: what is laid out in it must fit.
#include "platform/win32.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text, bool singleLine) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = singleLine ? std::string::npos : text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// The text without its mnemonic marks; a two-byte character's trail byte
// is never taken for one.
std::string withoutPrefixes(const char* text, int length) {
    std::string shown;
    for (int i = 0; i < length; ++i) {
        auto byte = static_cast<BYTE>(text[i]);
        if (byte == '&' && i + 1 < length) {
            ++i;
            byte = static_cast<BYTE>(text[i]);
        }
        shown.push_back(static_cast<char>(byte));
        if (IsDBCSLeadByte(byte) && i + 1 < length) {
            shown.push_back(text[++i]);
        }
    }
    return shown;
}

} // namespace

int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
    if (text == nullptr || rect == nullptr) {
        return 0;
    }
    length = length < 0 ? static_cast<int>(std::strlen(text)) : length;
    std::string shown =
        (format & DT_NOPREFIX) ? std::string(text, length) : withoutPrefixes(text, length);
    std::vector<std::string> lines = linesOf(shown, (format & DT_SINGLELINE) != 0);
    TEXTMETRICA metrics{};
    if (!GetTextMetricsA(dc, &metrics)) {
        return 0;
    }
    int lineHeight = metrics.tmHeight;
    int height = lineHeight * static_cast<int>(lines.size());
    int widest = 0;
    std::vector<int> widths;
    for (const std::string& line : lines) {
        SIZE size{};
        GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &size);
        widths.push_back(size.cx);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    if (format & DT_CALCRECT) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    int top = rect->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) {
            top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        } else if (format & DT_BOTTOM) {
            top = rect->bottom - lineHeight;
        }
    }
    UINT previous = SetTextAlign(dc, TA_LEFT | TA_TOP);
    for (size_t i = 0; i < lines.size(); ++i) {
        int left = rect->left;
        if (format & DT_CENTER) {
            left = rect->left + (rect->right - rect->left - widths[i]) / 2;
        } else if (format & DT_RIGHT) {
            left = rect->right - widths[i];
        }
        TextOutA(dc, left, top + lineHeight * static_cast<int>(i), lines[i].c_str(),
                 static_cast<int>(lines[i].size()));
    }
    SetTextAlign(dc, previous);
    return height;
}
