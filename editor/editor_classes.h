// The window classes of all the editor's windows, registered once at the
// start (WinMain does; tests call it themselves).
#pragma once

#include "platform/win32.h"

void registerEditorClasses(HINSTANCE instance);
