// The main window's controls, where the design puts them (twips of the
// client area), and the panel beside the original window's area.
#include "editor/controls.h"
#include "editor/editor_look.h"
#include "editor/glyphed.h"
#include "editor/glyphed_window.h"
#include "editor/grid_window.h"
#include "editor/shape_preview.h"
#include "editor/twips.h"

namespace {

// The original window: 9360 x 6315 twips outside, 9270 twips wide inside.
constexpr int originalWidth = 9270;
constexpr int panelWidth = glyphedPanelWidth;
constexpr int gridLeft = 0;
constexpr int gridTop = glyphedGridTop;
constexpr int gridSide = glyphedGridSide;
constexpr int lowerTop = glyphedLowerTextsTop;
constexpr int lowerHeight = glyphedLowerTextsHeight;

// SS_CENTERIMAGE centres the single line vertically in the control's height, and SS_NOPREFIX shows
// an "&" as it is instead of underlining the next letter.
constexpr DWORD textStyle = SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE;

// Code page 932 has no copyright sign: on Windows the credit writes "(C)".
#ifdef _WIN32
constexpr char creditText[] = "(C) GLYPHIX 開発者　GLYPHED";
#else
constexpr char creditText[] = "© GLYPHIX 開発者　GLYPHED";
#endif
constexpr DWORD numberStyle = SS_RIGHT | SS_NOPREFIX | SS_CENTERIMAGE;
constexpr DWORD pushStyle = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD frameStyle = BS_GROUPBOX;

// Gives the box the id -1, as nothing looks it up later. A group box only draws its border and
// title: what stands inside is a sibling placed by client coordinates, not a child of it.
HWND frame(HWND window, const char* text, int left, int top, int width, int height) {
    return makeControl(window, "BUTTON", text, frameStyle, -1, left, top, width, height);
}

// The auto radio buttons here clear one another only within one group, which runs in order of
// creation up to the next control with WS_GROUP. That is the first button of buildRecordFrame, so
// a control created between the two would join this group.
void buildModeFrame(HWND window) {
    const int left = 5850;
    const int top = 1530;
    frame(window, "ﾎﾟｲﾝﾄの変更", left, top, 1740, 2565);
    makeAddButtons(window, glyphedId::add1, left + 105, top + 420, WS_TABSTOP, WS_GROUP);
    makeControl(window, "BUTTON", "変更", BS_AUTORADIOBUTTON | WS_TABSTOP, glyphedId::move,
                left + 375, top + 1800, 1200, 285);
    makeControl(window, "BUTTON", "削除", BS_AUTORADIOBUTTON | WS_TABSTOP, glyphedId::deletePoints,
                left + 375, top + 2175, 1200, 285);
    // Sets the mark without a BN_CLICKED to the window, so no command handler runs for this first
    // choice.
    CheckDlgButton(window, glyphedId::move, BST_CHECKED); // the basic mode
}

void buildRecordFrame(HWND window) {
    const int left = 7575;
    const int top = 375;
    frame(window, "モード", left, top, 1620, 855);
    makeControl(window, "BUTTON", "登録", pushStyle | WS_GROUP, glyphedId::registerShape, left + 75,
                top + 315, 690, 450);
    makeControl(window, "BUTTON", "削除", pushStyle, glyphedId::deleteRecord, left + 825, top + 315,
                735, 450);
}

// The figures of the shape: "数" the outer figures, "１：" to "４：" the
// windows in each ("－" where it is absent), "制限数" how many windows the
// shape may have at most (13 less the outer figures).
void buildFigureFrame(HWND window) {
    // Labels stand in one column at left + 150 and the counts right-aligned in another at left +
    // 720, each count 30 twips above its label because its box is taller than the text. The counts
    // start empty.
    const int left = 7875;
    const int top = 1350;
    frame(window, "独立図形", left, top, 1290, 2760);
    makeTextAt(window, "数", left + 150, top + 360);
    makeControl(window, "STATIC", "", numberStyle, glyphedId::outerCount, left + 720, top + 330,
                420, 300);
    const char* numbers[] = {"１：", "２：", "３：", "４："};
    // The ids must stay consecutive from windowCount1. For n = 3 the label lies at 1350 + 780 +
    // 780 = 2910, the count at 2880, and its id is 132 + 2 = 134.
    for (int n = 1; n <= 4; ++n) {
        makeTextAt(window, numbers[n - 1], left + 150, top + 780 + 390 * (n - 1));
        makeControl(window, "STATIC", "", numberStyle, glyphedId::windowCount1 + n - 1, left + 720,
                    top + 750 + 390 * (n - 1), 420, 300);
    }
    // Keeps the pitch of the rows above: 780 + 390 * 4 = 2340, the place a fifth row would have.
    makeTextAt(window, "制限数", left + 150, top + 2340);
    makeControl(window, "STATIC", "", numberStyle, glyphedId::windowLimit, left + 720, top + 2310,
                420, 300);
}

void buildOriginalArea(HWND window) {
    RECT area = twipsRect(gridLeft, gridTop, gridSide, gridSide);
    // Kept in pixels and at full size whatever the zoom, so that layoutGridArea can work out every
    // layout from it and going back to zoom 1 restores the whole square.
    mainWindow.gridArea = area;
    mainWindow.grid =
        makeChildWindow(window, gridClassName, WS_VISIBLE | WS_TABSTOP, glyphedId::grid, area.left,
                        area.top, area.right - area.left, area.bottom - area.top);
    // Placed and shown by layoutGridArea.
    mainWindow.horizontalBar =
        makeChildWindow(window, "SCROLLBAR", SBS_HORZ, glyphedId::horizontalBar, 0, 0, 0, 0);
    mainWindow.verticalBar =
        makeChildWindow(window, "SCROLLBAR", SBS_VERT, glyphedId::verticalBar, 0, 0, 0, 0);

    makeControl(window, "STATIC", "", numberStyle, glyphedId::recordNumber, 5895, 90, 345, 270);
    makeControl(window, "STATIC", "", textStyle, glyphedId::recordTotal, 6255, 90, 900, 270);
    makeControl(window, "STATIC", "", textStyle, glyphedId::unsavedMark, 7560, 90, 1500, 270);
    // The height of a drop-down list includes its opened part: 390 twips for the closed field and
    // 15 rows of 300, 4890 in all. With the closed height alone the list would have no room to
    // open.
    makeControl(window, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                glyphedId::shapeList, 5985, 480, 1485, 390 + 15 * 300);
    makeControl(window, "STATIC", "ﾎﾟｲﾝﾄ数", textStyle, -1, 5985, 1020, 825, 270);
    makeControl(window, "STATIC", "", textStyle, glyphedId::pointCount, 6975, 1020, 420, 270);
    // After the number, so that it lies under it.
    makeControl(window, "STATIC", "", SS_BLACKFRAME, -1, 6840, 975, 600, 375);

    HFONT small = editorFont(8);
    makeControl(window, "STATIC", "", textStyle, glyphedId::cursorText, 75, lowerTop, 1500,
                lowerHeight, small);
    makeControl(window, "STATIC", "", textStyle, glyphedId::hintText, 1650, lowerTop, 3990,
                lowerHeight, small);
    makeControl(window, "STATIC", creditText, textStyle, glyphedId::credit, 5805, lowerTop, 3000,
                lowerHeight, small);

    // The order of these calls is also the order in which Tab reaches the controls, and it closes
    // the radio group of the modes with the first record button.
    buildModeFrame(window);
    buildRecordFrame(window);
    buildFigureFrame(window);

    makeControl(window, "BUTTON", "ヘルプ", pushStyle | WS_GROUP, glyphedId::help, 5805, 4230, 3390,
                570);
    makeControl(window, "BUTTON", "設定の保存", pushStyle, glyphedId::save, 5805, 5040, 1740, 615);
    makeControl(window, "BUTTON", "ｷｬﾝｾﾙ", pushStyle, glyphedId::cancel, 7605, 5040, 1515, 615);
}

// Leaves 60 twips free on both sides of the panel: left is 9330 and the width 2880, so the frames
// end at 12210 of 12270. The rows of buttons below end on that same edge.
void buildExtraPanel(HWND window) {
    const int left = originalWidth + 60;
    const int width = panelWidth - 120;
    frame(window, "プレビュー", left, 75, width, 2760);
    RECT preview = twipsRect(left + 270, 75 + 300, 2340, 2340);
    // One side serves for width and height, so the preview stays square even if rounding to pixels
    // made the rectangle's sides differ. Its margins of 270 twips centre the 2340 in the frame's
    // 2880.
    int side = preview.right - preview.left;
    makeChildWindow(window, previewClassName, WS_VISIBLE, glyphedId::preview, preview.left,
                    preview.top, side, side);

    const int top = 2895;
    frame(window, "表示", left, top, width, 1275);
    makeTextAt(window, "拡大", left + 150, top + 330);
    HWND zoom =
        makeControl(window, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                    glyphedId::zoom, left + 900, top + 270, 1200, 360 + 4 * 300);
    // The list isn't sorted, so the entries keep this order and index i stands for the factor 2 to
    // the power i: index 3 is ×8.
    for (const char* factor : {"×1", "×2", "×4", "×8"}) {
        SendMessageA(zoom, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(factor));
    }
    // Selecting by message sends no CBN_SELCHANGE, which is why buildGlyphedWindow sets the grid's
    // zoom to 1 itself.
    SendMessageA(zoom, CB_SETCURSEL, 0, 0);
    makeControl(window, "BUTTON", "グリッドに合わせる", BS_AUTOCHECKBOX | WS_TABSTOP,
                glyphedId::snap, left + 150, top + 660, 2500, 300);
    makeControl(window, "BUTTON", "ポイント番号", BS_AUTOCHECKBOX | WS_TABSTOP, glyphedId::numbers,
                left + 150, top + 945, 2500, 300);
    CheckDlgButton(window, glyphedId::numbers, BST_CHECKED);

    makeControl(window, "BUTTON", "フォントから作成", pushStyle | WS_GROUP, glyphedId::fromFont,
                left, 4230, 1740, 570);
    makeControl(window, "BUTTON", "新しい図形", pushStyle, glyphedId::newShape, left + 1800, 4230,
                panelWidth - 1920, 570);
    makeControl(window, "BUTTON", "元に戻す", pushStyle, glyphedId::undo, left, 5040, 1380, 615);
    makeControl(window, "BUTTON", "やり直し", pushStyle, glyphedId::redo, left + 1500, 5040, 1380,
                615);
}

} // namespace

