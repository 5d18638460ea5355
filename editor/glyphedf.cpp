/*
 * Turns a typed character and a chosen font into a shape and offers it for registration, with all
 * state in the single fontWindow. A new character or font leads to makeShape, which replaces the
 * stored shape or the reason there is none, and then to showShape, which brings the preview, the
 * texts and the "登録" button in line with it. registerShape hands over that same stored shape, so
 * what is registered is what the preview was given. The state must be reset before the window is
 * created, because build already uses it.
 */
#include "editor/glyphedf.h"

#include "editor/controls.h"
#include "editor/editor_classes.h"
#include "editor/editor_look.h"
#include "editor/font/font_glyph.h"
#include "editor/glyph_fit_view.h"
#include "editor/modal_window.h"
#include "editor/model/editor_texts.h"
#include "editor/name_field.h"
#include "editor/outline/glyph_shape.h"
#include "editor/program_text.h"
#include "editor/twips.h"

#include <cstdio>

namespace {

constexpr int previewSide = 4200;
constexpr int column = 4500; // the left edge of the controls beside the preview
constexpr int columnWidth = 3300;

struct FontWindow {
    const RegisterShape* tryRegister = nullptr;
    HWND window = nullptr;
    HWND focus = nullptr;
    bool nameFollows = true; // the name is the character until the user types another
    bool setting = false;    // the program itself sets a field's text
    NameField name;
    GlyphShape made;
    std::string refusal; // why no shape was made, the program's text
    bool done = false;
    bool registered = false;
};

FontWindow fontWindow;

HWND part(int id) {
    return GetDlgItem(fontWindow.window, id);
}

// An edit control sends EN_CHANGE from within SetWindowTextA, so the flag has to be up during the
// call. command then takes the change for the program's own and runs neither characterEdited nor
// nameEdited.
void setField(int id, const std::string& text) {
    fontWindow.setting = true;
    SetWindowTextA(part(id), text.c_str());
    fontWindow.setting = false;
}

// Counts of zero are left out and the rest joined by "、": two dropped pieces and one figure short
// of points give "省略：小さい独立図形 2、点の足りない図形 1". With nothing dropped the text is empty, which clears
// the field.
std::string droppedText(const GlyphShape& made) {
    std::string parts;
    auto add = [&](int count, const char* what) {
        if (count > 0) {
            parts += (parts.empty() ? "" : "、") + std::string(what) + " " + std::to_string(count);
        }
    };
    add(made.droppedPieces, "小さい独立図形");
    add(made.droppedWindows, "小さい窓空き");
    add(made.droppedIslands, "窓空きの中の図形");
    add(made.droppedSmall, "点の足りない図形");
    return parts.empty() ? std::string() : "省略：" + parts;
}

std::string chosenFamily() {
    HWND list = part(glyphedfId::font);
    auto index = SendMessageA(list, CB_GETCURSEL, 0, 0);
    auto length = SendMessageA(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (index < 0 || length < 0) {
        return {};
    }
    // CB_GETLBTEXTLEN does not count the terminating null but CB_GETLBTEXT writes it, so a name of
    // 5 bytes needs a buffer of 6 and is then cut back to 5.
    std::string family(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(family.data()));
    family.resize(static_cast<size_t>(length));
    return family;
}

void showShape() {
    const GlyphShape& made = fontWindow.made;
    showGlyphFit(part(glyphedfId::preview), made.glyph, made.shape);
    EnableWindow(GetDlgItem(fontWindow.window, IDOK), made.made);
    setField(glyphedfId::dropped, droppedText(made));
    if (!made.made) {
        setField(glyphedfId::counts, fontWindow.refusal);
        setField(glyphedfId::overlap, "");
        return;
    }
    int windows = 0;
    for (const Figure& figure : made.shape.figures) {
        // An outerNumber of 0 marks a window; what remains are the outer figures. A ring of one
        // outline and one hole gives "独立図形 1" and "窓空き 1".
        windows += figure.outerNumber == 0 ? 1 : 0;
    }
    int outer = static_cast<int>(made.shape.figures.size()) - windows;
    setField(glyphedfId::counts, "ﾎﾟｲﾝﾄ数 " + std::to_string(made.shape.pointCount()) +
                                     "　独立図形 " + std::to_string(outer) + "　窓空き " +
                                     std::to_string(windows));
    char overlap[64];
    std::snprintf(overlap, sizeof overlap, "文字との一致 %.1f%%", made.intersectionOverUnion * 100);
    setField(glyphedfId::overlap, overlap);
}

void makeShape() {
    // The old shape goes first, so that no failure below can leave it behind to be registered.
    fontWindow.made = GlyphShape{};
    std::u32string typed = charactersOf(controlText(part(glyphedfId::character)));
    if (typed.empty()) {
        fontWindow.refusal = editorText::noCharacter;
    } else {
        FontGlyph glyph = fontGlyph(chosenFamily(), typed.front());
        if (glyph.status == FontGlyph::Found) {
            fontWindow.made = makeGlyphShape(glyph.outline);
            fontWindow.refusal = programTextOfUtf8(fontWindow.made.refusal);
        } else {
            fontWindow.refusal = editorText::notInFont;
        }
    }
    showShape();
}

// The character a text holds: the one just typed when there are more (the
// one before the caret), none for an empty text.
void characterEdited() {
    HWND field = part(glyphedfId::character);
    std::string text = controlText(field);
    std::u32string all = charactersOf(text);
    std::string character = text;
    if (all.size() > 1) {
        DWORD caret = 0;
        SendMessageA(field, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
        // EM_GETSEL gives the end of the selection, which is where the caret stands after typing.
        // With "A" in the field and "B" typed before it, the text is "BA" and the caret 1, so "B"
        // is kept. With nothing before the caret the first character is taken.
        std::u32string before = charactersOf(text.substr(0, std::min<size_t>(caret, text.size())));
        character = programTextOf(before.empty() ? all.front() : before.back());
        setField(glyphedfId::character, character);
    }
    if (fontWindow.nameFollows) {
        setField(glyphedfId::name, character);
        // setField keeps nameEdited from running, so the kept text is brought up to date here.
        fontWindow.name.kept = character;
    }
    makeShape();
}

// A name emptied follows the character again.
void nameEdited() {
    // The name is read after nameFieldNotified has run, so the text that call leaves in the field
    // decides. With "A" as the character, typing "A1" stops the following and deleting the "1"
    // starts it again.
    nameFieldNotified(fontWindow.name, EN_CHANGE);
    std::string name = controlText(part(glyphedfId::name));
    fontWindow.nameFollows = name.empty() || name == controlText(part(glyphedfId::character));
}

void registerShape() {
    if (!fontWindow.made.made) {
        return;
    }
    // The field holds the program's text while the callback takes UTF-8. A refusal keeps the
    // window and its shape and puts the focus on the name, so that another can be tried.
    std::string refusal = (*fontWindow.tryRegister)(
        utf8OfProgramText(controlText(part(glyphedfId::name))), fontWindow.made.shape);
    if (!refusal.empty()) {
        showEditorMessage(fontWindow.window, refusal);
        SetFocus(part(glyphedfId::name));
        return;
    }
    fontWindow.registered = true;
    fontWindow.done = true;
}

void fillFonts(HWND list) {
    for (const std::string& family : outlineFamilies()) {
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(family.c_str()));
    }
    std::string first = defaultGlyphFamily(editorFontFamily());
    // CBS_SORT reorders the families, so the default is looked up by its text, with -1 to search
    // from the top. If it is missing, the first entry is chosen.
    auto index = SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(first.c_str()));
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index < 0 ? 0 : index), 0);
}

