// The steps a shape list runs on every notification it sends: the slot takes
// the list's selection, the first slot is never left blank and no blank is
// left before a filled slot (both corrected at once, with a message), the
// count follows the list at its boundary only, and the slot's colour
// selector follows perSlotColours.
#include "viewer/settings/settings.h"
#include "viewer/settings/settings_dialog_controls.h"

namespace {

constexpr char atLeastOneMessage[] = "最低１つは選択して下さい";
constexpr char noGapMessage[] = "途中に空白は指定出来ません";

// A list without a selection reports -1, which counts as not blank.
int32_t listSelection(HWND dialog, int slot) {
    return static_cast<int32_t>(
        SendDlgItemMessageA(dialog, shapeListIds[slot], CB_GETCURSEL, 0, 0));
}

void selectEntry(HWND dialog, int slot, int entry) {
    SendDlgItemMessageA(dialog, shapeListIds[slot], CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
}

// With an empty catalogue there is no entry 1: the list is then left
// without a selection, and the slot stores -1.
void keepFirstSlotFilled(HWND dialog) {
    if (settings.slotShape[1] != 0) {
        return;
    }
    selectEntry(dialog, 1, 1);
    showSettingsMessage(dialog, atLeastOneMessage);
    settings.slotShape[1] = listSelection(dialog, 1);
}

// Steps 3 and 4 exclude each other.
bool correctGap(HWND dialog, int slot) {
    const int32_t* shape = settings.slotShape;
    if (slot <= 8 && shape[slot] == 0 && shape[slot + 1] != 0) {
        selectEntry(dialog, slot, 1);
    } else if (slot >= 3 && shape[slot] != 0 && shape[slot - 1] == 0) {
        selectEntry(dialog, slot, 0);
    } else {
        return false;
    }
    showSettingsMessage(dialog, noGapMessage);
    return true;
}

// Never recomputed from the lists as a whole: only the list at the count's
// boundary moves it.
void followCount(int slot) {
    if (settings.slotShape[slot] == 0 && settings.slotCount == slot) {
        settings.slotCount = slot - 1;
    } else if (settings.slotShape[slot] != 0 && settings.slotCount == slot - 1) {
        settings.slotCount = slot;
    }
}

} // namespace

void shapeListCommand(HWND dialog, int slot) {
    settings.slotShape[slot] = listSelection(dialog, slot);
    if (slot == 1) {
        keepFirstSlotFilled(dialog);
        return;
    }
    if (correctGap(dialog, slot)) {
        settings.slotShape[slot] = listSelection(dialog, slot);
    }
    followCount(slot);
    showNumber(dialog, slotCountText, settings.slotCount);
    // Whether the slot is blank or not.
    HWND selector = GetDlgItem(dialog, firstSelector - 1 + slot);
    if (settings.perSlotColours == 1) {
        EnableWindow(selector, TRUE);
    } else if (settings.perSlotColours == 0) {
        EnableWindow(selector, FALSE);
    }
}
