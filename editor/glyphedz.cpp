/*
 * Builds a modal page of rules from static texts, a diagram drawn by a child window of its own
 * class, and disabled copies of the add buttons. showRestrictions stores the point count first,
 * because build reads it while the window is being created. From then on the window waits for
 * "ＯＫ", draws the buttons when WM_DRAWITEM asks for them and leaves other messages to
 * modalWindowProc. Both classes have to be registered before it is shown.
 */
#include "editor/glyphedz.h"

#include "editor/controls.h"
#include "editor/drawing.h"
#include "editor/editor_classes.h"
#include "editor/editor_look.h"
#include "editor/modal_window.h"
#include "editor/twips.h"
#include "viewer/shapes/shape_record.h"

#include <string>

namespace {

struct Restrictions {
    int pointCount = 0;
    HWND focus = nullptr;
    bool done = false;
};

Restrictions restrictions;

// The diagram: A large with the windows E, F and G in it, B with H in it,
// C and D on their own; rectangles in twips within the diagram, outer
// figures labelled at their top left, windows in the middle.
void paintDiagram(HWND window) {
    struct Box {
        const char* label;
        int left, top, width, height;
        bool inner;
    };
    // The boxes are drawn in this order, so an outer figure must stand before its windows: if "Ａ"
    // came after "Ｅ", its grey face would cover it. The places are relative to the diagram's own
    // window of 3780 by 1680 twips, which "Ｃ" (3180 + 540 = 3720) and "Ａ" (60 + 1560 = 1620)
    // nearly fill.
    const Box boxes[] = {
        {"Ａ", 60, 60, 1980, 1560, false},  {"Ｅ", 300, 600, 450, 450, true},
        {"Ｆ", 900, 600, 450, 450, true},   {"Ｇ", 1500, 600, 450, 450, true},
        {"Ｂ", 2160, 60, 900, 1080, false}, {"Ｈ", 2400, 480, 450, 450, true},
        {"Ｃ", 3180, 60, 540, 480, false},  {"Ｄ", 3180, 660, 540, 480, false},
    };
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    fillBox(dc, client, RGB(255, 255, 255));
    HGDIOBJ oldFont = SelectObject(dc, editorFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    for (const Box& box : boxes) {
        RECT r = twipsRect(box.left, box.top, box.width, box.height);
        // Windows get the white of the background, so they look like holes in the grey figure.
        fillBox(dc, r, box.inner ? RGB(255, 255, 255) : RGB(224, 224, 224));
        frameBox(dc, r, RGB(0, 0, 0));
        RECT label{r.left + 4, r.top + 3, r.right - 2, r.bottom - 2};
        DrawTextA(dc, box.label, -1, &label,
                  box.inner ? DT_SINGLELINE | DT_CENTER | DT_VCENTER : DT_SINGLELINE);
    }
    SelectObject(dc, oldFont);
    EndPaint(window, &paint);
}

LRESULT CALLBACK diagramProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // paintDiagram fills the whole client area itself, so erasing is skipped to avoid flicker.
        return 1;
    case WM_PAINT:
        paintDiagram(window);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// Lines of text one under the other, `spacing` twips apart.
template <size_t count>
void linesAt(HWND window, const char* const (&lines)[count], int left, int top, int spacing) {
    for (size_t i = 0; i < count; ++i) {
        makeTextAt(window, lines[i], left, top + spacing * static_cast<int>(i));
    }
}

std::string limitText(int pointCount) {
    return std::to_string(shapeRecordMaxPoints) + " まで（この図形は " +
           std::to_string(pointCount) + "）";
}

void build(HWND window) {
    HWND heading = makeTextAt(window, "文字＆図形の画数（ポイント数）は", 120, 120);
    RECT headingPlace{};
    // The heading's width depends on the font, so the limit is made at x 0 and then moved to 120
    // twips right of the heading. GetWindowRect answers in screen coordinates, which must be
    // turned into this window's before MoveWindow can use them.
    GetWindowRect(heading, &headingPlace);
    POINT right{headingPlace.right, headingPlace.top};
    ScreenToClient(window, &right);
    HWND limit = makeTextAt(window, limitText(restrictions.pointCount).c_str(), 0, 120, nullptr,
                            glyphedzId::limit);
    RECT limitPlace{};
    GetClientRect(limit, &limitPlace);
    MoveWindow(limit, right.x + twipsToPixels(120), right.y, limitPlace.right, limitPlace.bottom,
               FALSE);
    restrictions.focus = makeControl(window, "BUTTON", "ＯＫ", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
                                     7920, 60, 1440, 420);

    RECT diagram = twipsRect(120, 540, 3780, 1680);
    makeChildWindow(window, diagramClassName, WS_VISIBLE, glyphedzId::diagram, diagram.left,
                    diagram.top, diagram.right - diagram.left, diagram.bottom - diagram.top);
    const char* const besideDiagram[] = {
        "Ａ，Ｂ，Ｃ，Ｄ等の独立図形は４つまで",
        "Ｅ～  等の内側の図形は（１３－独立図形の数）まで",
        "※内側の図形はどれか一つの中でも良く及び",
        "他の独立図形の中に分散していても良い",
        "（ようは最大１２までの制限内の事）",
    };
    linesAt(window, besideDiagram, 4080, 600, 300);
    const char* const underDiagram[] = {
        "上記の図形のＡの部分の中にＥとＦとＧの窓空き図形及び",
        "Ａとは独立したＢの図形とその中のＨの窓空き及び、Ｃ，Ｄの独立図形",
        "上記の形式を想定しています！",
    };
    linesAt(window, underDiagram, 120, 2340, 270);

    makeControl(window, "STATIC", "", SS_ETCHEDHORZ, -1, 60, 3240, 9360, 60);

    // The option buttons as the main window shows them, for their colours
    // alone: they take no input.
    makeAddButtons(window, glyphedzId::add1, 240, 3420, WS_DISABLED);
    const char* const besideButtons[] = {
        "ポイントを追加する場合、どの図形かを選択する",
        "左記の追加（１）～（４）が独立図形の１～４を示す",
        "グリッドに表示される色は左記の色となります",
        "及び、内側の図形は左記の色の輝度を落とした色です",
        "※独立図形はお互いに重なってはなりません！",
        "※内側の図形同士及びその外側の独立図形と重なってはなりません！",
    };
    linesAt(window, besideButtons, 2040, 3420, 270);
    makeTextAt(window, "■上記の想定外の図形の重なり等の指定がされた場合、正常に描画出来ません！■",
               120, 5160);
}

LRESULT CALLBACK glyphedzProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        build(window);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            restrictions.done = true;
        }
        return 0;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        int n = addButtonNumber(*item, glyphedzId::add1);
        if (n == 0) {
            // 0 means that the item is none of the add buttons; FALSE reports it as not drawn
            // here.
            return FALSE;
        }
        drawAddButton(*item, n, false);
        return TRUE;
    }
    default:
        return modalWindowProc(window, message, wParam, lParam, restrictions.done,
                               restrictions.focus);
    }
}

} // namespace

void registerGlyphedzClasses(HINSTANCE instance) {
    registerWindowClass(instance, glyphedzClassName, glyphedzProc);
    registerWindowClass(instance, diagramClassName, diagramProc);
}

void showRestrictions(HWND owner, int pointCount) {
    // Without a fresh state, done would still be true from the last showing.
    restrictions = Restrictions{};
    restrictions.pointCount = pointCount;
    HWND window = makeModalWindow(owner, glyphedzClassName, "制限", 9600, 6315);
    runModalWindow(window, restrictions.focus, &restrictions.done);
}
