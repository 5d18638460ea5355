// GetKeyState: the keys and buttons held as of the input message last taken
// from the queue, as in Windows, so a program handling a key or a click
// reads the state of that moment, not of the one it runs in.
#include "platform/user/input_state.h"
#include "platform/win32.h"

namespace {

InputState current{};

bool isDown(int virtualKey) {
    switch (virtualKey) {
    case VK_SHIFT:
        return current.shift;
    case VK_CONTROL:
        return current.control;
    case VK_MENU:
        return current.alt;
    case VK_LBUTTON:
        return current.leftButton;
    default:
        return false;
    }
}

} // namespace

void setInputState(const InputState& state) {
    current = state;
}

SHORT GetKeyState(int virtualKey) {
    return isDown(virtualKey) ? static_cast<SHORT>(0x8000) : SHORT{0};
}

LPARAM keyMessageData(UINT message, bool alt) {
    auto data = static_cast<uint32_t>(1u | (alt ? (1u << 29) : 0u));
    if (message == WM_KEYUP || message == WM_SYSKEYUP) {
        data |= 0xC0000000u;
    }
    return static_cast<LPARAM>(data);
}

WPARAM mouseKeyFlags(const InputState& state) {
    return (state.leftButton ? MK_LBUTTON : 0) | (state.shift ? MK_SHIFT : 0) |
           (state.control ? MK_CONTROL : 0);
}
