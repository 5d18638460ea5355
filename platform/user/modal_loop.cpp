/*
 * Pumps messages for a menu or dialog, sleeping in waitForInput whenever nothing is there to take.
 */
#include "platform/user/modal_loop.h"
#include "platform/user/message_loop.h"

void runModalLoop(const bool* done, HWND dialog) {
    while (!*done) {
        MSG msg;
        if (!takeNextMessage(&msg, nullptr, 0, 0, true)) {
            if (!waitForInput()) {
                return;
            }
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // IsDialogMessageA has already processed what it accepts, so going on would deliver it
        // twice.
        if (dialog != nullptr && IsDialogMessageA(dialog, &msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
