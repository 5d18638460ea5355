// editor-check: the editor's windows under the system's own USER and GDI,
// read back with its calls and printed in UTF-8, one a line.
//
//     editor-check windows   every window of the editor as its code makes it
//                            (the start window, the main window on the file
//                            in the application-data folder, the
//                            registration, deletion, help, restrictions and
//                            font windows), each open at once and closed
//                            again:
//         window CLASS STYLE WIDTH HEIGHT CAPTION
//                            its class in capitals, its style in
//                            hexadecimal, its client area's size
//         control CLASS ID STYLE LEFT TOP RIGHT BOTTOM TEXT
//                            each child in creation order, its window
//                            rectangle in the parent's client area
//     editor-check start     the start window shown at a few steps of a
//                            reading of 99 records, its white bar measured
//                            on its own pixels:
//         bar DONE TOTAL WIDTH
#include "editor/editor_classes.h"
#include "editor/glyphed.h"
#include "editor/glypheda.h"
#include "editor/glyphedd.h"
#include "editor/glyphedf.h"
#include "editor/glyphedh.h"
#include "editor/glyphedi.h"
#include "editor/glyphedz.h"
#include "editor/model/record_book.h"
#include "editor/twips.h"
#include "platform/win32.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string utf8Of(const wchar_t* text, int length) {
    char utf8[4096];
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, bytes > 0 ? static_cast<size_t>(bytes) : 0);
}

std::string textOf(HWND window) {
    wchar_t text[1024] = L"";
    return utf8Of(text, GetWindowTextW(window, text, 1024));
}

std::string classOf(HWND window) {
    wchar_t name[256] = L"";
    std::string text = utf8Of(name, GetClassNameW(window, name, 256));
    for (char& c : text) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return text;
}

unsigned long styleOf(HWND window) {
    return static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE));
}

void printWindow(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    std::printf("window %s %08lx %ld %ld %s\n", classOf(window).c_str(), styleOf(window),
                client.right, client.bottom, textOf(window).c_str());
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        std::printf("control %s %d %08lx %ld %ld %ld %ld %s\n", classOf(child).c_str(),
                    static_cast<int>(static_cast<WORD>(GetDlgCtrlID(child))), styleOf(child),
                    place.left, place.top, place.right, place.bottom, textOf(child).c_str());
    }
    std::fflush(stdout);
}

// The modal window of `className` printed as soon as its loop runs, then
// closed.
const char* awaited = nullptr;

void CALLBACK printAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND window = FindWindowA(awaited, nullptr);
    if (window == nullptr || !IsWindowVisible(window)) {
        return;
    }
    KillTimer(nullptr, timer);
    printWindow(window);
    PostMessageA(window, WM_CLOSE, 0, 0);
}

void await(const char* className) {
    awaited = className;
    SetTimer(nullptr, 0, 10, printAndClose);
}

int printWindows(HINSTANCE instance) {
    HWND start = openStartWindow(instance);
    printWindow(start);
    DestroyWindow(start);
    RecordBook book;
    book.load();
    HWND main = createGlyphedWindow(instance, book);
    ShowWindow(main, SW_SHOWNORMAL);
    printWindow(main);
    await(glyphedaClassName);
    runRegistration(main, [](const std::string&) { return std::string(); });
    await(glypheddClassName);
    confirmDeletion(main, "A");
    await(glyphedhClassName);
    showHelp(main, 11);
    await(glyphedzClassName);
    showRestrictions(main, 11);
    await(glyphedfClassName);
    runShapeFromFont(main, [](const std::string&, const EditShape&) { return std::string(); });
    DestroyWindow(main);
    return 0;
}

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
