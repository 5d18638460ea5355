/*
 * Finds the control a dialog's focus moves to next by walking its child list in a circle. Tab
 * stops are sought in the whole list, group items in the slice dialogGroupOf cuts out of it; both
 * go through nextIn.
 */
#include "platform/user/dialog_groups.h"
#include "platform/user/window_store.h"

#include <algorithm>

namespace {

bool hasStyle(HWND control, DWORD bits) {
    const UserWindow* record = findWindow(control);
    return record != nullptr && (record->style & bits) != 0;
}

bool canTakeFocus(HWND control) {
    const UserWindow* record = findWindow(control);
    return record != nullptr && record->visible && (record->style & WS_DISABLED) == 0;
}

// The next control from `from` on (not `from` itself) that passes `accept`,
// round the list; nullptr when none does.
template <typename Accept>
HWND nextIn(const std::vector<HWND>& controls, HWND from, bool previous, Accept accept) {
    int count = static_cast<int>(controls.size());
    auto found = std::find(controls.begin(), controls.end(), from);
    // A `from` outside the list starts at the far end, so the first step lands on the near one:
    // with 4 controls, forward goes from 3 to (3 + 1) % 4 = 0, backward from 0 to (0 - 1 + 4) % 4
    // = 3.
    int start = found != controls.end() ? static_cast<int>(found - controls.begin())
                                        : (previous ? 0 : count - 1);
    // The last step comes back to the start, so `from` itself is returned when it alone passes. An
    // empty list skips the loop and its modulo by zero.
    for (int step = 1; step <= count; ++step) {
        int i = previous ? (start - step + count) % count : (start + step) % count;
        if (accept(controls[i])) {
            return controls[i];
        }
    }
    return nullptr;
}

} // namespace

std::vector<HWND> dialogGroupOf(HWND dialog, HWND control) {
    std::vector<HWND> controls = childWindowsOf(dialog);
    auto at = std::find(controls.begin(), controls.end(), control);
    if (at == controls.end()) {
        return {};
    }
    auto first = at;
    // Stops on the control with WS_GROUP, which belongs to the group; the scan below stops before
    // the next one.
    while (first != controls.begin() && !hasStyle(*first, WS_GROUP)) {
        --first;
    }
    auto end = at + 1;
    while (end != controls.end() && !hasStyle(*end, WS_GROUP)) {
        ++end;
    }
    return std::vector<HWND>(first, end);
}

HWND nextTabStop(HWND dialog, HWND control, bool previous) {
    return nextIn(childWindowsOf(dialog), control, previous,
                  [](HWND c) { return hasStyle(c, WS_TABSTOP) && canTakeFocus(c); });
}

HWND nextGroupItem(HWND dialog, HWND control, bool previous) {
    return nextIn(dialogGroupOf(dialog, control), control, previous, canTakeFocus);
}
