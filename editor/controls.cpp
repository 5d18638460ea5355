/*
 * Wraps CreateWindowExA for child windows, in pixels or in twips. The control makers turn twips
 * into pixels, create a visible child and then send it its font, falling back to the editor's own.
 * A text control is first measured in that same font, so the font has to be settled before the
 * window exists.
 */
#include "editor/controls.h"

#include "editor/editor_look.h"
#include "editor/twips.h"

#include <cstring>
#include <string>

namespace {

SIZE textSize(const char* text, HFONT font) {
    // A memory DC is enough to measure with, so no window is needed yet. The previous font goes
    // back in before the DC is deleted.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return size;
}

HWND makeChild(HWND parent, const char* className, const char* text, DWORD style, int id, int x,
               int y, int width, int height) {
    // For a WS_CHILD window the menu argument carries the control's id.
    return CreateWindowExA(0, className, text, WS_CHILD | style, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                           GetModuleHandleA(nullptr), nullptr);
}

} // namespace

HWND makeChildWindow(HWND parent, const char* className, DWORD style, int id, int x, int y,
                     int width, int height) {
    return makeChild(parent, className, "", style, id, x, y, width, height);
}

HWND makeControl(HWND parent, const char* className, const char* text, DWORD style, int id,
                 int left, int top, int width, int height, HFONT font) {
    RECT place = twipsRect(left, top, width, height);
    HWND control = makeChild(parent, className, text, WS_VISIBLE | style, id, place.left, place.top,
                             place.right - place.left, place.bottom - place.top);
    // WM_SETFONT does not hand the font over: a font passed in must outlive the control.
    SendMessageA(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(font != nullptr ? font : editorFont()), FALSE);
    return control;
}

HWND makeTextAt(HWND parent, const char* text, int left, int top, HFONT font, int id) {
    font = font != nullptr ? font : editorFont();
    SIZE size = textSize(text, font);
    // SS_NOPREFIX shows "&" as it is, which is also how it was measured. SS_LEFT wraps text that
    // does not fit, hence the spare pixel of width.
    HWND control = makeChild(parent, "STATIC", text, WS_VISIBLE | SS_LEFT | SS_NOPREFIX, id,
                             twipsToPixels(left), twipsToPixels(top), size.cx + 1, size.cy);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

std::string controlText(HWND control) {
    int length = GetWindowTextLengthA(control);
    // The extra byte is for the terminating null. The length asked for may be more than the text
    // has, so the count really copied sets the final size.
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    int copied = GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}
