// Keyboard accelerators: CreateAcceleratorTableA, DestroyAcceleratorTable
// and TranslateAcceleratorA, over a small table of tables. A key of a table
// with FVIRTKEY is a virtual key and matches a key going down with exactly
// the Shift, Ctrl and Alt keys it names, as GetKeyState tells them for the
// message; any other key is a character of WM_CHAR.
#include "platform/user/record_handles.h"
#include "platform/win32.h"

#include <vector>

namespace {

struct AcceleratorTable {
    bool used;
    unsigned generation;
    std::vector<ACCEL> entries;
};

constexpr int maxTables = 16;
AcceleratorTable tables[maxTables];

bool held(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

bool matches(const ACCEL& entry, const MSG& msg) {
    bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    bool character = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    if ((entry.fVirt & FVIRTKEY) == 0) {
        return character && msg.wParam == entry.key;
    }
    return keyDown && msg.wParam == entry.key && held(VK_SHIFT) == ((entry.fVirt & FSHIFT) != 0) &&
           held(VK_CONTROL) == ((entry.fVirt & FCONTROL) != 0) &&
           held(VK_MENU) == ((entry.fVirt & FALT) != 0);
}

} // namespace

HACCEL CreateAcceleratorTableA(LPACCEL entries, int count) {
    if (entries == nullptr || count <= 0) {
        return nullptr;
    }
    for (AcceleratorTable& table : tables) {
        if (table.used) {
            continue;
        }
        table.used = true;
        table.generation = nextGeneration(table.generation);
        table.entries.assign(entries, entries + count);
        return recordHandle<HACCEL>(tables, table);
    }
    return nullptr;
}

BOOL DestroyAcceleratorTable(HACCEL handle) {
    AcceleratorTable* table = findRecord(tables, handle);
    if (table == nullptr) {
        return FALSE;
    }
    table->used = false;
    table->entries.clear();
    return TRUE;
}

// As in Windows: the command goes to `window` as WM_COMMAND with 1 in the
// high word, sent at once; the message is then not to be dispatched.
int TranslateAcceleratorA(HWND window, HACCEL handle, LPMSG msg) {
    const AcceleratorTable* table = findRecord(tables, handle);
    if (table == nullptr || msg == nullptr || !IsWindow(window)) {
        return 0;
    }
    for (const ACCEL& entry : table->entries) {
        if (matches(entry, *msg)) {
            SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}
