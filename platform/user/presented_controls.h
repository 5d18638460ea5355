// What the presenters read of the records to show controls: which windows
// are dialogs, a dialog's controls in template order, and each child
// window's kind, place and state, texts already in the user interface's
// UTF-8 (ui_text.h).
#pragma once

#include "platform/user/picture_resources.h"
#include "platform/win32.h"

#include <string>
#include <vector>

enum class PresentedControlKind {
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Text,
    Icon,
    ComboBox,
    ScrollBar,
    Edit,
    Frame, // a static's rectangle frame (SS_BLACKFRAME, SS_GRAYFRAME, SS_ETCHEDFRAME)
    Line,  // a static's etched line (SS_ETCHEDHORZ)
    // A child window that draws itself (a program's class, a button its
    // parent draws): the presenter shows its back buffer.
    Surface,
    Other,
};

enum class PresentedAlignment { Left, Centre, Right };

struct PresentedControl {
    PresentedControlKind kind;
    int id;
    RECT rect; // device pixels, the dialog's client coordinates
    bool visible;
    bool enabled;
    bool defaultButton;             // a BS_DEFPUSHBUTTON
    std::string text;               // UTF-8
    UINT check;                     // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
    std::vector<std::string> items; // a combo box's entries, UTF-8
    int selection;                  // -1 for none
    bool dropped;
    int droppedWidth; // device pixels, the least the dropped list takes
    int listHeight;   // device pixels, the box with its list dropped
    bool vertical;    // a scroll bar's direction
    int minimum;
    int maximum;
    int position;
    const PictureResource* icon; // nullptr for the system's own or none
    // Texts and edit fields: where the text lies; a text's vertical centre.
    PresentedAlignment alignment;
    bool centredVertically;
    bool readOnly;
    int selectionStart; // an edit field's caret and selection, UTF-8 bytes
    int selectionEnd;
    // The font of WM_SETFONT.
    bool hasFont;
    LOGFONTA font;
    // A text's colours as its parent gave them.
    bool coloured;
    COLORREF textColour;
    bool hasBackground;
    COLORREF backgroundColour;
};

// Whether the window is a dialog (of the dialog class).
bool presentedIsDialog(HWND window);
// The dialog's controls in template order.
std::vector<HWND> presentedControlsOf(HWND dialog);
// The window that owns the dialog (given to DialogBoxParamA), or nullptr for
// a dialog without an owner; known once the dialog is ready.
HWND presentedDialogOwner(HWND dialog);
// False for a stale handle or a window that is no control.
bool presentedControl(HWND control, PresentedControl* out);
