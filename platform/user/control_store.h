// The state of the layer's own controls (buttons, statics, combo boxes,
// scroll bars), kept beside the window records: entry i belongs to the
// window in userWindows[i] while that window is a control of its kind.
#pragma once

#include "platform/user/window_store.h"

#include <string>
#include <vector>

enum class ControlKind {
    None,
    Button,
    Static,
    ComboBox,
    ScrollBar,
};

struct UserControl {
    ControlKind kind;
    // Buttons: the check state, and a Space key that went down on the button.
    UINT check;
    bool spaceDown;
    // Combo boxes: the entries as the program gave them, the selection (-1
    // for none) and whether the list is dropped down; `choiceMade` tells
    // whether the user chose an entry since it was dropped.
    std::vector<std::string> items;
    int selection;
    bool dropped;
    bool choiceMade;
    // Scroll bars: the range and the thumb's position.
    int minimum;
    int maximum;
    int position;
    // Icon statics: the icon shown.
    HICON icon;
};

extern UserControl userControls[maxWindows];

// The state of a live control of that kind, or nullptr.
UserControl* findControl(HWND window, ControlKind kind);
// Makes the window a control of that kind, its state fresh.
UserControl& startControl(HWND window, ControlKind kind);
// The window is going: its control state goes with it.
void releaseControlState(const UserWindow& record);

// The control type of a BUTTON window: BS_PUSHBUTTON, BS_AUTORADIOBUTTON, ...
UINT buttonType(const UserWindow& record);
