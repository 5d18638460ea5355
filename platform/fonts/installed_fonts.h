// The installed fonts as fontconfig lists them: the families whose glyphs
// have outlines (TrueType and CFF), and the file a font of the program's
// asks for.
#pragma once

#include <string>
#include <vector>

struct InstalledFamily {
    std::string name; // UTF-8, the English name where the font has one
    bool japanese;    // the font covers Japanese text
};

// Every family of outline fonts, by name, each once.
std::vector<InstalledFamily> installedFamilies();

struct FontFile {
    std::string path;
    int index; // the face within the file
};

// The file of the font that best matches a family (UTF-8), a weight (as
// LOGFONT's, 0 for the normal one) and italic, as Windows' font mapper
// takes a font close to the one asked for when that one is missing; false
// when no font is installed at all.
bool fontFileFor(const std::string& family, int weight, bool italic, FontFile* out);
