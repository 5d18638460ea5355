// The window classes the system brings: the dialog class and the controls
// that dialog templates and programs make. They are registered with the first window made, so
// a template finds them by name like any class of the program.
#pragma once

#include "platform/win32.h"

// As in Windows: the dialog class is known by the name of its atom, the
// controls' classes by their names as GetClassNameA gives them (any case
// finds them).
inline constexpr char dialogClassName[] = "#32770";
inline constexpr char buttonClassName[] = "Button";
inline constexpr char staticClassName[] = "Static";
inline constexpr char comboBoxClassName[] = "ComboBox";
inline constexpr char scrollBarClassName[] = "ScrollBar";
inline constexpr char editClassName[] = "Edit";

void registerSystemClasses();

LRESULT CALLBACK dialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK comboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK scrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