void build(HWND window) {
    // part finds the controls through this handle, and makeShape below needs them before
    // makeModalWindow has returned.
    fontWindow.window = window;
    RECT preview = twipsRect(150, 150, previewSide, previewSide);
    int side = preview.right - preview.left;
    makeChildWindow(window, fitViewClassName, WS_VISIBLE, glyphedfId::preview, preview.left,
                    preview.top, side, side);
    makeTextAt(window, "文字", column, 150);
    fontWindow.focus =
        makeControl(window, "EDIT", "", WS_BORDER | ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP,
                    glyphedfId::character, column, 420, 900, 600, editorFont(16));
    makeTextAt(window, "フォント", column, 1170);
    // The height of a drop-down list includes its opened part: 390 for the box and 12 lines of
    // 300.
    fillFonts(makeControl(window, "COMBOBOX", "",
                          CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, glyphedfId::font,
                          column, 1440, columnWidth, 390 + 12 * 300));
    makeControl(window, "STATIC", "", SS_LEFT | SS_NOPREFIX, glyphedfId::counts, column, 2010,
                columnWidth, 270);
    makeControl(window, "STATIC", "", SS_LEFT | SS_NOPREFIX, glyphedfId::overlap, column, 2310,
                columnWidth, 270);
    makeControl(window, "STATIC", "", SS_LEFT | SS_NOPREFIX, glyphedfId::dropped, column, 2610,
                columnWidth, 540);
    makeTextAt(window, "名前", column, 3210);
    HWND name = makeControl(window, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP,
                            glyphedfId::name, column, 3480, 2715, 465);
    limitToNameBytes(fontWindow.name, name);
    makeControl(window, "BUTTON", "登録", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, column, 4110, 1500,
                450);
    makeControl(window, "BUTTON", "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, column + 1800,
                4110, 1500, 450);
    // Selecting a font by message sends no CBN_SELCHANGE, so the first state is worked out here,
    // with the character still empty.
    makeShape();
}

