// What only the X11 window manager can tell or do, asked for through the X
// connection Qt uses: the frame it will put around a window before that
// window is shown, and its keyboard-driven move and size. Elsewhere (the
// offscreen platform, Wayland) these report nothing and do nothing.
#pragma once

#include "platform/user/window_metrics.h"

class QWidget;

// The frame the window manager gives `window` (a top-level widget not yet
// shown), asked for with _NET_REQUEST_FRAME_EXTENTS and waited for a short
// bounded time. False when no answer comes.
bool requestFrameExtents(QWidget* window, NonClientInsets* frame);

// Starts the window manager's keyboard move (arrow keys, Enter) or size of
// the window, as the system menu's move and size do on Windows.
bool startKeyboardMoveSize(QWidget* window, bool move);
