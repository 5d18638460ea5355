// Placing a window record: clamps the rectangle to the layer's limits,
// derives the client area from the style and fits the back buffer.
#pragma once

#include "platform/user/window_store.h"

void placeWindow(UserWindow& window, int x, int y, int width, int height);
int clientWidth(const UserWindow& window);
int clientHeight(const UserWindow& window);
