// The six scroll bars. Each step is limited only at the end of the range
// towards which it moves, so a value from the file outside the range moves
// by the step away from the far end: a "TIMER" of 5 becomes 10 on a line to
// the left and 6 on a line to the right.
#include "viewer/settings/settings.h"
#include "viewer/settings/settings_dialog_controls.h"

#include <algorithm>
#include <cstdint>

namespace {

// Wide enough that no step of a 32-bit value overflows; every result lies
// between the value and the range, so it fits back.
int64_t stepped(const SettingsBar& bar, int64_t v, WPARAM wParam) {
    switch (LOWORD(wParam)) {
    case SB_LINELEFT:
        return std::max<int64_t>(v - bar.line, bar.minimum);
    case SB_LINERIGHT:
        return std::min<int64_t>(v + bar.line, bar.maximum);
    case SB_PAGELEFT:
        return std::max<int64_t>(v - bar.page, bar.minimum);
    case SB_PAGERIGHT:
        return std::min<int64_t>(v + bar.page, bar.maximum);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return HIWORD(wParam);
    default:
        return v;
    }
}

} // namespace

void settingsScroll(HWND dialog, WPARAM wParam, LPARAM lParam) {
    int barId = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
    for (int i = 0; i < settingsBarCount; ++i) {
        const SettingsBar& bar = settingsBars[i];
        if (bar.barId != barId) {
            continue;
        }
        *bar.field = static_cast<int32_t>(stepped(bar, *bar.field, wParam));
        showNumber(dialog, bar.shownIn, *bar.field);
        SetScrollPos(settingsBarWindows[i], SB_CTL, *bar.field, TRUE);
        // The linked horizontal size follows; its thumb does not.
        if (barId == verticalSizeBar && settings.sizeSync == 1) {
            settings.horizontalSize = settings.verticalSize;
            showNumber(dialog, horizontalSizeText, settings.horizontalSize);
        }
        return;
    }
}
