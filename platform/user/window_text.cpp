// SetWindowTextA, GetWindowTextA, GetWindowTextLengthA and the text messages
// behind them.
#include "platform/user/window_text.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/window_store.h"

#include <cstring>

namespace {

// As in Windows: the text is cut to capacity - 1 bytes and ends with a zero;
// the result is the number of bytes copied.
LRESULT copyText(const std::string& text, int capacity, char* buffer) {
    if (buffer == nullptr || capacity <= 0) {
        return 0;
    }
    // The check above keeps this subtraction from wrapping. With capacity 4, "hello" leaves room
    // for 3 bytes, so "hel" and a zero are stored and 3 is returned; capacity 1 stores just the
    // zero.
    size_t room = static_cast<size_t>(capacity) - 1;
    size_t copied = text.size() < room ? text.size() : room;
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

} // namespace

LRESULT defaultTextMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        // A null text clears the caption. The record is changed before the presenter is told of
        // it.
        window->caption = text != nullptr ? text : "";
        presentControlChange(handle);
        return TRUE;
    }
    case WM_GETTEXT:
        return copyText(window->caption, static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(window->caption.size());
    default:
        return 0;
    }
}

// The text travels as WM_SETTEXT, so the window's own procedure may handle or refuse it; its
// answer decides the result.
BOOL SetWindowTextA(HWND window, LPCSTR text) {
    if (findWindow(window) == nullptr) {
        return FALSE;
    }
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int capacity) {
    // Emptied first, so the caller finds a terminated string even for a stale handle or a
    // procedure that writes nothing.
    if (buffer != nullptr && capacity > 0) {
        buffer[0] = '\0';
    }
    if (findWindow(window) == nullptr) {
        return 0;
    }
    // WPARAM is unsigned: a negative capacity would arrive as a huge one, so it is sent as 0.
    return static_cast<int>(SendMessageA(window, WM_GETTEXT,
                                         static_cast<WPARAM>(capacity > 0 ? capacity : 0),
                                         reinterpret_cast<LPARAM>(buffer)));
}

// Counts bytes without the terminating zero, so a buffer for GetWindowTextA needs one more.
int GetWindowTextLengthA(HWND window) {
    return findWindow(window) != nullptr
               ? static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0))
               : 0;
}
