#include "platform/user/window_store.h"

#include <cstdint>

UserWindowClass userClasses[maxWindowClasses];
UserWindow userWindows[maxWindows];

namespace {

// A handle is (generation << 8) | (index + 1); generations start at 1, so no
// live handle is null and a reused record gets a handle of its own.
constexpr uintptr_t indexBits = 8;
constexpr uintptr_t indexMask = (uintptr_t{1} << indexBits) - 1;

} // namespace

HWND windowHandle(const UserWindow& record) {
    auto index = static_cast<uintptr_t>(&record - userWindows);
    auto value = (static_cast<uintptr_t>(record.generation) << indexBits) | (index + 1);
    return reinterpret_cast<HWND>(value);
}

UserWindow* findWindow(HWND window) {
    auto value = reinterpret_cast<uintptr_t>(window);
    uintptr_t slot = value & indexMask;
    if (slot == 0 || slot > static_cast<uintptr_t>(maxWindows)) {
        return nullptr;
    }
    UserWindow& record = userWindows[slot - 1];
    if (!record.used || (value >> indexBits) != record.generation) {
        return nullptr;
    }
    return &record;
}

int findWindowClass(LPCSTR name) {
    if (name == nullptr) {
        return -1;
    }
    for (int i = 0; i < maxWindowClasses; ++i) {
        if (userClasses[i].used && lstrcmpiA(userClasses[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}
