/*
 * Passes a fixed list of name and procedure pairs through RegisterClassA, as a program does with
 * its own classes, then flags the controls among them in userClasses as drawn by the presenter.
 */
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
    {scrollBarClassName, scrollBarProc}, {editClassName, editProc},
};

} // namespace

void registerSystemClasses() {
    for (const SystemClass& entry : systemClasses) {
        // CreateWindowExA calls this for each window, so names already registered, by an earlier
        // call or by the program, are left as they are.
        if (findWindowClass(entry.name) >= 0) {
            continue;
        }
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = entry.procedure;
        windowClass.lpszClassName = entry.name;
        ATOM atom = RegisterClassA(&windowClass);
        // The dialog class is a frame like any top-level window's; the
        // controls are the presenter's to draw.
        if (atom != 0 && entry.procedure != dialogWindowProc) {
            userClasses[findWindowClass(entry.name)].drawnByPresenter = true;
        }
    }
}
