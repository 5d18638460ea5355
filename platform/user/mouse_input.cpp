// The mouse: its messages as the window system reports it, the capture
// (SetCapture, ReleaseCapture, GetCapture), the leave notice
// (TrackMouseEvent) and the cursor (WM_SETCURSOR, SetCursor).
#include "platform/user/message_queue.h"
#include "platform/user/mouse_tracking.h"
#include "platform/user/presenter.h"
#include "platform/user/window_state.h"
#include "platform/user/window_store.h"
#include "platform/user/window_system.h"

namespace {

// May name a window that no longer exists, so the code reads it through liveCapture, which clears
// a handle findWindow no longer knows.
HWND capture = nullptr;
// The window of the last mouse message taken, and the cursor shown.
HWND mouseWindow = nullptr;
// The last cursor given to SetCursor, kept even when there was no window or presenter to show it.
HCURSOR shownCursor = nullptr;

constexpr int maxLeaveTracks = 8;
// A slot is free when it is null or its window is gone. An entry serves for one WM_MOUSELEAVE
// only.
HWND leaveTracked[maxLeaveTracks];

HWND liveCapture() {
    if (findWindow(capture) == nullptr) {
        capture = nullptr;
    }
    return capture;
}

// The window that the mouse's messages go to: the one that holds the
// capture, else `window`, the one under the mouse.
HWND capturedOr(HWND window) {
    HWND captured = liveCapture();
    return captured != nullptr ? captured : window;
}

bool tracksLeave(HWND window) {
    for (HWND tracked : leaveTracked) {
        if (tracked == window) {
            return true;
        }
    }
    return false;
}

void stopTracking(HWND window) {
    for (HWND& tracked : leaveTracked) {
        if (tracked == window) {
            tracked = nullptr;
        }
    }
}

// The point (x, y) of `from`'s client area in `to`'s.
POINT between(HWND from, HWND to, int x, int y) {
    // Goes by way of the screen: with client origins at (100, 50) for `from` and (80, 40) for
    // `to`, (5, 5) becomes (105, 55), then (25, 15).
    POINT at{x, y};
    ClientToScreen(from, &at);
    ScreenToClient(to, &at);
    return at;
}

} // namespace

void forgetMouseOf(HWND window) {
    if (capture == window) {
        capture = nullptr;
    }
    if (mouseWindow == window) {
        mouseWindow = nullptr;
    }
    stopTracking(window);
}

void mouseMessageTaken(const MSG& msg) {
    bool mouse = msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONDOWN ||
                 msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONDOWN ||
                 msg.message == WM_RBUTTONUP;
    if (!mouse || findWindow(msg.hwnd) == nullptr) {
        return;
    }
    // Set before WM_SETCURSOR is sent, because a SetCursor call made while handling it picks the
    // window to show the cursor over from this.
    mouseWindow = msg.hwnd;
    if (liveCapture() == nullptr) {
        SendMessageA(msg.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(msg.hwnd),
                     MAKELPARAM(HTCLIENT, msg.message));
    }
}

LRESULT defaultSetCursor(HWND handle, LPARAM lParam) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return FALSE;
    }
    // wParam keeps naming the child while the question goes up. A non-zero answer from the parent
    // ends the search, so the child's class cursor is not applied over the parent's choice.
    if (isChildWindow(*window) &&
        SendMessageA(window->parent, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle), lParam) != 0) {
        return TRUE;
    }
    HCURSOR classCursor = userClasses[window->classIndex].cursor;
    if (LOWORD(lParam) == HTCLIENT && classCursor != nullptr) {
        SetCursor(classCursor);
        return TRUE;
    }
    return FALSE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = shownCursor;
    shownCursor = cursor;
    HWND over = capturedOr(mouseWindow);
    const UserPresenter* presenter = userPresenter();
    if (over != nullptr && findWindow(over) != nullptr && presenter != nullptr &&
        presenter->showCursor != nullptr) {
        presenter->showCursor(over, cursor);
    }
    return previous;
}

HCURSOR GetCursor() {
    return shownCursor;
}

void userSystemMouse(HWND window, UINT message, int x, int y, const InputState& state) {
    HWND target = capturedOr(window);
    if (target != window) {
        POINT at = between(window, target, x, y);
        x = at.x;
        y = at.y;
    }
    if (takesInput(target)) {
        // Each coordinate keeps its low 16 bits. Under a capture the point can lie left of or
        // above the target, so x = -3 travels as 0xFFFD and must be read back as signed.
        postInput(target, message, mouseKeyFlags(state), MAKELPARAM(x, y), state);
    }
}

// As in Windows: the turn in the high word, the keys in the low one, and the
// point on the screen.
void userSystemWheel(HWND window, int delta, int x, int y, const InputState& state) {
    HWND target = capturedOr(window);
    if (takesInput(target)) {
        postInput(target, WM_MOUSEWHEEL, MAKEWPARAM(mouseKeyFlags(state), delta), MAKELPARAM(x, y),
                  state);
    }
}

void userSystemMouseLeft(HWND window) {
    if (tracksLeave(window)) {
        // The request is used up here, so the program must call TrackMouseEvent again to hear of
        // the next leave.
        stopTracking(window);
        PostMessageA(window, WM_MOUSELEAVE, 0, 0);
    }
}

HWND SetCapture(HWND window) {
    HWND previous = liveCapture();
    // A null or dead window leaves the capture as it is; giving it up takes ReleaseCapture.
    if (findWindow(window) == nullptr || previous == window) {
        return previous;
    }
    // Changed before the old holder is told, so its handler already sees the new capture, and a
    // change it makes itself is not overwritten on return.
    capture = window;
    if (previous != nullptr) {
        SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    }
    return previous;
}

BOOL ReleaseCapture() {
    HWND previous = liveCapture();
    capture = nullptr;
    if (previous != nullptr) {
        SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture() {
    return liveCapture();
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track) {
    if (track == nullptr || track->cbSize != sizeof(TRACKMOUSEEVENT) ||
        findWindow(track->hwndTrack) == nullptr) {
        return FALSE;
    }
    // A window already listed takes no second slot, and a request without TME_LEAVE succeeds with
    // nothing recorded.
    if ((track->dwFlags & TME_LEAVE) == 0 || tracksLeave(track->hwndTrack)) {
        return TRUE;
    }
    for (HWND& tracked : leaveTracked) {
        if (findWindow(tracked) == nullptr) {
            tracked = track->hwndTrack;
            return TRUE;
        }
    }
    // Reached when eight other live windows hold the slots.
    return FALSE;
}
