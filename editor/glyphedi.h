// GLYPHEDI, the start window "少々お待ち下さい", shown while the records
// are read: its white bar grows with the records read, from 60 twips to the
// whole track, and its status line names the record being read. Everything
// in it is drawn with GDI on a black face.
#pragma once

#include "platform/win32.h"

#include <string>

inline constexpr char glyphediClassName[] = "GLYPHEDI";

void registerGlyphediClass(HINSTANCE instance);

// Shown in the middle of the screen, where the main window will appear.
HWND openStartWindow(HINSTANCE instance);

// `done` of `total` records read: the window shows it at once, and the
// window system gets to show the window meanwhile.
void showStartProgress(HWND window, int done, int total);

// What the window shows: its bar's width in pixels, its status line.
int startBarWidth(HWND window);
std::string startStatusText(HWND window);
