// GLYPHED, the main window "文字座標の設定": the list of records, the grid
// with the shape of the chosen one, the editing modes, the record buttons
// and the save. Beside the original window's area a panel holds what users
// of outline editors expect besides: the live preview of the shape as the
// viewer draws it, zoom, snapping to the grid, point numbers, undo and redo,
// and the way to a new shape from an installed font (GLYPHEDF).
#pragma once

#include "editor/model/record_book.h"
#include "platform/win32.h"

inline constexpr char glyphedClassName[] = "GLYPHED";

// The main window's controls.
namespace glyphedId {
constexpr int shapeList = 101;
constexpr int pointCount = 102;
constexpr int recordNumber = 103;
constexpr int recordTotal = 104;
constexpr int unsavedMark = 105;
constexpr int cursorText = 106;
constexpr int hintText = 107;
constexpr int credit = 108;
constexpr int add1 = 111; // to add4 = 114: "追加（１）" to "追加（４）"
constexpr int move = 115;
constexpr int deletePoints = 116;
constexpr int registerShape = 121;
constexpr int deleteRecord = 122;
constexpr int help = 123;
constexpr int save = 124;
constexpr int cancel = 125;
constexpr int outerCount = 131;
constexpr int windowCount1 = 132; // to windowCount4 = 135
constexpr int windowLimit = 136;
constexpr int grid = 140;
constexpr int preview = 141;
constexpr int horizontalBar = 142;
constexpr int verticalBar = 143;
constexpr int zoom = 151;
constexpr int snap = 152;
constexpr int numbers = 153;
constexpr int fromFont = 154;
constexpr int undo = 155;
constexpr int redo = 156;
constexpr int newShape = 157;
// Commands of the keyboard accelerators alone.
constexpr int zoomIn = 201;
constexpr int zoomOut = 202;
} // namespace glyphedId

// Posted once the main window is shown: what the file held that the user
// should know (an unreadable file, records the viewer cannot hold, ...) in a
// message box over it.
inline constexpr UINT glyphedStartNoticeMessage = WM_USER + 10;

void registerGlyphedClass(HINSTANCE instance);

// The main window showing the records of `book`, which must be loaded and
// outlive the window; hidden until shown. Its caption names the file.
HWND createGlyphedWindow(HINSTANCE instance, RecordBook& book);

// The keys of its commands: Ctrl+Z undo, Ctrl+Y redo, Ctrl and plus or
// minus zoom in and out. For TranslateAcceleratorA with the main window.
HACCEL glyphedAccelerators();
