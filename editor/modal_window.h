// The editor's windows that answer a question (registration, deletion,
// help, restrictions, a shape from a font) run modal to the window that
// opened them: their owner takes no input until they end, while every
// other window's messages keep coming, and their own keyboard is a
// dialog's (Tab, Enter, Esc).
#pragma once

#include "platform/win32.h"

// A modal window of the editor's, not shown yet: of class `className`, with
// a caption and the thin frame of a dialog, the outer size its design gives
// in twips (holding at least `contents`, as windowSizeForTwips), owned by
// `owner`.
HWND makeModalWindow(HWND owner, const char* className, const char* caption, int outerWidth,
                     int outerHeight, SIZE contents = {0, 0});

// Shows `window` centred over its owner, the focus on `focus`, and runs it
// until `*done` is set (by its own procedure) or the window is gone; then
// destroys it, and the owner takes input and the focus again. A WM_QUIT on
// the way ends it and is posted again for the loop outside.
void runModalWindow(HWND window, HWND focus, const bool* done);

// IsDialogMessageA for a window with controls, but for typed characters:
// they go straight to their window, as only the dispatch puts the two halves
// of a character of code page 932 together again for a field of the
// system's (Wine's IsDialogMessageA takes them one byte at a time).
bool takenByDialogKeyboard(HWND window, MSG* msg);

// WM_ACTIVATE of a window with controls, as the dialog manager handles it:
// the control with the focus is kept while the window is inactive (a
// message box over it) and has the focus again when it comes back.
void keepFocusAcrossActivation(HWND window, WPARAM wParam, HWND& kept);

// What a modal window's procedure leaves to this: WM_CLOSE (the close box,
// Alt+F4) ends it as "キャンセル" does, WM_ACTIVATE keeps its focus
// (keepFocusAcrossActivation), WM_ERASEBKGND gives it its face
// (eraseWithFace), and the rest goes to DefWindowProcA.
LRESULT modalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& done,
                        HWND& focus);

// WM_ERASEBKGND of a window with controls: its face in the buttons' colour.
LRESULT eraseWithFace(HWND window, WPARAM dc);