void command(int id, int code) {
    switch (id) {
    case IDOK:
        registerShape();
        return;
    case IDCANCEL:
        fontWindow.done = true;
        return;
    case glyphedfId::character:
        if (code == EN_CHANGE && !fontWindow.setting) {
            characterEdited();
        }
        return;
    case glyphedfId::name:
        if (code == EN_CHANGE && !fontWindow.setting) {
            nameEdited();
        } else if (code == EN_MAXTEXT) {
            nameFieldNotified(fontWindow.name, code);
        }
        return;
    case glyphedfId::font:
        if (code == CBN_SELCHANGE) {
            makeShape();
        }
        return;
    default:
        return;
    }
}

LRESULT CALLBACK glyphedfProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        build(window);
        return 0;
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case nameRefusedMessage:
        sayNameRefusal(fontWindow.name, window);
        return 0;
    case WM_CTLCOLORSTATIC: {
        // DefWindowProcA sets the default colours in the device context, so it has to run before
        // the red is set; the other way round it would undo the red.
        LRESULT brush = DefWindowProcA(window, message, wParam, lParam);
        if (reinterpret_cast<HWND>(lParam) == part(glyphedfId::dropped)) {
            SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
        }
        return brush;
    }
    default:
        return modalWindowProc(window, message, wParam, lParam, fontWindow.done, fontWindow.focus);
    }
}

} // namespace

void registerGlyphedfClass(HINSTANCE instance) {
    registerWindowClass(instance, glyphedfClassName, glyphedfProc);
    registerFitViewClass(instance);
}

bool runShapeFromFont(HWND owner, const RegisterShape& tryRegister) {
    fontWindow = FontWindow{};
    fontWindow.tryRegister = &tryRegister;
    HWND window =
        makeModalWindow(owner, glyphedfClassName, "フォントから作成", column + columnWidth + 300,
                        previewSide + 900, SIZE{column + columnWidth + 150, previewSide + 450});
    runModalWindow(window, fontWindow.focus, &fontWindow.done);
    return fontWindow.registered;
}
