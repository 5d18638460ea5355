// GLYPHEDF, the window "フォントから作成": a shape from an installed font.
// The user types one character and picks a font; the preview shows the
// font's glyph with the shape that will be made over it, how much of the
// glyph it covers and what it had to leave out. "登録" registers the shape
// as a new record under the name in the name field (the character itself
// until the user names it otherwise), "キャンセル" leaves.
#pragma once

#include "editor/model/edit_shape.h"
#include "platform/win32.h"

#include <functional>
#include <string>

inline constexpr char glyphedfClassName[] = "GLYPHEDF";

namespace glyphedfId {
constexpr int preview = 701;
constexpr int character = 702;
constexpr int font = 703;
constexpr int counts = 704;
constexpr int overlap = 705;
constexpr int dropped = 706;
constexpr int name = 707; // "登録" is IDOK, "キャンセル" IDCANCEL
} // namespace glyphedfId

void registerGlyphedfClass(HINSTANCE instance);

// `tryRegister` is called with the name (UTF-8) and the shape when "登録"
// is pressed; it returns the message of a refusal (the program's text),
// which is shown while the window stays open, or the empty text when the
// record was made. Runs the window modal to `owner`; true when a record was
// made.
using RegisterShape = std::function<std::string(const std::string& name, const EditShape& shape)>;
bool runShapeFromFont(HWND owner, const RegisterShape& tryRegister);
