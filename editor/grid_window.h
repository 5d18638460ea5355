// The grid's window, a child of the main window of the class
// "GLYPHED-GRID": it shows a part of the grid's drawing (all of it at the
// smallest zoom), drawn with GDI on WM_PAINT, and turns the mouse and the
// arrow keys into requests to its parent. The wheel it leaves to its parent,
// which zooms with Ctrl and scrolls without.
#pragma once

#include "editor/grid_view.h"
#include "platform/win32.h"

inline constexpr char gridClassName[] = "GLYPHED-GRID";

// What the grid sends its parent.
// A gesture's request: lParam a const GridRequest*.
constexpr UINT gridRequestMessage = WM_USER + 1;
// Where the mouse is: wParam TRUE and lParam a const GridPoint* over the
// grid, wParam FALSE once it has left.
constexpr UINT gridCursorMessage = WM_USER + 2;

void registerGridClass(HINSTANCE instance);

// The view behind a grid window (one grid at a time).
GridView& gridView(HWND grid);
// The part shown: the drawing's pixel at the window's top left.
POINT gridScroll(HWND grid);
// Shows the drawing from that pixel on, kept within the drawing.
void setGridScroll(HWND grid, POINT scroll);
// The most the drawing scrolls each way for the window's present size.
POINT gridScrollLimit(HWND grid);
