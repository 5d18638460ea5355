// glyphix-resource-script: a program's resources as a resource script for
// the Windows build, with the icon and cursor files it names: the viewer's,
// or the editor's (the viewer's string table, whose names of the file and
// its section the editor reads, and the editor's icon). It is made, for the
// build machine, of the same definitions (viewer/resources,
// editor/resources) as the Linux build registers with its user layer, so
// the programs can never differ in them.
//
//     glyphix-resource-script OUTPUT.rc [glyphix|glyphed]
#include "tools/resource-script/script_sections.h"

#include "editor/resources/resources.h"
#include "tools/resource-script/captured_resources.h"
#include "viewer/resources/resources.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

} // namespace

int main(int argc, char** argv) {
    const std::string programName = argc == 3 ? argv[2] : "glyphix";
    if ((argc != 2 && argc != 3) || (programName != "glyphix" && programName != "glyphed")) {
        std::fprintf(stderr, "usage: glyphix-resource-script OUTPUT.rc [glyphix|glyphed]\n");
        return 2;
    }
    const std::string path = argv[1];
    const bool editor = programName == "glyphed";
    registerViewerResources();
    if (editor) {
        registerEditorResources();
        captured.cursors = {};
        captured.menus = {};
        captured.dialogs = {};
    }
    std::ostringstream script;
    // Every resource in the language the programs' texts are written in
    // (Japanese, 0x0411).
    script << "// The resources of " << programName
           << ", written by the build from viewer/resources"
           << (editor ? " and editor/resources" : "") << ".\n\nLANGUAGE 0x11, 0x01\n\n";
    std::string error;
    if (!writeStringTable(script, &error) || !writeMenus(script, &error) ||
        !writeDialogs(script, &error) || !writePictures(script, folderOf(path), &error)) {
        std::fprintf(stderr, "glyphix-resource-script: %s\n", error.c_str());
        return 1;
    }
    // Written under another name and renamed, so that an interrupted build
    // leaves no half script that the next build would take as done.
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
