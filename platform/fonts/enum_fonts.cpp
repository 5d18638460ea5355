// EnumFontFamiliesExA over the installed outline fonts: one call for each
// family (its English name where it has one, cut to whole characters that
// fit LOGFONT's face), TRUETYPE_FONTTYPE, with SHIFTJIS_CHARSET for a font
// that covers Japanese and ANSI_CHARSET otherwise. A face name asked for
// keeps to that family, a character set other than DEFAULT_CHARSET to the
// fonts of it, as Windows keeps them.
#include "platform/fonts/installed_fonts.h"
#include "platform/text/cp932.h"
#include "platform/win32.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The longest start of a UTF-8 name that fits `capacity` bytes with its
// zero, a character never cut in two.
std::string fitted(const std::string& name, size_t capacity) {
    size_t length = std::min(name.size(), capacity - 1);
    while (length > 0 && length < name.size() &&
           (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
        --length;
    }
    return name.substr(0, length);
}

std::string askedFamily(const LOGFONTA& font) {
    char name[LF_FACESIZE + 1] = {};
    std::memcpy(name, font.lfFaceName, LF_FACESIZE);
    return isWellFormedUtf8(name) ? std::string(name) : cp932ToUtf8(name);
}

ENUMLOGFONTEXA describe(const InstalledFamily& family) {
    ENUMLOGFONTEXA found{};
    LOGFONTA& font = found.elfLogFont;
    font.lfHeight = -16;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = family.japanese ? SHIFTJIS_CHARSET : ANSI_CHARSET;
    font.lfOutPrecision = OUT_OUTLINE_PRECIS;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_DONTCARE;
    std::string face = fitted(family.name, LF_FACESIZE);
    std::memcpy(font.lfFaceName, face.c_str(), face.size() + 1);
    std::string full = fitted(family.name, LF_FULLFACESIZE);
    std::memcpy(found.elfFullName, full.c_str(), full.size() + 1);
    std::memcpy(found.elfStyle, "Regular", sizeof "Regular");
    const char* script = family.japanese ? "Japanese" : "Western";
    std::memcpy(found.elfScript, script, std::strlen(script) + 1);
    return found;
}

TEXTMETRICA metricsOf(const LOGFONTA& font) {
    TEXTMETRICA metrics{};
    metrics.tmHeight = 16;
    metrics.tmAscent = 13;
    metrics.tmDescent = 3;
    metrics.tmWeight = FW_NORMAL;
    metrics.tmCharSet = font.lfCharSet;
    metrics.tmPitchAndFamily = font.lfPitchAndFamily;
    return metrics;
}

} // namespace

int EnumFontFamiliesExA(HDC, LPLOGFONTA asked, FONTENUMPROCA callback, LPARAM param, DWORD) {
    if (asked == nullptr || callback == nullptr) {
        return 0;
    }
    std::string wanted = askedFamily(*asked);
    int result = 1;
    for (const InstalledFamily& family : installedFamilies()) {
        ENUMLOGFONTEXA found = describe(family);
        bool ofFamily = wanted.empty() || lstrcmpiA(wanted.c_str(), family.name.c_str()) == 0;
        bool ofCharSet =
            asked->lfCharSet == DEFAULT_CHARSET || asked->lfCharSet == found.elfLogFont.lfCharSet;
        if (!ofFamily || !ofCharSet) {
            continue;
        }
        TEXTMETRICA metrics = metricsOf(found.elfLogFont);
        result = callback(&found.elfLogFont, &metrics, TRUETYPE_FONTTYPE, param);
        if (result == 0) {
            break;
        }
    }
    return result;
}