// The original area comes first, since it fills in the grid, the bars and gridArea that the last
// two calls use. The grid gets its zoom together with the full width in pixels, then
// layoutGridArea gives it the whole area and hides the bars.
void buildGlyphedWindow(HWND window) {
    buildOriginalArea(window);
    buildExtraPanel(window);
    const RECT& area = mainWindow.gridArea;
    gridView(mainWindow.grid).setZoom(1, area.right - area.left);
    layoutGridArea(1);
}

// Zoomed, the grid leaves room for its scroll bars at its right and bottom.
void layoutGridArea(int zoom) {
    const RECT& area = mainWindow.gridArea;
    // At 15 twips to a pixel the bars are 17 pixels thick, so a grid of 376 pixels shrinks to 359
    // when zoomed. At zoom 1 the thickness is 0 and the grid fills the area.
    int bar = zoom > 1 ? twipsToPixels(255) : 0;
    int width = area.right - area.left - bar;
    int height = area.bottom - area.top - bar;
    MoveWindow(mainWindow.grid, area.left, area.top, width, height, TRUE);
    MoveWindow(mainWindow.horizontalBar, area.left, area.top + height, width, bar, TRUE);
    // Ends where the grid ends, leaving the small square in the lower right corner to neither bar.
    MoveWindow(mainWindow.verticalBar, area.left + width, area.top, bar, height, TRUE);
    // SW_SHOWNA shows a bar without activating it.
    ShowWindow(mainWindow.horizontalBar, zoom > 1 ? SW_SHOWNA : SW_HIDE);
    ShowWindow(mainWindow.verticalBar, zoom > 1 ? SW_SHOWNA : SW_HIDE);
}
