// Start and stop the frame timer, open the settings, show and hide the menu
// bar (keeping the desktop background aligned), toggle the options, choose
// the view tilt, and keep the menu bar's marks.
#include "viewer/shell/menu_commands.h"

#include "viewer/render/layout.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"
#include "viewer/settings/settings_dialog.h"
#include "viewer/shapes/shapes.h"
#include "viewer/shell/shell_state.h"

namespace {

// Command ids of the menu bar.
constexpr WPARAM settingsItem = 1;
constexpr WPARAM startItem = 2;
constexpr WPARAM stopItem = 3;
constexpr WPARAM exitItem = 40004;
constexpr WPARAM backgroundItem = 40007;
constexpr WPARAM afterImageItem = 40008;
constexpr WPARAM firstTiltItem = 40009; // "10"
constexpr WPARAM lastTiltItem = 40017;  // "90"
constexpr WPARAM ownAxisItem = 40019;

// The system menu's own entries.
constexpr WPARAM showMenuBarEntry = 1;
constexpr WPARAM hideMenuBarEntry = 2;
constexpr WPARAM startEntry = 3;
constexpr WPARAM stopEntry = 4;
constexpr WPARAM settingsEntry = 5;

// The pop-ups of the menu bar whose items carry marks.
constexpr LPARAM optionPopup = 2;
constexpr LPARAM viewPopup = 3;

UINT markFor(int32_t value) {
    return MF_BYCOMMAND | (value != 0 ? MF_CHECKED : MF_UNCHECKED);
}

void startTimer(HWND window) {
    if (shellState.timerRunning == 0) {
        shellState.timerRunning = static_cast<uint32_t>(
            SetTimer(window, frameTimerId, static_cast<UINT>(settings.timerInterval), nullptr));
    }
}

void stopTimer(HWND window) {
    if (shellState.timerRunning != 0) {
        KillTimer(window, frameTimerId);
        shellState.timerRunning = 0;
    }
}

// The dialog has no owner, so the main window stays enabled and the frames
// keep coming while it is open. Whichever button ended it, the settings are
// read again and a running timer takes the interval at once.
void openSettings(HWND window) {
    DialogBoxParamA(shellState.instance, "settingdialog", nullptr, settingsDialogProc, 0);
    InvalidateRect(window, nullptr, TRUE);
    loadSettings();
    loadSlotShapes();
    layoutScene();
    if (shellState.timerRunning != 0) {
        stopTimer(window);
        startTimer(window);
    }
}

// clientHeight is still the height of the last paint, before the bar took
// its share: the difference to the outer height is what the snapshot's rows
// are shifted by while the bar is shown.
void showMenuBar(HWND window) {
    if (shellState.menuBarShown != 0) {
        return;
    }
    shellState.mainMenu = LoadMenuA(shellState.instance, "tavrinomenu");
    SetMenu(window, shellState.mainMenu);
    scene.frameAdjust = GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYFRAME);
    RECT outer{};
    GetWindowRect(window, &outer);
    shellState.menuBarShown = 1;
    scene.menuBarAdjust = (outer.bottom - outer.top) - scene.clientHeight;
}

void hideMenuBar(HWND window) {
    if (shellState.menuBarShown != 1) {
        return;
    }
    SetMenu(window, nullptr);
    DestroyMenu(shellState.mainMenu);
    DrawMenuBar(window);
    scene.menuBarAdjust = 0;
    scene.frameAdjust = 0;
    shellState.menuBarShown = 0;
}

// Only the lowest bit flips, so 2 from the file becomes 3. The paint that
// follows draws the new background and starts the animation again.
void toggleOption(HWND window, int32_t& option, UINT item) {
    option ^= 1;
    CheckMenuItem(shellState.mainMenu, item, markFor(option));
    InvalidateRect(window, nullptr, TRUE);
}

// The item of the current tilt; the one marked last when the tilt is not
// one of the nine.
UINT currentTiltItem() {
    if (settings.viewTilt >= 1 && settings.viewTilt <= 9) {
        return static_cast<UINT>(afterImageItem + settings.viewTilt);
    }
    return shellState.lastTiltItem;
}

// No repaint: the projection takes the new tilt from the next tick.
void setViewTilt(WPARAM item) {
    shellState.lastTiltItem = static_cast<uint16_t>(currentTiltItem());
    CheckMenuItem(shellState.mainMenu, shellState.lastTiltItem, MF_BYCOMMAND | MF_UNCHECKED);
    settings.viewTilt = static_cast<int32_t>(item - afterImageItem);
    shellState.lastTiltItem = static_cast<uint16_t>(item);
    CheckMenuItem(shellState.mainMenu, shellState.lastTiltItem, MF_BYCOMMAND | MF_CHECKED);
}

} // namespace

LRESULT menuBarCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
    case settingsItem:
        openSettings(window);
        return 0;
    case startItem:
        startTimer(window);
        return 0;
    case stopItem:
        stopTimer(window);
        return 0;
    case exitItem:
        SendMessageA(window, WM_CLOSE, 0, 0);
        return 0;
    case backgroundItem:
        toggleOption(window, settings.blackBackground, backgroundItem);
        return 0;
    case afterImageItem:
        toggleOption(window, settings.afterImage, afterImageItem);
        return 0;
    case ownAxisItem:
        toggleOption(window, settings.ownAxisSpin, ownAxisItem);
        return 0;
    default:
        if (wParam >= firstTiltItem && wParam <= lastTiltItem) {
            setViewTilt(wParam);
            return 0;
        }
        return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
}

LRESULT systemMenuCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
    case showMenuBarEntry:
        showMenuBar(window);
        return 0;
    case hideMenuBarEntry:
        hideMenuBar(window);
        return 0;
    case startEntry:
        startTimer(window);
        return 0;
    case stopEntry:
        stopTimer(window);
        return 0;
    case settingsEntry:
        openSettings(window);
        return 0;
    default:
        return DefWindowProcA(window, WM_SYSCOMMAND, wParam, lParam);
    }
}

void markMenuPopup(LPARAM lParam) {
    if (lParam == optionPopup) {
        // The rotation item keeps its mark until its own toggle sets it.
        CheckMenuItem(shellState.mainMenu, backgroundItem, markFor(settings.blackBackground));
        CheckMenuItem(shellState.mainMenu, afterImageItem, markFor(settings.afterImage));
    } else if (lParam == viewPopup) {
        shellState.lastTiltItem = static_cast<uint16_t>(currentTiltItem());
        CheckMenuItem(shellState.mainMenu, shellState.lastTiltItem, MF_BYCOMMAND | MF_CHECKED);
    }
}
