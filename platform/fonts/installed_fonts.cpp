/*
 * Lists font families and finds font files through fontconfig's current configuration. Each query
 * builds a pattern, hands it to fontconfig and reads properties off the patterns that come back
 * through one string helper. Strings are copied out before the pattern or font set owning them is
 * destroyed, so results outlive the query.
 */
#include "platform/fonts/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

namespace {

// Value n of a property, or an empty string when it is missing, which callers take as the end of a
// list or as a failure.
std::string stringOf(FcPattern* pattern, const char* object, int n) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch || value == nullptr) {
        return {};
    }
    return reinterpret_cast<const char*>(value);
}

// The family's name in English where the font gives one, else its first.
std::string familyName(FcPattern* pattern) {
    std::string first = stringOf(pattern, FC_FAMILY, 0);
    // Names and their languages are parallel lists, so the same n reads a pair; the first empty
    // name ends the search.
    for (int n = 0;; ++n) {
        std::string language = stringOf(pattern, FC_FAMILYLANG, n);
        std::string name = stringOf(pattern, FC_FAMILY, n);
        if (name.empty()) {
            return first;
        }
        if (language == "en") {
            return name;
        }
    }
}

bool hasOutlines(FcPattern* pattern) {
    // Stays false when the font does not state the property, so such a font is left out.
    FcBool outline = FcFalse;
    FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline);
    std::string format = stringOf(pattern, FC_FONTFORMAT, 0);
    return outline && (format == "TrueType" || format == "CFF");
}

bool coversJapanese(FcPattern* pattern) {
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(pattern, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

// LOGFONT's weights (100 to 900) as fontconfig's.
int fontconfigWeight(int weight) {
    // Weight 0 becomes 400, which fontconfig calls 80 (regular); 700 becomes 200 (bold).
    return FcWeightFromOpenType(weight == 0 ? 400 : std::clamp(weight, 1, 1000));
}

} // namespace

std::vector<InstalledFamily> installedFamilies() {
    std::vector<InstalledFamily> families;
    FcPattern* any = FcPatternCreate();
    // Only the properties named here come back in the listed patterns, so one that the helpers
    // read has to be in this set.
    FcObjectSet* objects =
        FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_OUTLINE, FC_FONTFORMAT, FC_LANG, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, any, objects);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        std::string name = familyName(font);
        if (name.empty() || !hasOutlines(font)) {
            continue;
        }
        auto known = std::find_if(families.begin(), families.end(),
                                  [&name](const InstalledFamily& f) { return f.name == name; });
        if (known == families.end()) {
            families.push_back({name, coversJapanese(font)});
        } else {
            // One covering face is enough: a family whose regular face lacks Japanese but whose
            // bold has it counts as Japanese.
            known->japanese = known->japanese || coversJapanese(font);
        }
    }
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(any);
    std::sort(families.begin(), families.end(),
              [](const InstalledFamily& a, const InstalledFamily& b) { return a.name < b.name; });
    return families;
}

bool fontFileFor(const std::string& family, int weight, bool italic, FontFile* out) {
    FcPattern* wanted = FcPatternCreate();
    FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted, FC_WEIGHT, fontconfigWeight(weight));
    FcPatternAddInteger(wanted, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted, FC_OUTLINE, FcTrue);
    // Both substitutions have to run before the match: the first applies the configuration's
    // rules, such as family aliases, the second fills in properties still unset.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    bool ok = false;
    if (found != nullptr) {
        std::string path = stringOf(found, FC_FILE, 0);
        int index = 0;
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        ok = !path.empty();
        *out = FontFile{path, index};
        FcPatternDestroy(found);
    }
    FcPatternDestroy(wanted);
    return ok;
}
