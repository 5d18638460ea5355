// GLYPHEDH, the help window "座標設定のヘルプ": the operating instructions,
// "ＯＫ" to close it and "図形の制限" for the restrictions window.
#pragma once

#include "platform/win32.h"

inline constexpr char glyphedhClassName[] = "GLYPHEDH";

namespace glyphedhId {
constexpr int rules = 501; // "図形の制限"; "ＯＫ" is IDOK
}

void registerGlyphedhClass(HINSTANCE instance);

// Runs the window modal to `owner`; `pointCount` is passed on to the
// restrictions window.
void showHelp(HWND owner, int pointCount);
