// A text field for a record's name: beyond 9 bytes of code page 932 the
// typing is refused (the field keeps its text before it), and the refusal
// says so in a message box once the key is handled, once however many keys
// were refused meanwhile; everything else the name rules judge when the
// name is registered, so that their message says what is wrong.
#pragma once

#include "platform/win32.h"

#include <string>

// Posted to the field's window when a refusal is to be said.
inline constexpr UINT nameRefusedMessage = WM_USER + 20;

struct NameField {
    HWND field = nullptr;
    std::string kept; // the last text that fitted
    bool refusalWaiting = false;
};

// Sets the field's limit at its making.
void limitToNameBytes(NameField& name, HWND field);
// The field's notification in its window's WM_COMMAND: EN_MAXTEXT (a key
// refused), or EN_CHANGE, where a text that does not fit (a character code
// page 932 cannot hold counts as two) is set back to the last that did.
void nameFieldNotified(NameField& name, int code);
// On nameRefusedMessage: the refusal in a message box over `window`, the
// focus back in the field.
void sayNameRefusal(NameField& name, HWND window);
