// What the editor's windows share to look alike: the Japanese font, the
// colours of the four outer figures (the option buttons "追加（１）" to
// "追加（４）" and the lines on the grid), the option buttons drawn in them,
// and the message box.
#pragma once

#include "platform/win32.h"

#include <string>

// The editor's font: IPA P Gothic, which the install step brings (or a
// Japanese font of Windows where it is missing), at `points` points, the
// same font for the same size all the run.
HFONT editorFont(int points = 9, bool bold = false);
// Its family, in the program's text.
const std::string& editorFontFamily();

// The background of option button "追加（n）" and the line colour of outer
// figure n on the grid: red, green, blue, and for 4, which has no colour of
// its own, a dark grey of the button face's family. Windows (inner figures)
// are drawn at half that brightness.
COLORREF figureColour(int outerNumber, bool inner = false);

// Makes the option buttons "追加（１）" to "追加（４）" (BS_OWNERDRAW with
// `style`, the first with `firstStyle` too; ids `firstId` to `firstId` + 3)
// one under the other from (left, top), in twips of the client area.
void makeAddButtons(HWND window, int firstId, int left, int top, DWORD style, DWORD firstStyle = 0);
// The number n of option button "追加（n）" an owner-drawn item is, by the
// id of "追加（１）"; 0 for any other item.
int addButtonNumber(const DRAWITEMSTRUCT& item, int firstId);

// Draws option button "追加（n）" (BS_OWNERDRAW): its figure's colour behind
// its mark and text (white on the blue one), "追加（４）" in the button face's
// colours, the mark filled while `checked`.
void drawAddButton(const DRAWITEMSTRUCT& item, int outerNumber, bool checked);

// The editor's message box: the text (the program's text), caption
// "GLYPHED", one "OK".
void showEditorMessage(HWND owner, const std::string& text);
// A question with "はい" and "いいえ", "いいえ" the default; true for "はい".
bool askEditorQuestion(HWND owner, const char* text);
// A question with "はい", "いいえ" and "キャンセル", "キャンセル" the default
// (also Esc and the close box).
enum class EditorAnswer { Yes, No, Cancel };
EditorAnswer askEditorChoice(HWND owner, const char* text);
