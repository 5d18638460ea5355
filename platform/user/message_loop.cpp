// GetMessageA, PeekMessageA, TranslateMessage and DispatchMessageA.
#include "platform/user/message_loop.h"
#include "platform/user/message_queue.h"
#include "platform/user/presenter.h"
#include "platform/user/timers.h"
#include "platform/user/window_buffer.h"

#include <chrono>
#include <thread>

namespace {

bool takePaint(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
    for (const UserWindow& record : userWindows) {
        if (!record.used || !shownWithParents(record) || record.minimized || !record.paintPending) {
            continue;
        }
        HWND handle = windowHandle(record);
        if (passesFilter(handle, WM_PAINT, window, filterMin, filterMax)) {
            *msg = MSG{handle, WM_PAINT, 0, 0, GetTickCount(), POINT{0, 0}};
            return true;
        }
    }
    return false;
}

// The character a key gives, for the keys that give one without a shift
// state: the space bar, digits, letters.
char keyCharacter(WPARAM key) {
    if (key == VK_SPACE || (key >= '0' && key <= '9')) {
        return static_cast<char>(key);
    }
    if (key >= 'A' && key <= 'Z') {
        return static_cast<char>(key - 'A' + 'a');
    }
    return 0;
}

} // namespace

bool takeNextMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    // As in Windows: WM_QUIT is retrieved whatever the filter says.
    return takePostedMessage(msg, window, filterMin, filterMax, remove) ||
           takeQuitMessage(msg, remove) || takePaint(msg, window, filterMin, filterMax) ||
           takeDueTimer(msg, window, filterMin, filterMax, remove);
}

bool waitForInput() {
    userFlushDrawing();
    int timeout = millisecondsUntilNextTimer();
    if (const UserPresenter* presenter = userPresenter()) {
        presenter->wait(timeout);
        return true;
    }
    if (timeout < 0) {
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(timeout > 0 ? timeout : 1));
    return true;
}

BOOL GetMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax) {
    if (msg == nullptr || (window != nullptr && !IsWindow(window))) {
        return -1;
    }
    while (!takeNextMessage(msg, window, filterMin, filterMax, true)) {
        if (!waitForInput()) {
            // Without a window system and a timer nothing can come: an
            // error rather than a wait for ever.
            *msg = MSG{};
            return -1;
        }
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMsg) {
    if (msg == nullptr) {
        return FALSE;
    }
    bool remove = (removeMsg & PM_REMOVE) != 0;
    if (takeNextMessage(msg, window, filterMin, filterMax, remove)) {
        return TRUE;
    }
    // Whatever the window system has already delivered, without waiting.
    if (const UserPresenter* presenter = userPresenter()) {
        userFlushDrawing();
        presenter->wait(0);
        return takeNextMessage(msg, window, filterMin, filterMax, remove) ? TRUE : FALSE;
    }
    return FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (msg == nullptr) {
        return FALSE;
    }
    bool down = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    bool up = msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP;
    if (!down && !up) {
        return FALSE;
    }
    char character = keyCharacter(msg->wParam);
    if (down && character != 0) {
        UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
        PostMessageA(msg->hwnd, charMessage, static_cast<unsigned char>(character), msg->lParam);
    }
    // As in Windows: non-zero for every key message, translated or not.
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (msg == nullptr) {
        return 0;
    }
    // As in Windows: a timer with a callback calls it instead of a procedure.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto callback = reinterpret_cast<TIMERPROC>(msg->lParam);
        callback(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (msg->hwnd == nullptr) {
        return 0;
    }
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}
