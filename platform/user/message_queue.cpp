// PostMessageA and PostQuitMessage: a fixed ring of posted messages. As in
// Windows the queue has a limit; a post to a full queue fails instead of
// growing without bound. The user's input carries the keys and buttons held
// when it happened, which become the thread's key state once it is taken.
#include "platform/user/message_queue.h"
#include "platform/user/mouse_tracking.h"
#include "platform/user/window_store.h"

namespace {

constexpr int queueCapacity = 4096;

struct Posted {
    MSG msg;
    bool input;
    InputState state;
};

Posted ring[queueCapacity];
int first = 0;
int count = 0;

bool quitPending = false;
int quitCode = 0;

Posted& at(int position) {
    return ring[(first + position) % queueCapacity];
}

void removeAt(int position) {
    for (int i = position; i + 1 < count; ++i) {
        at(i) = at(i + 1);
    }
    --count;
}

bool post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const InputState* state) {
    // A null window posts to the thread itself.
    if ((window != nullptr && findWindow(window) == nullptr) || count == queueCapacity) {
        return false;
    }
    Posted& entry = at(count);
    entry = Posted{MSG{window, message, wParam, lParam, GetTickCount(), POINT{0, 0}},
                   state != nullptr, state != nullptr ? *state : InputState{}};
    ++count;
    return true;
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
    return post(window, message, wParam, lParam, nullptr) ? TRUE : FALSE;
}

bool postInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const InputState& state) {
    // As in Windows: the mouse moves that pile up while the program is busy
    // become one, the last, so a slow handler never falls behind the mouse.
    if (message == WM_MOUSEMOVE && count > 0) {
        Posted& last = at(count - 1);
        if (last.input && last.msg.hwnd == window && last.msg.message == WM_MOUSEMOVE) {
            last.msg = MSG{window, message, wParam, lParam, GetTickCount(), POINT{0, 0}};
            last.state = state;
            return true;
        }
    }
    return post(window, message, wParam, lParam, &state);
}

VOID PostQuitMessage(int exitCode) {
    // As in Windows: not a posted message but a flag, which GetMessageA
    // turns into WM_QUIT once no posted message is left.
    quitPending = true;
    quitCode = exitCode;
}

bool takePostedMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    for (int i = 0; i < count; ++i) {
        const Posted& posted = at(i);
        if (!passesFilter(posted.msg.hwnd, posted.msg.message, window, filterMin, filterMax)) {
            continue;
        }
        *msg = posted.msg;
        if (remove) {
            bool input = posted.input;
            if (input) {
                setInputState(posted.state);
            }
            removeAt(i);
            if (input) {
                mouseMessageTaken(*msg);
            }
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
        if (at(i).msg.hwnd == window) {
            removeAt(i);
        } else {
            ++i;
        }
    }
}
