// The COMBOBOX class as the dialogs use it: a drop-down list
// (CBS_DROPDOWNLIST) without an edit field. As in Windows, the box itself is
// its selection field, as high as its font asks; the height the program
// gives it is that of the box with its list dropped. The program fills it and sets its
// selection without being told; what the user does tells the parent, as in
// Windows: CBN_SETFOCUS and CBN_KILLFOCUS, CBN_DROPDOWN when the list opens,
// CBN_SELCHANGE when the user changes the selection, CBN_SELENDOK or
// CBN_SELENDCANCEL and CBN_CLOSEUP when the list closes.
#include "platform/user/control_gestures.h"
#include "platform/user/control_notify.h"
#include "platform/user/control_store.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/dialog_units.h"
#include "platform/user/system_classes.h"

#include <algorithm>
#include <cstring>

namespace {

// A list holds at most this many entries; more is refused with CB_ERRSPACE.
constexpr int maxEntries = 4096;

UserControl* comboOf(HWND handle) {
    return findControl(handle, ControlKind::ComboBox);
}

int count(const UserControl& combo) {
    return static_cast<int>(combo.items.size());
}

LRESULT addString(HWND handle, UserControl& combo, const char* text) {
    if (text == nullptr) {
        return CB_ERR;
    }
    if (count(combo) >= maxEntries) {
        return CB_ERRSPACE;
    }
    auto at = combo.items.end();
    const UserWindow* record = findWindow(handle);
    if (record->style & CBS_SORT) {
        at = std::find_if(combo.items.begin(), combo.items.end(),
                          [text](const std::string& s) { return lstrcmpiA(s.c_str(), text) > 0; });
    }
    int index = static_cast<int>(at - combo.items.begin());
    combo.items.insert(at, text);
    if (combo.selection >= index) {
        ++combo.selection;
    }
    presentControlChange(handle);
    return index;
}

// An entry (the font's height and 2 pixels) in 3 pixels of frame above and
// below; the system font's without one.
int fieldHeight(const UserControl& combo) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous =
        SelectObject(dc, combo.font != nullptr ? combo.font : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return metrics.tmHeight + 2 + 6;
}

// The box brought to its field's height, the list keeping its own.
void fitToField(HWND handle, const UserControl& combo) {
    const RECT& box = findWindow(handle)->windowRect;
    MoveWindow(handle, box.left, box.top, box.right - box.left, combo.listHeight, TRUE);
}

int droppedWidth(HWND handle, const UserControl& combo) {
    const RECT& box = findWindow(handle)->windowRect;
    return std::max<int>(combo.droppedWidth, box.right - box.left);
}

// As in Windows: an index without an entry clears the selection.
LRESULT setSelection(HWND handle, UserControl& combo, WPARAM wParam) {
    auto index = static_cast<int>(static_cast<intptr_t>(wParam));
    bool exists = index >= 0 && index < count(combo);
    combo.selection = exists ? index : -1;
    presentControlChange(handle);
    return exists ? index : CB_ERR;
}

LRESULT copyEntry(const UserControl& combo, WPARAM wParam, char* buffer) {
    auto index = static_cast<int>(static_cast<intptr_t>(wParam));
    if (index < 0 || index >= count(combo)) {
        return CB_ERR;
    }
    const std::string& text = combo.items[static_cast<size_t>(index)];
    if (buffer != nullptr) {
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    }
    return static_cast<LRESULT>(text.size());
}

// As in Windows: the first entry after `start` (-1: from the first) whose
// text is the one given, compared without regard to ASCII case, round the
// end of the list.
LRESULT findExact(const UserControl& combo, WPARAM start, const char* text) {
    if (text == nullptr || count(combo) == 0) {
        return CB_ERR;
    }
    auto from = static_cast<int>(static_cast<intptr_t>(start));
    from = from < 0 || from >= count(combo) ? -1 : from;
    for (int step = 1; step <= count(combo); ++step) {
        int index = (from + step) % count(combo);
        if (lstrcmpiA(combo.items[static_cast<size_t>(index)].c_str(), text) == 0) {
            return index;
        }
    }
    return CB_ERR;
}

// A selection changed by the user: the program hears of it.
void userSelects(HWND handle, int index) {
    UserControl* combo = comboOf(handle);
    if (combo == nullptr || index < 0 || index >= count(*combo) || index == combo->selection) {
        return;
    }
    combo->selection = index;
    presentControlChange(handle);
    notifyParent(handle, CBN_SELCHANGE);
}

void dropDown(HWND handle) {
    UserControl* combo = comboOf(handle);
    if (combo == nullptr || combo->dropped) {
        return;
    }
    // As in Windows: the program hears of it before the list shows.
    notifyParent(handle, CBN_DROPDOWN);
    combo = comboOf(handle);
    if (combo == nullptr || combo->dropped) {
        return;
    }
    combo->dropped = true;
    combo->choiceMade = false;
    presentControlChange(handle);
}

void closeUp(HWND handle, bool chosen) {
    UserControl* combo = comboOf(handle);
    if (combo == nullptr || !combo->dropped) {
        return;
    }
    combo->dropped = false;
    presentControlChange(handle);
    notifyParent(handle, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (IsWindow(handle)) {
        notifyParent(handle, CBN_CLOSEUP);
    }
}

// The entries one keyboard page moves over: the rows of the dropped list,
// which is the control's height, less the selection field.
int pageRows(HWND handle) {
    RECT place{};
    GetWindowRect(handle, &place);
    int row = std::max(1, static_cast<int>(dialogUnitsToPixels(RECT{0, 0, 0, 8}).bottom));
    return std::max(1, static_cast<int>((place.bottom - place.top) / row) - 2);
}

// Where a movement key takes the selection; -1 for a key that moves none.
int keyTarget(HWND handle, const UserControl& combo, WPARAM key) {
    int last = count(combo) - 1;
    int at = combo.selection;
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        return at < 0 ? 0 : std::max(at - 1, 0);
    case VK_DOWN:
    case VK_RIGHT:
        return at < 0 ? 0 : std::min(at + 1, last);
    case VK_PRIOR:
        return std::max((at < 0 ? 0 : at) - pageRows(handle), 0);
    case VK_NEXT:
        return std::min((at < 0 ? 0 : at) + pageRows(handle), last);
    case VK_HOME:
        return 0;
    case VK_END:
        return last;
    default:
        return -1;
    }
}

bool altHeld(LPARAM keyData) {
    return (static_cast<uintptr_t>(keyData) & (uintptr_t{1} << 29)) != 0;
}

void key(HWND handle, WPARAM key, LPARAM keyData) {
    UserControl* combo = comboOf(handle);
    if (combo == nullptr) {
        return;
    }
    bool toggles = key == VK_F4 || ((key == VK_UP || key == VK_DOWN) && altHeld(keyData));
    if (toggles) {
        if (combo->dropped) {
            closeUp(handle, true);
        } else {
            dropDown(handle);
        }
        return;
    }
    if (combo->dropped && (key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB)) {
        closeUp(handle, key != VK_ESCAPE);
        return;
    }
    if (count(*combo) > 0) {
        int target = keyTarget(handle, *combo, key);
        if (target >= 0) {
            userSelects(handle, target);
        }
    }
}

} // namespace

