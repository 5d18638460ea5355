// The window classes of all the editor's windows, registered once at the
// start (WinMain does; tests call it themselves).
#pragma once

#include "platform/win32.h"

void registerEditorClasses(HINSTANCE instance);

// The class of one of the editor's windows, with the editor's icon and the
// arrow cursor (a window whose cursor says more sets it on WM_SETCURSOR).
void registerWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure);
