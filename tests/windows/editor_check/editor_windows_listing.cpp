/*
 * Gathers a text listing of the editor's windows by opening them one after another. Windows whose
 * call returns at once are listed directly, then destroyed. Modal ones block their caller, so a
 * timer set just beforehand fires inside their message loop, lists the window and posts its close.
 * Both paths append to one shared vector, which is set only while the listing runs.
 */
#include "tests/windows/editor_check/editor_windows_listing.h"

#include "editor/editor_classes.h"
#include "editor/glyphed.h"
#include "editor/glypheda.h"
#include "editor/glyphedd.h"
#include "editor/glyphedf.h"
#include "editor/glyphedh.h"
#include "editor/glyphedi.h"
#include "editor/glyphedz.h"
#include "editor/model/record_book.h"
#include "editor/program_text.h"

#include <cstdio>

namespace {

std::vector<std::string>* lines = nullptr;

std::string textOf(HWND window) {
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return utf8OfProgramText(text);
}

std::string classOf(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    std::string text = name;
    for (char& c : text) {
        // Only a to z are raised, so the result does not depend on the locale: "Edit" becomes
        // "EDIT".
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return text;
}

unsigned long styleOf(HWND window) {
    // The cast through DWORD stops sign extension where unsigned long has 64 bits: 0x80000000
    // would otherwise print as ffffffff80000000.
    return static_cast<unsigned long>(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)));
}

void list(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    char line[256];
    std::snprintf(line, sizeof line, "window %s %08lx %ld %ld ", classOf(window).c_str(),
                  styleOf(window), static_cast<long>(client.right),
                  static_cast<long>(client.bottom));
    lines->push_back(line + textOf(window));
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        // The count of 2 converts the rectangle's two corners, from screen to client coordinates
        // of the parent.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        std::snprintf(line, sizeof line, "control %s %d %08lx %ld %ld %ld %ld ",
                      classOf(child).c_str(), GetDlgCtrlID(child), styleOf(child),
                      static_cast<long>(place.left), static_cast<long>(place.top),
                      static_cast<long>(place.right), static_cast<long>(place.bottom));
        lines->push_back(line + textOf(child));
    }
}

// The modal window of `className` listed as soon as its loop runs, then
// closed.
const char* awaited = nullptr;

void CALLBACK listAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND window = FindWindowA(awaited, nullptr);
    // The timer keeps running until the window is visible, so an early tick just tries again 10 ms
    // later.
    if (window == nullptr || !IsWindowVisible(window)) {
        return;
    }
    // Stopped before listing, so that no later tick lists the window twice.
    KillTimer(nullptr, timer);
    list(window);
    PostMessageA(window, WM_CLOSE, 0, 0);
}

// Must come before the blocking call, and holds one class name at a time.
void await(const char* className) {
    awaited = className;
    SetTimer(nullptr, 0, 10, listAndClose);
}

} // namespace

std::vector<std::string> editorWindowsListing(HINSTANCE instance) {
    std::vector<std::string> listed;
    lines = &listed;
    registerEditorClasses(instance);
    HWND start = openStartWindow(instance);
    list(start);
    DestroyWindow(start);
    RecordBook book;
    book.load();
    HWND main = createGlyphedWindow(instance, book);
    ShowWindow(main, SW_SHOWNORMAL);
    list(main);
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
    lines = nullptr;
    return listed;
}