LRESULT CALLBACK comboBoxProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        startControl(handle, ControlKind::ComboBox);
        // As in Windows: the scroll bars a template gives a combo box are its
        // list's; the box itself has none.
        findWindow(handle)->style &= ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL);
        return TRUE;
    }
    UserControl* combo = comboOf(handle);
    if (combo == nullptr) {
        return DefWindowProcA(handle, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE:
        combo->listHeight =
            lParam != 0 ? reinterpret_cast<const CREATESTRUCTA*>(lParam)->cy : combo->listHeight;
        fitToField(handle, *combo);
        return 0;
    case WM_WINDOWPOSCHANGING:
        if (lParam != 0) {
            auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
            if (!(position->flags & SWP_NOSIZE)) {
                combo->listHeight = position->cy;
                position->cy = fieldHeight(*combo);
            }
        }
        return 0;
    case WM_SETFONT:
        defaultControlProc(handle, message, wParam, lParam);
        if ((combo = comboOf(handle)) != nullptr) {
            fitToField(handle, *combo);
        }
        return 0;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        // As in Windows: a drop-down list's text is its chosen entry's.
        std::string chosen = combo->selection >= 0
                                 ? combo->items[static_cast<size_t>(combo->selection)]
                                 : std::string();
        if (message == WM_GETTEXTLENGTH) {
            return static_cast<LRESULT>(chosen.size());
        }
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr || wParam == 0) {
            return 0;
        }
        size_t copied = std::min(chosen.size(), static_cast<size_t>(wParam) - 1);
        std::memcpy(buffer, chosen.data(), copied);
        buffer[copied] = '\0';
        return static_cast<LRESULT>(copied);
    }
    case CB_RESETCONTENT:
        combo->items.clear();
        combo->selection = -1;
        presentControlChange(handle);
        return CB_OKAY;
    case CB_ADDSTRING:
        return addString(handle, *combo, reinterpret_cast<const char*>(lParam));
    case CB_GETCOUNT:
        return count(*combo);
    case CB_SETCURSEL:
        return setSelection(handle, *combo, wParam);
    case CB_GETCURSEL:
        return combo->selection;
    case CB_GETLBTEXT:
        return copyEntry(*combo, wParam, reinterpret_cast<char*>(lParam));
    case CB_GETLBTEXTLEN:
        return copyEntry(*combo, wParam, nullptr);
    case CB_SHOWDROPDOWN:
        if (wParam) {
            dropDown(handle);
        } else {
            closeUp(handle, false);
        }
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return combo->dropped ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH:
        if (static_cast<int>(wParam) < 0) {
            return CB_ERR;
        }
        combo->droppedWidth = static_cast<int>(wParam);
        presentControlChange(handle);
        return droppedWidth(handle, *combo);
    case CB_GETDROPPEDWIDTH:
        return droppedWidth(handle, *combo);
    case CB_GETDROPPEDCONTROLRECT: {
        // The box with its list dropped, on the screen.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect == nullptr || !GetWindowRect(handle, rect)) {
            return CB_ERR;
        }
        rect->bottom = rect->top + combo->listHeight;
        return CB_OKAY;
    }
    case WM_GETDLGCODE:
        // An open list keeps Enter, Esc and Tab for itself.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (combo->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        notifyParent(handle, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        closeUp(handle, false);
        if (IsWindow(handle)) {
            notifyParent(handle, CBN_KILLFOCUS);
        }
        return 0;
    case controlPressedMessage:
        SetFocus(handle);
        return 0;
    case comboDroppedMessage:
        dropDown(handle);
        return 0;
    case comboChosenMessage:
        combo->choiceMade = true;
        userSelects(handle, static_cast<int>(wParam));
        return 0;
    case comboClosedMessage:
        closeUp(handle, combo->choiceMade);
        return 0;
    case WM_KEYDOWN:
        key(handle, wParam, lParam);
        return 0;
    case WM_SYSKEYDOWN:
        // Alt+Up and Alt+Down open and close the list; other Alt keys are
        // the window's.
        if (wParam == VK_UP || wParam == VK_DOWN) {
            key(handle, wParam, lParam);
            return 0;
        }
        return DefWindowProcA(handle, message, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return findExact(*combo, wParam, reinterpret_cast<const char*>(lParam));
    case WM_PAINT:
        ValidateRect(handle, nullptr);
        return 0;
    default:
        return defaultControlProc(handle, message, wParam, lParam);
    }
}
