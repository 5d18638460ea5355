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
};

// The panel beside the original window's area, in twips: the window is as
// much wider.
inline constexpr int glyphedPanelWidth = 3000;

// The texts along the lower edge stand below the grid with the margin the
// grid has above it (75 twips); the client area grows by what they need
// beyond the window's designed height.
inline constexpr int glyphedGridTop = 75;
inline constexpr int glyphedGridSide = 5640;
inline constexpr int glyphedLowerTextsTop = glyphedGridTop + glyphedGridSide + 60;
inline constexpr int glyphedLowerTextsHeight = 240;
inline constexpr int glyphedClientHeight =
    glyphedLowerTextsTop + glyphedLowerTextsHeight + glyphedGridTop;

extern GlyphedWindow mainWindow;

HWND item(int id);

// Makes every control of the main window.
void buildGlyphedWindow(HWND window);
// Places the grid and its bars for the zoom factor.
void layoutGridArea(int zoom);
