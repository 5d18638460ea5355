// DrawTextA: text laid out in a rectangle with TextOutA, line by line at its
// line breaks. The alignments place each line; DT_CALCRECT only measures;
// without DT_NOPREFIX an '&' is taken out and "&&" stands for one (the
// letter after it is not underlined here). DT_WORDBREAK also breaks a line
// that is wider than the rectangle: after a space, which the break takes,
// or beside a character of more than one byte (Japanese text has no spaces
// between its words); a word wider than the rectangle stays whole. The text
// is not clipped to the rectangle: what is laid out in it must fit.
#include "platform/text/cp932.h"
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

// The lengths in bytes of the text's characters: UTF-8 where the text is
// well-formed UTF-8, code page 932 otherwise, as the text is shown.
std::vector<int> characterLengths(const std::string& text) {
    bool utf8 = isWellFormedUtf8(text);
    std::vector<int> lengths;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<BYTE>(text[i]);
        int length = 1;
        if (utf8) {
            length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        } else if (IsDBCSLeadByte(byte) && i + 1 < text.size()) {
            length = 2;
        }
        length = std::min<int>(length, static_cast<int>(text.size() - i));
        lengths.push_back(length);
        i += static_cast<size_t>(length);
    }
    return lengths;
}

int widthOf(HDC dc, const std::string& text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// One line broken where it is wider than `width`.
void breakLine(HDC dc, const std::string& line, int width, std::vector<std::string>& out) {
    std::vector<int> lengths = characterLengths(line);
    size_t start = 0;   // the piece being laid out, in bytes
    size_t at = 0;      // the next character's first byte
    size_t breakAt = 0; // the last place the piece may end (0: none yet)
    size_t resume = 0;  // where the next piece begins after that end
    for (int length : lengths) {
        bool space = length == 1 && line[at] == ' ';
        bool wide = length > 1;
        if (wide && at > start) {
            breakAt = at; // before a wide character
            resume = at;
        }
        size_t end = at + static_cast<size_t>(length);
        if (!space && widthOf(dc, line.substr(start, end - start)) > width && breakAt > start) {
            out.push_back(line.substr(start, breakAt - start));
            start = resume;
            while (start < line.size() && line[start] == ' ') {
                ++start;
            }
            breakAt = 0;
        }
        if (space || wide) {
            breakAt = space ? at : end; // a space is left out at the break
            resume = end;
        }
        at = end;
    }
    out.push_back(line.substr(start));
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
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
        std::vector<std::string> broken;
        for (const std::string& line : lines) {
            breakLine(dc, line, rect->right - rect->left, broken);
        }
        lines = broken;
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
