// The state of the layer's own controls (buttons, statics, combo boxes,
// scroll bars, edit fields), kept beside the window records: entry i
// belongs to the window in userWindows[i] while that window is a control of
// its kind.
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
    Edit,
};

struct UserControl {
    ControlKind kind;
    // Every kind: the font of WM_SETFONT (nullptr: the presenter's own).
    HFONT font;
    // Buttons: the check state, a Space key that went down on the button,
    // and whether it is held down by the mouse.
    UINT check;
    bool spaceDown;
    bool pushed;
    // Combo boxes: the entries as the program gave them, the selection (-1
    // for none) and whether the list is dropped down; `choiceMade` tells
    // whether the user chose an entry since it was dropped.
    std::vector<std::string> items;
    int selection;
    bool dropped;
    bool choiceMade;
    int droppedWidth; // CB_SETDROPPEDWIDTH's, 0 before
    int listHeight;   // the height the program gave: the dropped list's
    // Scroll bars: the range and the thumb's position.
    int minimum;
    int maximum;
    int position;
    // Icon statics: the icon shown.
    HICON icon;
    // Statics: the colours the parent gave for them (WM_CTLCOLORSTATIC),
    // once it was asked; the background only with a brush.
    bool coloured;
    COLORREF textColour;
    bool hasBackground;
    COLORREF backgroundColour;
    // Edit fields (the text is the window's caption, UTF-8): the most the
    // user may enter in code page 932 bytes, the selection as byte offsets,
    // and the lead byte of a two-byte character typed half.
    DWORD limit;
    int selectionStart;
    int selectionEnd;
    BYTE pendingLead;
    // What the presenter's field reported, until the field's procedure
    // takes it in turn with the other messages: the latest text only.
    bool userTextPending;
    std::string userText;
    int userCaret;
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
