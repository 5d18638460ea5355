// editor-check: the editor's windows under the system's own USER and GDI,
// read back with its calls and printed in UTF-8, one a line.
//
//     editor-check windows   every window of the editor as its code makes it,
//                            on the file in the application-data folder
//                            (editor_windows_listing.h)
//     editor-check start     the start window shown at a few steps of a
//                            reading of 99 records, its white bar measured
//                            on its own pixels:
//         bar DONE TOTAL WIDTH
#include "editor/editor_classes.h"
#include "editor/glyphedi.h"
#include "editor/twips.h"
#include "platform/win32.h"
#include "tests/windows/editor_check/editor_windows_listing.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The white pixels of the bar's row from its left end on.
int barWidth(HWND window) {
    RECT track = twipsRect(300, 3900, 3870, 180);
    int row = (track.top + track.bottom) / 2;
    HDC dc = GetDC(window);
    int width = 0;
    while (track.left + width < track.right &&
           GetPixel(dc, track.left + width, row) == RGB(255, 255, 255)) {
        ++width;
    }
    ReleaseDC(window, dc);
    return width;
}

int printWindows(HINSTANCE instance) {
    for (const std::string& line : editorWindowsListing(instance)) {
        std::printf("%s\n", line.c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int printProgress(HINSTANCE instance) {
    HWND start = openStartWindow(instance);
    for (int done : {0, 1, 50, 99}) {
        showStartProgress(start, done, 99);
        std::printf("bar %d 99 %d\n", done, barWidth(start));
    }
    DestroyWindow(start);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    registerEditorClasses(instance);
    if (argc == 2 && std::strcmp(argv[1], "windows") == 0) {
        return printWindows(instance);
    }
    if (argc == 2 && std::strcmp(argv[1], "start") == 0) {
        return printProgress(instance);
    }
    std::fprintf(stderr, "usage: editor-check windows | start\n");
    return 2;
}
