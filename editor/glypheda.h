// GLYPHEDA, the registration window "登録": asks for the name of the new
// record. Its text field takes at most 9 bytes of code page 932.
#pragma once

#include "platform/win32.h"

#include <functional>
#include <string>

inline constexpr char glyphedaClassName[] = "GLYPHEDA";

namespace glyphedaId {
constexpr int name = 301; // the text field; "登録" is IDOK, "キャンセル" IDCANCEL
}

void registerGlyphedaClass(HINSTANCE instance);

// `tryRegister` is called with the typed name (UTF-8) when "登録" is
// pressed; it returns the message of a refusal (the program's text), which
// is shown while the window stays open, or the empty text when the record
// was made. Runs the window modal to `owner`; true when a record was made.
using RegisterName = std::function<std::string(const std::string& name)>;
bool runRegistration(HWND owner, const RegisterName& tryRegister);
