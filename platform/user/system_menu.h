// The system menu of a window: the standard entries a Japanese system gives
// every captioned window, which the program may extend.
#pragma once

#include "platform/user/window_store.h"

// Enables and greys the standard entries as the window's state allows
// (restore only when minimised or maximised, no move or size when maximised,
// ...), before the menu opens. The program's own entries are left alone.
void refreshSystemMenu(const UserWindow& window);
// Destroys the window's copy, if it has one.
void dropSystemMenu(UserWindow& window);
