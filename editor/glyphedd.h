// GLYPHEDD, the deletion window "削除": shows the chosen record's name and
// asks before it is removed.
#pragma once

#include "platform/win32.h"

#include <string>

inline constexpr char glypheddClassName[] = "GLYPHEDD";

void registerGlypheddClass(HINSTANCE instance);

// `name` as the shape list shows it (the program's text). Runs the window
// modal to `owner`; true when "削除" (IDOK) was pressed, false for
// "キャンセル" (IDCANCEL, the default button) or its close box.
bool confirmDeletion(HWND owner, const std::string& name);
