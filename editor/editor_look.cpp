/*
 * Holds the look the editor's windows share: cached fonts, figure colours, owner-drawn option
 * buttons and message boxes. The buttons take three steps: they are made here, their parent
 * recognises one by its id when asked to draw it, and the drawing then takes text and font from
 * the button itself. The checked state comes from the caller, because an owner-drawn button keeps
 * none.
 */
#include "editor/editor_look.h"

#include "editor/controls.h"
#include "editor/font/font_glyph.h"
#include "editor/twips.h"

#include <cmath>
#include <map>
#include <utility>

namespace {

constexpr char messageCaption[] = "GLYPHED";

COLORREF fullColour(int outerNumber) {
    switch (outerNumber) {
    case 1:
        return RGB(255, 0, 0);
    case 2:
        return RGB(0, 255, 0);
    case 3:
        return RGB(0, 0, 255);
    case 4:
        return RGB(96, 96, 96);
    default:
        return RGB(160, 160, 160); // a window inside no outer figure
    }
}

// A disc of whole pixels about the pixel (cx, cy): each row as wide as the
// circle of `radius` and half a pixel more is there, so that it is round and
// even on both sides at the small sizes of an option button's mark.
void disc(HDC dc, int cx, int cy, int radius, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    double outer = radius + 0.5;
    for (int dy = -radius; dy <= radius; ++dy) {
        // The cast cuts the half-width down to whole pixels. Radius 2 gives outer 2.5 and, from
        // top to bottom, rows 3, 5, 5, 5 and 3 pixels wide.
        auto half = static_cast<int>(std::sqrt(outer * outer - dy * dy));
        RECT row{cx - half, cy + dy, cx + half + 1, cy + dy + 1};
        FillRect(dc, &row, brush);
    }
    DeleteObject(brush);
}

} // namespace

const std::string& editorFontFamily() {
    // The search runs once, at the first call, and the first family installed wins. The last name
    // is returned even if it is not installed; CreateFontA then picks the nearest match.
    static const std::string family = [] {
        // IPA P Gothic under its name in either language, as the system
        // lists it.
        for (const char* candidate : {"IPAPGothic", "IPA Pゴシック", "Meiryo UI", "MS UI Gothic"}) {
            if (outlineFamilyInstalled(candidate)) {
                return std::string(candidate);
            }
        }
        return std::string("MS UI Gothic");
    }();
    return family;
}

HFONT editorFont(int points, bool bold) {
    // The handles are shared and stay in the map, so callers must not delete a font they get here.
    static std::map<std::pair<int, bool>, HFONT> fonts;
    auto key = std::make_pair(points, bold);
    auto found = fonts.find(key);
    if (found != fonts.end()) {
        return found->second;
    }
    // Points are 20 twips each.
    HFONT font =
        CreateFontA(-twipsToPixels(points * 20), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, editorFontFamily().c_str());
    fonts[key] = font;
    return font;
}

COLORREF figureColour(int outerNumber, bool inner) {
    COLORREF colour = fullColour(outerNumber);
    if (inner) {
        // Whole-number halves: red 255 becomes 127, the grey 160 becomes 80.
        colour = RGB(GetRValue(colour) / 2, GetGValue(colour) / 2, GetBValue(colour) / 2);
    }
    return colour;
}

void makeAddButtons(HWND window, int firstId, int left, int top, DWORD style, DWORD firstStyle) {
    const char* names[] = {"追加（１）", "追加（２）", "追加（３）", "追加（４）"};
    for (int n = 1; n <= 4; ++n) {
        // BS_OWNERDRAW is a button type and not a flag, so `style` must not name another type. The
        // buttons are 285 twips high and 315 apart, which leaves a gap of 30.
        makeControl(window, "BUTTON", names[n - 1],
                    BS_OWNERDRAW | style | (n == 1 ? firstStyle : 0), firstId + n - 1, left,
                    top + 315 * (n - 1), 1530, 285);
    }
}

int addButtonNumber(const DRAWITEMSTRUCT& item, int firstId) {
    // With `firstId` 100, id 102 gives 3, while 104 gives 5 and so 0.
    int n = static_cast<int>(item.CtlID) - firstId + 1;
    return n >= 1 && n <= 4 ? n : 0;
}

void drawAddButton(const DRAWITEMSTRUCT& item, int outerNumber, bool checked) {
    HDC dc = item.hDC;
    const RECT& box = item.rcItem;
    bool ownColour = outerNumber >= 1 && outerNumber <= 3;
    COLORREF face = ownColour ? figureColour(outerNumber) : GetSysColor(COLOR_BTNFACE);
    HBRUSH background = CreateSolidBrush(face);
    FillRect(dc, &box, background);
    DeleteObject(background);

    int height = box.bottom - box.top;
    // At least 4, so that the white disc (radius 3 or more) still surrounds the filled mark of at
    // least 2.
    int radius = std::max(4, twipsToPixels(90));
    int cx = box.left + twipsToPixels(30) + radius;
    int cy = box.top + height / 2;
    // The white disc, one pixel smaller, leaves a grey ring of the first.
    disc(dc, cx, cy, radius, RGB(128, 128, 128));
    disc(dc, cx, cy, radius - 1, RGB(255, 255, 255));
    if (checked) {
        disc(dc, cx, cy, std::max(2, radius / 2), RGB(32, 32, 32));
    }

    // The buffer starts empty, so if no text can be read an empty label is drawn.
    char text[64] = "";
    GetWindowTextA(item.hwndItem, text, sizeof text);
    // The font sent with WM_SETFONT is not selected for an owner-drawn item; it has to be asked
    // for.
    HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(item.hwndItem, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, outerNumber == 3 ? RGB(255, 255, 255) : RGB(0, 0, 0));
    RECT label{cx + radius + twipsToPixels(60), box.top, box.right, box.bottom};
    DrawTextA(dc, text, -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) {
        // DT_CALCRECT draws nothing but changes the rectangle it is given, hence the copy. The
        // measured text is then centred by hand to match DT_VCENTER: a text 12 high in a box 19
        // high starts 3 below the top.
        RECT measured = label;
        DrawTextA(dc, text, -1, &measured, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
        int top = box.top + (height - (measured.bottom - measured.top)) / 2;
        RECT focus{label.left - 1, top - 1, measured.right + 1,
                   top + measured.bottom - measured.top + 1};
        DrawFocusRect(dc, &focus);
    }
    SelectObject(dc, oldFont);
}

void showEditorMessage(HWND owner, const std::string& text) {
    MessageBoxA(owner, text.c_str(), messageCaption, MB_OK | MB_ICONINFORMATION);
}

bool askEditorQuestion(HWND owner, const char* text) {
    // Only a clear yes counts; a box that could not be shown returns 0 and reads as no.
    return MessageBoxA(owner, text, messageCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
           IDYES;
}

EditorAnswer askEditorChoice(HWND owner, const char* text) {
    switch (MessageBoxA(owner, text, messageCaption,
                        MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3)) {
    case IDYES:
        return EditorAnswer::Yes;
    case IDNO:
        return EditorAnswer::No;
    // Takes in a failed call as well as IDCANCEL.
    default:
        return EditorAnswer::Cancel;
    }
}
