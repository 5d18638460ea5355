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

// The frame that the window manager last said it puts around `window` (a
// top-level widget), in device pixels. False when it has said none.
bool currentFrameExtents(QWidget* window, NonClientInsets* frame);

// Where the native window of `widget` lies on the screen, in device pixels.
// Qt's logical positions, at a device pixel ratio of 2, lose the odd pixel
// of a window that the window manager placed at an odd device position.
bool nativeScreenOrigin(QWidget* widget, POINT* origin);

// Starts the window manager's keyboard move (arrow keys, Enter) or size of
// the window, as the system menu's move and size do on Windows.
bool startKeyboardMoveSize(QWidget* window, bool move);

// Asks the window manager to frame `window` (a top-level widget whose native
// window exists) as a Windows dialog frame: of the dialog type, movable and
// closable only (the Motif hints of a frame with a title, a window menu and
// a close box, neither minimise nor maximise, no sizing border). Qt's own
// hints for a dialog offer sizing. A window manager may still draw buttons
// of its own choosing (openbox draws all of its buttons whatever the hints
// say, for Wine's dialogs too).
void askForDialogFrame(QWidget* window);
