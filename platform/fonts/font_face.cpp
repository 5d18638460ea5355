#include "platform/fonts/font_face.h"

#include "platform/fonts/installed_fonts.h"
#include "platform/gdi/surface.h"
#include "platform/text/cp932.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

FT_Library library() {
    static FT_Library opened = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return opened;
}

// The faces opened so far, by file and index: a program asks for a few
// fonts again and again. They stay open until the process ends.
FT_Face faceOf(const FontFile& file) {
    static std::map<std::pair<std::string, int>, FT_Face> faces;
    auto key = std::make_pair(file.path, file.index);
    auto found = faces.find(key);
    if (found != faces.end()) {
        return found->second;
    }
    FT_Face face = nullptr;
    if (library() == nullptr || FT_New_Face(library(), file.path.c_str(), file.index, &face) != 0) {
        face = nullptr;
    }
    faces[key] = face;
    return face;
}

// A face name as the program gave it: UTF-8, or code page 932 bytes.
std::string familyOf(const LOGFONTA& font) {
    char name[LF_FACESIZE + 1] = {};
    std::memcpy(name, font.lfFaceName, LF_FACESIZE);
    return isWellFormedUtf8(name) ? std::string(name) : cp932ToUtf8(name);
}

// As in Windows: a negative height is the em's, a positive one the cell's
// (ascender to descender), none the usual 16-pixel cell.
double scaleOf(FT_Face face, LONG height) {
    double units = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    if (height < 0) {
        return -static_cast<double>(height) / units;
    }
    double cell = static_cast<double>(face->ascender) - face->descender;
    if (cell <= 0) {
        cell = units;
    }
    return (height == 0 ? 16.0 : static_cast<double>(height)) / cell;
}

// The file of each font asked for so far: fontconfig's matching takes
// longer than reading a glyph.
bool cachedFontFile(const LOGFONTA& font, FontFile* out) {
    static std::map<std::string, std::pair<bool, FontFile>> files;
    const std::string family = familyOf(font);
    std::string key =
        family + '\n' + std::to_string(font.lfWeight) + '\n' + std::to_string(font.lfItalic != 0);
    auto found = files.find(key);
    if (found == files.end()) {
        FontFile file{};
        bool ok = fontFileFor(family, font.lfWeight, font.lfItalic != 0, &file);
        found = files.emplace(key, std::make_pair(ok, file)).first;
    }
    *out = found->second.second;
    return found->second.first;
}

} // namespace

bool selectedFace(HDC dc, SelectedFace* out) {
    LOGFONTA font{};
    FontFile file{};
    if (!gdiSelectedFont(dc, &font) || !cachedFontFile(font, &file)) {
        return false;
    }
    FT_Face face = faceOf(file);
    if (face == nullptr) {
        return false;
    }
    *out = SelectedFace{face, scaleOf(face, font.lfHeight)};
    return true;
}
