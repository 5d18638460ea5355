// GLYPHED's WinMain: the start window "少々お待ち下さい" while every record
// of the section "MOJI ZAHYO" of "glyphix.ini" is read, then the main
// window (with what the file held that the user should know) and its
// message loop, which gives the main window its keys
// (Ctrl+Z, Ctrl+Y, zoom) and the keyboard of its controls (Tab, arrows).
#include "editor/editor_classes.h"
#include "editor/glyphed.h"
#include "editor/glyphedi.h"
#include "editor/modal_window.h"
#include "editor/model/record_book.h"
#include "platform/win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    registerEditorClasses(instance);
    RecordBook book;
    HWND start = openStartWindow(instance);
    book.load([start](int done, int total) { showStartProgress(start, done, total); });
    DestroyWindow(start);

    HWND window = createGlyphedWindow(instance, book);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    // What the file held that the user should know, over the main window.
    PostMessageA(window, glyphedStartNoticeMessage, 0, 0);
    HACCEL keys = glyphedAccelerators();
    MSG msg{};
    BOOL got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) > 0) {
        if (TranslateAcceleratorA(window, keys, &msg) || takenByDialogKeyboard(window, &msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return got < 0 ? 1 : static_cast<int>(msg.wParam);
}
