// glyph-shapes: the shapes GLYPHED makes from an installed font, written
// without the editor: one record for each character, each named by its
// character (or "G" and its number where the character cannot be a name),
// added after the records that the section "MOJI ZAHYO" of an INI file
// holds (from ZAHYO1 in a file without records, or a new file).
//
//   glyph-shapes --family NAME --chars TEXT --ini FILE
//
// Nothing else of the file changes: every other line, the viewer's section
// and the records it held stay as they were. Each record is added in one
// write of its own; when one cannot be written, those added before it stay
// and the message says how many they are.
//
// Bad arguments, a family that is not installed, a character that gives no
// shape, and a file the new records cannot be added to (it cannot be read,
// its records have a gap the viewer's list stops at, or they would be more
// than the 99 the viewer reads) exit with 2 and write nothing; a record that
// cannot be written with 1.
#include "editor/font/font_glyph.h"
#include "editor/model/record_file.h"
#include "editor/model/record_name.h"
#include "editor/outline/glyph_shape.h"
#include "platform/profile/profile_file.h"
#include "platform/text/utf8.h"
#include "platform/win32.h"
#include "viewer/resources/resources.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shape_record.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int exitBadArgument = 2;
constexpr int exitOutputFailed = 1;

int refuse(const std::string& message) {
    std::fprintf(stderr, "glyph-shapes: %s\n", message.c_str());
    return exitBadArgument;
}

struct Arguments {
    std::string family; // UTF-8, as the font calls name families here
    std::string chars;
    std::string ini;
};

bool readArguments(int argc, char** argv, Arguments& arguments, std::string& error) {
    for (int i = 1; i < argc; i += 2) {
        std::string option = argv[i];
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        if (option == "--family") {
            arguments.family = argv[i + 1];
        } else if (option == "--chars") {
            arguments.chars = argv[i + 1];
        } else if (option == "--ini") {
            arguments.ini = argv[i + 1];
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    if (arguments.family.empty() || arguments.chars.empty() || arguments.ini.empty()) {
        error = "usage: glyph-shapes --family NAME --chars TEXT --ini FILE";
        return false;
    }
    return true;
}

std::string recordName(const std::string& character, int number) {
    std::string message;
    std::string name = recordNameBytes(character, message);
    return message.empty() ? name : "G" + std::to_string(number);
}

const char* accessText(FileAccess access) {
    switch (access) {
    case FileAccess::NotPermitted:
        return "permission denied";
    case FileAccess::Folder:
        return "it is a folder";
    case FileAccess::NotAFile:
        return "it is not a regular file";
    default:
        return "it cannot be read";
    }
}

// The number of the first new record in the file, or a refusal.
bool firstNewRecord(const std::string& ini, int adding, int& first, std::string& error) {
    struct stat info;
    if (stat(ini.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error = "--ini: " + ini + " is a folder";
        return false;
    }
    // Every bare name, the viewer's "glyphix.ini" among them, means the file.
    setProfileLocation(ini.c_str());
    registerViewerResources();
    loadKeyNames();
    SectionContent content = readSection(recordLimit);
    if (!accessReadsFile(content.access)) {
        error = "--ini: cannot read " + ini + ": " + accessText(content.access);
        return false;
    }
    // Without "ZAHYO1" the viewer shows the built-in set, which is no record
    // of the file.
    bool builtin = content.gap.kind == RecordGap::NoFirst;
    if (content.gap.recordsAfter > 0) {
        error = "--ini: the records of " + ini + " stop at ZAHYO" +
                std::to_string(content.gap.number) + ", and the viewer does not read the " +
                std::to_string(content.gap.recordsAfter) +
                " after it; GLYPHED reads them and closes the gap when it saves";
        return false;
    }
    int held = builtin ? 0 : content.recordCount();
    if (held + adding > recordLimit) {
        error = "--ini: " + ini + " holds " + std::to_string(held) + " records, and " +
                std::to_string(adding) + " more would be more than the " +
                std::to_string(recordLimit) + " the viewer reads";
        return false;
    }
    first = held + 1;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    std::string error;
    if (!readArguments(argc, argv, arguments, error)) {
        return refuse(error);
    }
    if (!outlineFamilyInstalled(arguments.family)) {
        return refuse("--family: no installed font \"" + arguments.family + "\"");
    }

    std::vector<std::string> values;
    for (char32_t c : charactersOfUtf8(arguments.chars)) {
        std::string character = utf8OfCharacter(c);
        FontGlyph glyph = fontGlyph(arguments.family, c);
        if (glyph.status != FontGlyph::Found) {
            return refuse("--chars: the font has no " + character);
        }
        GlyphShape made = makeGlyphShape(glyph.outline);
        char value[shapeValueMaxLength + 1];
        int number = static_cast<int>(values.size()) + 1;
        if (!made.made ||
            formatShapeRecord(made.shape.toRecord(recordName(character, number).c_str()), value,
                              sizeof value) == 0) {
            return refuse("--chars: no shape for " + character + ": " + made.refusal);
        }
        values.emplace_back(value);
    }

    int first = 0;
    if (!firstNewRecord(arguments.ini, static_cast<int>(values.size()), first, error)) {
        return refuse(error);
    }
    for (size_t k = 0; k < values.size(); ++k) {
        std::string key = "ZAHYO" + std::to_string(first + static_cast<int>(k));
        if (!WritePrivateProfileStringA(shapeSectionName, key.c_str(), values[k].c_str(),
                                        iniFileName)) {
            std::fprintf(
                stderr, "glyph-shapes: cannot write %s (error %u); %zu of %zu records added\n",
                arguments.ini.c_str(), static_cast<unsigned>(GetLastError()), k, values.size());
            return exitOutputFailed;
        }
    }
    return 0;
}
