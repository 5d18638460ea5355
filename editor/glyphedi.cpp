/*
 * Shows the progress of loading without a message loop of its own. Each call of showStartProgress
 * works out the bar and the status line, stores them in start and forces a repaint, and paint
 * draws the whole face from there. openStartWindow has to come first, since it clears that state.
 * The two functions at the end read the same state, so they tell what was last set, whichever
 * window is passed.
 */
#include "editor/glyphedi.h"

#include "editor/drawing.h"
#include "editor/editor_classes.h"
#include "editor/editor_look.h"
#include "editor/twips.h"

#include <algorithm>

namespace {

constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

// The centred texts are placed by this width, and the track fills it with equal margins: 300 +
// 3870 + 300 = 4470.
constexpr int clientWidthTwips = 4470;
constexpr int trackLeft = 300;
constexpr int trackTop = 3900;
constexpr int trackWidth = 3870;
constexpr int trackHeight = 180;
constexpr int barStartWidth = 60;

struct StartWindow {
    int barTwips = barStartWidth;
    std::string status;
};

StartWindow start;

// A text centred across the window in a band of twips.
void centred(HDC dc, const char* text, int top, int height, HFONT font, COLORREF colour) {
    RECT band = twipsRect(0, top, clientWidthTwips, height);
    HGDIOBJ previous = SelectObject(dc, font);
    SetTextColor(dc, colour);
    DrawTextA(dc, text, -1, &band, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, previous);
}

void paint(HWND window) {
    PAINTSTRUCT paintStruct;
    HDC dc = BeginPaint(window, &paintStruct);
    RECT client{};
    GetClientRect(window, &client);
    fillBox(dc, client, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    fillBox(dc, twipsRect(240, 240, clientWidthTwips - 480, 540), RGB(255, 0, 0));
    centred(dc, "ＩＮＩファイル読み込み中", 240, 540, editorFont(11, true), RGB(255, 255, 255));
    centred(dc, "■ＧＬＹＰＨＥＤ■", 1500, 720, editorFont(18, true), RGB(255, 255, 255));
    centred(dc, "座標設定プログラム", 2400, 480, editorFont(12), RGB(208, 208, 208));
    fillBox(dc, twipsRect(trackLeft, trackTop, trackWidth, trackHeight), RGB(64, 64, 64));
    fillBox(dc, twipsRect(trackLeft, trackTop, start.barTwips, trackHeight), RGB(255, 255, 255));
    RECT status = twipsRect(trackLeft, trackTop + 300, trackWidth, 300);
    HGDIOBJ previous = SelectObject(dc, editorFont());
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextA(dc, start.status.c_str(), -1, &status, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, previous);
    centred(dc, "(C) GLYPHIX 開発者", 5520, 300, editorFont(8), RGB(160, 160, 160));
    EndPaint(window, &paintStruct);
}

LRESULT CALLBACK glyphediProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // paint covers the whole client area, so erasing it first would only make the window
        // flicker at each step.
        return 1;
    case WM_PAINT:
        paint(window);
        return 0;
    case WM_CLOSE:
        return 0; // it goes when the records are read
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

void registerGlyphediClass(HINSTANCE instance) {
    registerWindowClass(instance, glyphediClassName, glyphediProc);
}

HWND openStartWindow(HINSTANCE instance) {
    start = StartWindow{};
    SIZE size = windowSizeForTwips(windowStyle, 4560, 6435);
    POINT at = centredOver(nullptr, size);
    HWND window = CreateWindowExA(0, glyphediClassName, "少々お待ち下さい", windowStyle, at.x, at.y,
                                  size.cx, size.cy, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    // Sends WM_PAINT at once, so the window has its face before this function returns.
    UpdateWindow(window);
    return window;
}

void showStartProgress(HWND window, int done, int total) {
    // A total of 0 counts as finished, which avoids the division and fills the bar. Other values
    // are held between 0 and 1 so that the bar stays within the track: 50 of 100 gives 60 + 3810 *
    // 0.5 = 1965 twips.
    double part = total > 0 ? std::clamp(static_cast<double>(done) / total, 0.0, 1.0) : 1.0;
    start.barTwips = barStartWidth + static_cast<int>((trackWidth - barStartWidth) * part);
    start.status = "■ ZAHYO" + std::to_string(done) + " 読み込み中 ■";
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    // A look at the queue lets the window system show the window while the
    // records are read; what the user does waits in the queue.
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
}

int startBarWidth(HWND) {
    // Measured through the same rectangle that paint fills, so the rounding to pixels agrees with
    // the bar drawn.
    RECT bar = twipsRect(trackLeft, trackTop, start.barTwips, trackHeight);
    return bar.right - bar.left;
}

std::string startStatusText(HWND) {
    return start.status;
}
