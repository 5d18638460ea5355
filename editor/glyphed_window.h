// The main window's state, shared by the units that build it
// (glyphed_layout.cpp) and run it (glyphed.cpp): one main window at a time.
#pragma once

#include "editor/model/record_book.h"
#include "platform/win32.h"

#include <string>

struct GlyphedWindow {
    HWND window = nullptr;
    RecordBook* book = nullptr;
    HWND grid = nullptr;
    HWND horizontalBar = nullptr;
    HWND verticalBar = nullptr;
    // The grid's area: the grid alone at the smallest zoom, the grid beside
    // its scroll bars when zoomed.
    RECT gridArea{};
    std::string modeHint;
    bool refreshing = false;
};

extern GlyphedWindow mainWindow;

HWND item(int id);

// Makes every control of the main window.
void buildGlyphedWindow(HWND window);
// Places the grid and its bars for the zoom factor.
void layoutGridArea(int zoom);
