// glyph-shapes: the shapes GLYPHED makes from an installed font, written
// without the editor: one record for each character, ZAHYO1 upward, in the
// section "MOJI ZAHYO" of a new INI file, each named by its character (or
// "G" and its number where the character cannot be a name).
//
//   glyph-shapes --family NAME --chars TEXT --ini FILE
//
// Bad arguments, a family that is not installed or a character that gives
// no shape exit with 2; an output that cannot be written with 1. The file
// appears whole or not at all.
#include "editor/font/font_glyph.h"
#include "editor/model/record_name.h"
#include "editor/outline/glyph_shape.h"
#include "tools/glyphix-render/atomic_output.h"
#include "viewer/shapes/shape_record.h"

#include "platform/text/utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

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

    std::string text = "[MOJI ZAHYO]\r\n";
    int number = 0;
    for (char32_t c : charactersOfUtf8(arguments.chars)) {
        std::string character = utf8OfCharacter(c);
        FontGlyph glyph = fontGlyph(arguments.family, c);
        if (glyph.status != FontGlyph::Found) {
            return refuse("--chars: the font has no " + character);
        }
        GlyphShape made = makeGlyphShape(glyph.outline);
        ++number;
        char value[shapeValueMaxLength + 1];
        if (!made.made ||
            formatShapeRecord(made.shape.toRecord(recordName(character, number).c_str()), value,
                              sizeof value) == 0) {
            return refuse("--chars: no shape for " + character + ": " + made.refusal);
        }
        text += "ZAHYO" + std::to_string(number) + "=" + value + "\r\n";
    }

    AtomicOutput out;
    if (!out.open(arguments.ini) || std::fputs(text.c_str(), out.stream()) < 0 || !out.commit()) {
        std::fprintf(stderr, "glyph-shapes: cannot write %s: %s\n", arguments.ini.c_str(),
                     std::strerror(errno));
        return exitOutputFailed;
    }
    return 0;
}
