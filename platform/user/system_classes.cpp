#include "platform/user/system_classes.h"
#include "platform/user/window_store.h"

namespace {

struct SystemClass {
    const char* name;
    WNDPROC procedure;
};

const SystemClass systemClasses[] = {
    {dialogClassName, dialogWindowProc}, {buttonClassName, buttonProc},
    {staticClassName, staticProc},       {comboBoxClassName, comboBoxProc},
    {scrollBarClassName, scrollBarProc},
};

} // namespace

void registerSystemClasses() {
    for (const SystemClass& entry : systemClasses) {
        if (findWindowClass(entry.name) >= 0) {
            continue;
        }
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = entry.procedure;
        windowClass.lpszClassName = entry.name;
        if (RegisterClassA(&windowClass) != 0) {
            userClasses[findWindowClass(entry.name)].systemClass = true;
        }
    }
}
