#include "platform/user/window_store.h"
#include "platform/user/record_handles.h"

UserWindowClass userClasses[maxWindowClasses];
UserWindow userWindows[maxWindows];

HWND windowHandle(const UserWindow& record) {
    return recordHandle<HWND>(userWindows, record);
}

UserWindow* findWindow(HWND window) {
    return findRecord(userWindows, window);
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
