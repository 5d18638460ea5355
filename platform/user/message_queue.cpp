// PostMessageA and PostQuitMessage: a fixed ring of posted messages. As in
// Windows the queue has a limit; a post to a full queue fails instead of
// growing without bound.
#include "platform/user/message_queue.h"
#include "platform/user/window_store.h"

namespace {

constexpr int queueCapacity = 4096;

MSG ring[queueCapacity];
int first = 0;
int count = 0;

bool quitPending = false;
int quitCode = 0;

MSG& at(int position) {
    return ring[(first + position) % queueCapacity];
}

void removeAt(int position) {
    for (int i = position; i + 1 < count; ++i) {
        at(i) = at(i + 1);
    }
    --count;
}

} // namespace

bool passesFilter(HWND messageWindow, UINT message, HWND window, UINT filterMin, UINT filterMax) {
    if (window != nullptr && messageWindow != window) {
        return false;
    }
    if (filterMin == 0 && filterMax == 0) {
        return true;
    }
    return message >= filterMin && message <= filterMax;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window posts to the thread itself.
    if ((window != nullptr && findWindow(window) == nullptr) || count == queueCapacity) {
        return FALSE;
    }
    at(count) = MSG{window, message, wParam, lParam, GetTickCount(), POINT{0, 0}};
    ++count;
    return TRUE;
}

VOID PostQuitMessage(int exitCode) {
    // As in Windows: not a posted message but a flag, which GetMessageA
    // turns into WM_QUIT once no posted message is left.
    quitPending = true;
    quitCode = exitCode;
}

bool takePostedMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    for (int i = 0; i < count; ++i) {
        const MSG& posted = at(i);
        if (!passesFilter(posted.hwnd, posted.message, window, filterMin, filterMax)) {
            continue;
        }
        *msg = posted;
        if (remove) {
            removeAt(i);
        }
        return true;
    }
    return false;
}

bool takeQuitMessage(MSG* msg, bool remove) {
    if (!quitPending) {
        return false;
    }
    *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0, GetTickCount(), POINT{0, 0}};
    if (remove) {
        quitPending = false;
    }
    return true;
}

void dropWindowMessages(HWND window) {
    for (int i = 0; i < count;) {
        if (at(i).hwnd == window) {
            removeAt(i);
        } else {
            ++i;
        }
    }
}
