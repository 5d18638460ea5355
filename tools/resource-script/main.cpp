// glyphix-resource-script: the viewer's resources as a resource script for
// the Windows build. It is made, for the build machine, of the same
// definitions (viewer/resources) as the Linux build registers with its user
// layer, so the two programs can never differ in them.
//
//     glyphix-resource-script OUTPUT.rc
#include "tools/resource-script/captured_resources.h"
#include "tools/resource-script/rc_text.h"

#include "viewer/resources/resources.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The string table, in the language the viewer's texts are written in
// (Japanese, 0x0411).
bool writeStringTable(std::ostream& script, std::string* error) {
    script << "LANGUAGE 0x11, 0x01\n\nSTRINGTABLE\nBEGIN\n";
    for (int i = 0; i < captured.stringCount; ++i) {
        const StringResource& entry = captured.strings[i];
        std::string literal;
        if (!wideStringLiteral(entry.text, &literal)) {
            *error = "string " + std::to_string(entry.id) + " is not UTF-8";
            return false;
        }
        script << "    " << entry.id << ", " << literal << "\n";
    }
    script << "END\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glyphix-resource-script OUTPUT.rc\n");
        return 2;
    }
    registerViewerResources();
    std::ostringstream script;
    script << "// The viewer's resources, written by the build from viewer/resources.\n\n";
    std::string error;
    if (!writeStringTable(script, &error)) {
        std::fprintf(stderr, "glyphix-resource-script: %s\n", error.c_str());
        return 1;
    }
    // Written under another name and renamed, so that an interrupted build
    // leaves no half script that the next build would take as done.
    const std::string path = argv[1];
    const std::string partial = path + ".partial";
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << script.str();
    file.close();
    if (!file || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "glyphix-resource-script: cannot write '%s'\n", path.c_str());
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
