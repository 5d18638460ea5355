// The editor's controls made as its design places them: CreateWindowExA of
// a class at a rectangle in twips of the parent's client area, with the
// editor's font.
#pragma once

#include "platform/win32.h"

#include <string>

// A child window of `className` (WS_CHILD and `style`, no text) at a
// rectangle in pixels of the parent's client area.
HWND makeChildWindow(HWND parent, const char* className, DWORD style, int id, int x, int y,
                     int width, int height);
HWND makeControl(HWND parent, const char* className, const char* text, DWORD style, int id,
                 int left, int top, int width, int height, HFONT font = nullptr);
// A text (STATIC) at a point in twips, as large as its text in the font.
HWND makeTextAt(HWND parent, const char* text, int left, int top, HFONT font = nullptr,
                int id = -1);

// The control's text.
std::string controlText(HWND control);
