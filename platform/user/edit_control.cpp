// The EDIT class as a one-line field. Its text is the window's caption, kept
// in the user interface's UTF-8 whatever the program set (code page 932 is
// read as such), so that what the user types and what the program gave
// never mix. The presenter's field does the editing with the keyboard and
// the input method and reports the text it ends with; WM_CHAR (code page 932
// bytes, a two-byte character in two messages) and WM_IME_CHAR type into it
// as Windows' field takes them. As in Windows the user cannot go beyond the
// text limit (EM_LIMITTEXT, counted in code page 932 bytes, as GetWindowTextA
// gives the text on a Japanese Windows): such a change is refused with
// EN_MAXTEXT. Every change tells the parent EN_UPDATE and EN_CHANGE.
#include "platform/text/cp932.h"
#include "platform/user/control_gestures.h"
#include "platform/user/control_notify.h"
#include "platform/user/control_store.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/system_classes.h"
#include "platform/user/ui_text.h"

#include <algorithm>
#include <string>

namespace {

// As in Windows: the limit before EM_LIMITTEXT, and the one it sets for 0.
constexpr DWORD defaultLimit = 32767;
constexpr DWORD largestLimit = 0x7FFFFFFE;

UserControl* editOf(HWND handle) {
    return findControl(handle, ControlKind::Edit);
}

size_t limitedBytes(const std::string& utf8) {
    return utf8ToCp932Replacing(utf8).size();
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// An offset moved back to the start of the UTF-8 character it falls in.
int onCharacter(const std::string& text, int offset) {
    offset = std::clamp(offset, 0, static_cast<int>(text.size()));
    while (offset > 0 && offset < static_cast<int>(text.size()) && isContinuation(text[offset])) {
        --offset;
    }
    return offset;
}

bool readOnly(HWND handle) {
    const UserWindow* record = findWindow(handle);
    return record != nullptr && (record->style & ES_READONLY) != 0;
}

void changed(HWND handle) {
    presentControlChange(handle);
    notifyParent(handle, EN_UPDATE);
    if (IsWindow(handle)) {
        notifyParent(handle, EN_CHANGE);
    }
}

// The new text, or EN_MAXTEXT (and the presenter shown the old text again)
// when it goes beyond the limit.
bool takeText(HWND handle, std::string text, int caret) {
    UserWindow* record = findWindow(handle);
    UserControl* edit = editOf(handle);
    if (record == nullptr || edit == nullptr) {
        return false;
    }
    size_t bytes = limitedBytes(text);
    if (bytes > edit->limit && bytes > limitedBytes(record->caption)) {
        presentControlChange(handle);
        notifyParent(handle, EN_MAXTEXT);
        return false;
    }
    caret = onCharacter(text, caret);
    edit->selectionStart = caret;
    edit->selectionEnd = caret;
    if (text == record->caption) {
        presentControlChange(handle);
        return true;
    }
    record->caption = std::move(text);
    changed(handle);
    return true;
}

// What typing puts in place of the selection.
void replaceSelection(HWND handle, const std::string& utf8) {
    const UserWindow* record = findWindow(handle);
    UserControl* edit = editOf(handle);
    if (record == nullptr || edit == nullptr) {
        return;
    }
    const std::string& text = record->caption;
    int start = std::min(edit->selectionStart, edit->selectionEnd);
    int end = std::max(edit->selectionStart, edit->selectionEnd);
    std::string result = text.substr(0, start) + utf8 + text.substr(end);
    takeText(handle, std::move(result), start + static_cast<int>(utf8.size()));
}

// Back Space: the selection, or the character before the caret.
void eraseBack(HWND handle) {
    const UserWindow* record = findWindow(handle);
    UserControl* edit = editOf(handle);
    if (record == nullptr || edit == nullptr) {
        return;
    }
    if (edit->selectionStart == edit->selectionEnd) {
        edit->selectionStart = onCharacter(record->caption, edit->selectionEnd - 1);
    }
    replaceSelection(handle, "");
}

void typeCharacter(HWND handle, WPARAM wParam) {
    UserControl* edit = editOf(handle);
    if (edit == nullptr || readOnly(handle)) {
        return;
    }
    auto byte = static_cast<BYTE>(wParam);
    if (edit->pendingLead != 0) {
        std::string pair{static_cast<char>(edit->pendingLead), static_cast<char>(byte)};
        edit->pendingLead = 0;
        replaceSelection(handle, cp932ToUtf8(pair));
        return;
    }
    if (byte == VK_BACK) {
        eraseBack(handle);
    } else if (IsDBCSLeadByte(byte)) {
        edit->pendingLead = byte;
    } else if (byte >= 0x20 && byte != 0x7F) {
        replaceSelection(handle, cp932ToUtf8(std::string(1, static_cast<char>(byte))));
    }
}

// WM_IME_CHAR: a two-byte character with its lead byte in the high byte.
void typeImeCharacter(HWND handle, WPARAM wParam) {
    if (readOnly(handle)) {
        return;
    }
    auto lead = static_cast<char>((wParam >> 8) & 0xFF);
    auto trail = static_cast<char>(wParam & 0xFF);
    std::string bytes = lead != 0 ? std::string{lead, trail} : std::string(1, trail);
    replaceSelection(handle, cp932ToUtf8(bytes));
}

// EM_SETSEL: -1 as the start takes the selection away, -1 as the end is the
// end of the text.
void select(HWND handle, WPARAM wParam, LPARAM lParam) {
    const UserWindow* record = findWindow(handle);
    UserControl* edit = editOf(handle);
    auto start = static_cast<int>(static_cast<intptr_t>(wParam));
    auto end = static_cast<int>(lParam);
    int length = static_cast<int>(record->caption.size());
    if (start == -1) {
        edit->selectionStart = edit->selectionEnd;
    } else {
        edit->selectionStart = onCharacter(record->caption, start);
        edit->selectionEnd = onCharacter(record->caption, end < 0 ? length : end);
    }
    presentControlChange(handle);
}

LRESULT selection(HWND handle, WPARAM wParam, LPARAM lParam) {
    UserControl* edit = editOf(handle);
    auto start = static_cast<DWORD>(std::min(edit->selectionStart, edit->selectionEnd));
    auto end = static_cast<DWORD>(std::max(edit->selectionStart, edit->selectionEnd));
    if (wParam != 0) {
        *reinterpret_cast<DWORD*>(wParam) = start;
    }
    if (lParam != 0) {
        *reinterpret_cast<DWORD*>(lParam) = end;
    }
    return MAKELONG(start, end);
}

} // namespace

LRESULT CALLBACK editProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        startControl(handle, ControlKind::Edit).limit = defaultLimit;
        UserWindow* record = findWindow(handle);
        record->caption = userInterfaceText(record->caption);
        // As in Windows: a field's border is the sunken edge of the client.
        if (record->style & WS_BORDER) {
            record->style &= ~static_cast<DWORD>(WS_BORDER);
            record->exStyle |= WS_EX_CLIENTEDGE;
        }
        return TRUE;
    }
    UserControl* edit = editOf(handle);
    if (edit == nullptr) {
        return DefWindowProcA(handle, message, wParam, lParam);
    }
    switch (message) {
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        findWindow(handle)->caption = userInterfaceText(text != nullptr ? text : "");
        edit->selectionStart = 0;
        edit->selectionEnd = 0;
        edit->pendingLead = 0;
        changed(handle);
        return TRUE;
    }
    case EM_LIMITTEXT:
        edit->limit = wParam == 0 ? largestLimit : static_cast<DWORD>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return edit->limit;
    case EM_SETSEL:
        select(handle, wParam, lParam);
        return 0;
    case EM_GETSEL:
        return selection(handle, wParam, lParam);
    case EM_REPLACESEL:
        replaceSelection(handle, userInterfaceText(reinterpret_cast<const char*>(lParam)));
        return 0;
    case WM_CHAR:
        typeCharacter(handle, wParam);
        return 0;
    case WM_IME_CHAR:
        typeImeCharacter(handle, wParam);
        return 0;
    case editChangedMessage: {
        // The presenter's field: the text the user left it with, and the
        // caret's place in it.
        if (!edit->userTextPending) {
            return 0;
        }
        edit->userTextPending = false;
        std::string text = std::move(edit->userText);
        if (readOnly(handle)) {
            presentControlChange(handle);
        } else {
            takeText(handle, std::move(text), edit->userCaret);
        }
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case controlPressedMessage:
        SetFocus(handle);
        return 0;
    case WM_SETFOCUS:
        notifyParent(handle, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        edit->pendingLead = 0;
        notifyParent(handle, EN_KILLFOCUS);
        return 0;
    case WM_PAINT:
        ValidateRect(handle, nullptr);
        return 0;
    default:
        return defaultControlProc(handle, message, wParam, lParam);
    }
}
